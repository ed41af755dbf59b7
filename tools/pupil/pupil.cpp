#include "tools/pupil/pupil.h"

#include "platform/forms.h"
#include "shell/state.h"
#include "tools/scenario/runner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <vector>

namespace ученик {

using namespace сценарий;

namespace {

// Questions that the flows let the pupil book more than once: the first algorithms question
// stays open when it is given up. Demo tasks (Д…) may be taken any number of times and are not
// counted at all.
const QStringList Бронируются_не_раз = {QStringLiteral("Ап1")};

class Генератор {
public:
    explicit Генератор(quint64 зерно) : г_(зерно) {}
    // 0 .. n-1
    int Число(int n) { return int(г_() % quint64(n)); }
    bool Шанс(int из_ста) { return Число(100) < из_ста; }
    template <class T>
    const T& Один(const std::vector<T>& из) { return из[size_t(Число(int(из.size())))]; }

private:
    std::mt19937_64 г_;
};

QString Слово_из(Генератор& г, QStringView буквы, int длина) {
    QString s;
    for (int i = 0; i < длина; ++i) {
        QChar c = буквы[г.Число(int(буквы.size()))];
        if (г.Шанс(20)) c = c.toUpper();
        s += c;
    }
    return s;
}

QString Текст(Генератор& г) {
    static const std::vector<QString> вне_1251 = {
        QStringLiteral("Әлиев"), QStringLiteral("ñ"), QStringLiteral("中文"), QStringLiteral("😀"),
        QStringLiteral("Ğ"), QStringLiteral("ß"), QStringLiteral("ǅ"), QStringLiteral("Ω"),
    };
    static const std::vector<QString> ответы = {
        QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("101"),
        QStringLiteral("истинно"), QStringLiteral("ложно"), QStringLiteral("да"), QStringLiteral("нет"),
        QStringLiteral("A"), QStringLiteral("ABCD"), QStringLiteral("Иванов"),
    };
    switch (г.Число(9)) {
    case 0: return Слово_из(г, u"abcdefghijklmnopqrstuvwxyz", 1 + г.Число(8));
    case 1: return Слово_из(г, u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя", 1 + г.Число(8));
    case 2: return Слово_из(г, u"0123456789", 1 + г.Число(6));
    case 3: return QString(1 + г.Число(3), u' ');
    case 4: return (г.Шанс(20) ? QStringLiteral("-") : QString()) + Слово_из(г, u"0123456789", 15 + г.Число(26));
    case 5: return г.Один(вне_1251);
    case 6: return Слово_из(г, u"~!@#$%^&*()_+{}|:\"<>?,./;'[]\\-=`", 1 + г.Число(4));
    case 7: return Текст(г) + Текст(г);
    default: return г.Один(ответы);
    }
}

const std::vector<QString> Клавиши = {
    QStringLiteral("Enter"),     QStringLiteral("Esc"),       QStringLiteral("Tab"),       QStringLiteral("Shift+Tab"),
    QStringLiteral("Backspace"), QStringLiteral("Space"),     QStringLiteral("Delete"),    QStringLiteral("Left"),
    QStringLiteral("Right"),     QStringLiteral("Home"),      QStringLiteral("End"),       QStringLiteral("Up"),
    QStringLiteral("Down"),      QStringLiteral("Ctrl"),      QStringLiteral("Alt"),       QStringLiteral("Shift"),
    QStringLiteral("AltGr"),     QStringLiteral("Ctrl+V"),    QStringLiteral("Ctrl+C"),    QStringLiteral("Ctrl+X"),
    QStringLiteral("Ctrl+A"),    QStringLiteral("Ctrl+Z"),    QStringLiteral("Alt+Shift"), QStringLiteral("Ctrl+Shift"),
    QStringLiteral("Ctrl+Enter"), QStringLiteral("Alt+Enter"), QStringLiteral("F1"),       QStringLiteral("Insert"),
};

const std::vector<std::pair<int, int>> Дисплеи = {{1024, 768}, {800, 600}, {1280, 1024}, {1920, 1080}};

// Chooses the next action from what the front screen offers; controls clicked less often are
// chosen more often, so the pupil goes on to screens not seen yet.
class Выбор_действия {
public:
    explicit Выбор_действия(quint64 зерно) : г_(зерно) {}

    std::pair<int, int> Дисплей() { return г_.Один(Дисплеи); }

    QString Следующее(const Прогон& прогон) {
        const QStringList доступные = прогон.Доступные();
        const QString передний = Передний();
        const int к = г_.Число(100);
        if (к < 52 && !доступные.isEmpty()) return QStringLiteral("click ") + Реже_тронутый(доступные);
        if (к < 55 && !передний.isEmpty()) return QStringLiteral("click ") + передний;
        if (к < 65) {
            if (!доступные.isEmpty() && г_.Шанс(80)) return QStringLiteral("move ") + доступные[г_.Число(int(доступные.size()))];
            if (!передний.isEmpty()) return QStringLiteral("move ") + передний;
        }
        if (к < 79) return QStringLiteral("type ") + В_кавычках(Текст(г_));
        if (к < 93) return QStringLiteral("key ") + г_.Один(Клавиши);
        if (к < 95) return г_.Шанс(50) ? QStringLiteral("layout RU") : QStringLiteral("layout EN");
        if (к < 96) {
            // Copied elsewhere, a text may hold line breaks and tabs too.
            QString т = Текст(г_);
            if (г_.Шанс(30)) т.insert(г_.Число(int(т.size()) + 1), г_.Шанс(50) ? QStringLiteral("\r\n") : QStringLiteral("\t"));
            return QStringLiteral("clipboard ") + В_кавычках(т);
        }
        if (к < 98) {
            switch (г_.Число(3)) {
            case 0: return QStringLiteral("log fail");
            case 1: return QStringLiteral("log full %1").arg(г_.Число(200));
            default: return QStringLiteral("log ok");
            }
        }
        switch (г_.Число(3)) {
        case 0: return QStringLiteral("printer fail");
        case 1: return QStringLiteral("pdf fail");
        default: return QStringLiteral("printer ok");
        }
    }

private:
    static QString Передний() {
        формы::Экран* э = формы::Приложение::Текущее().Передний();
        return э ? э->Имя() : QString();
    }

    QString Реже_тронутый(const QStringList& доступные) {
        std::vector<double> веса;
        double всего = 0;
        for (const QString& и : доступные) {
            веса.push_back(1.0 / (1.0 + щелчков_[и]));
            всего += веса.back();
        }
        double x = (г_.Число(1 << 30) / double(1 << 30)) * всего;
        for (qsizetype i = 0; i < доступные.size(); ++i) {
            x -= веса[size_t(i)];
            if (x <= 0 || i + 1 == доступные.size()) {
                ++щелчков_[доступные[i]];
                return доступные[i];
            }
        }
        return доступные.front();
    }

    Генератор г_;
    std::map<QString, int> щелчков_;
};

// ---- The invariants ----

struct Провал {
    QString вид;          // what broke, the same for every action list that shows it
    QString подробно;
};

struct Состояние {
    int вопросов = 0, верных = 0;
    std::vector<int> счётчики;
    QString верные, неверные;

    static Состояние Сейчас() {
        using namespace Модуль1;
        Состояние с;
        с.вопросов = Кол_вопросов;
        с.верных = Кол_верных;
        for (int v : {Открыто_Ло, Открыто_Ки1, Открыто_Ки2, Открыто_Ит, Открыто_Ап}) с.счётчики.push_back(v);
        for (int16_t v : Был_Ло) с.счётчики.push_back(v);
        for (int16_t v : Был_Ки) с.счётчики.push_back(v);
        for (int16_t v : Был_Ит) с.счётчики.push_back(v);
        for (int16_t v : Был_Ап) с.счётчики.push_back(v);
        с.верные = Список_верных;
        с.неверные = Список_неверных;
        return с;
    }
};

QString Имя_счётчика(size_t i) {
    static const char* разделы[] = {"Открыто_Ло", "Открыто_Ки1", "Открыто_Ки2", "Открыто_Ит", "Открыто_Ап"};
    if (i < 5) return QString::fromUtf8(разделы[i]);
    i -= 5;
    const std::pair<const char*, size_t> массивы[] = {
        {"Был_Ло", Модуль1::Был_Ло.size()}, {"Был_Ки", Модуль1::Был_Ки.size()},
        {"Был_Ит", Модуль1::Был_Ит.size()}, {"Был_Ап", Модуль1::Был_Ап.size()}};
    for (const auto& [имя, размер] : массивы) {
        if (i < размер) return QStringLiteral("%1[%2]").arg(QString::fromUtf8(имя)).arg(i);
        i -= размер;
    }
    return QStringLiteral("?");
}

struct Журнал_файла {
    int строк = 0;
    bool оборван = false;
};
Журнал_файла Прочитать(const QString& путь) {
    QFile ф(путь);
    Журнал_файла ж;
    if (!ф.open(QIODevice::ReadOnly)) return ж;
    const QByteArray всё = ф.readAll();
    ж.строк = int(всё.count("\r\n"));
    ж.оборван = !всё.isEmpty() && !всё.endsWith("\r\n");
    return ж;
}

class Страж {
public:
    void Начать(const Прогон& прогон) {
        прежнее_ = Состояние::Сейчас();
        строк_в_начале_ = Прочитать(прогон.Путь_журнала()).строк;
        отказов_ = 0;
    }

    std::optional<Провал> После(const Прогон& прогон) {
        const Состояние с = Состояние::Сейчас();
        auto провал = [](const QString& вид, const QString& подробно) { return Провал{вид, подробно}; };
        if (с.вопросов < прежнее_.вопросов)
            return провал("Кол_вопросов went down", QStringLiteral("%1 -> %2").arg(прежнее_.вопросов).arg(с.вопросов));
        if (с.верных < прежнее_.верных)
            return провал("Кол_верных went down", QStringLiteral("%1 -> %2").arg(прежнее_.верных).arg(с.верных));
        for (size_t i = 0; i < с.счётчики.size(); ++i)
            if (с.счётчики[i] < прежнее_.счётчики[i])
                return провал(Имя_счётчика(i) + QStringLiteral(" went down"),
                              QStringLiteral("%1 -> %2").arg(прежнее_.счётчики[i]).arg(с.счётчики[i]));
        if (!с.верные.startsWith(прежнее_.верные))
            return провал("Список_верных lost a part", QStringLiteral("\"%1\" -> \"%2\"").arg(прежнее_.верные, с.верные));
        if (!с.неверные.startsWith(прежнее_.неверные))
            return провал("Список_неверных lost a part", QStringLiteral("\"%1\" -> \"%2\"").arg(прежнее_.неверные, с.неверные));
        if (с.верных > с.вопросов)
            return провал("Кол_верных above Кол_вопросов", QStringLiteral("%1 > %2").arg(с.верных).arg(с.вопросов));
        if (с.верные != прежнее_.верные || с.неверные != прежнее_.неверные)
            if (auto п = Дважды(с)) return п;

        const Журнал_файла ж = Прочитать(прогон.Путь_журнала());
        if (ж.оборван) return провал("the log holds a torn line", QStringLiteral("%1 whole lines and a part").arg(ж.строк));
        const int добавлено = ж.строк - строк_в_начале_;
        const int записано = прогон.Записей_журнала() - прогон.Отказов_журнала();
        if (добавлено > 1) return провал("more than one log line in a run", QString::number(добавлено));
        if (добавлено != записано)
            return провал("the log's lines differ from its successful appends",
                          QStringLiteral("%1 lines added, %2 appends succeeded").arg(добавлено).arg(записано));
        if (прогон.Отказов_журнала() > отказов_) {
            отказов_ = прогон.Отказов_журнала();
            формы::Экран* рез = формы::Приложение::Текущее().Существующий(QStringLiteral("Рез"));
            формы::Элемент* надпись = рез ? рез->Найти(QStringLiteral("Отказ_журнала")) : nullptr;
            if (!надпись || !надпись->Visible() || надпись->Caption().isEmpty())
                return провал("a failed log write was not shown", QString());
        }
        if (прогон.Завершён() && прогон.Записей_журнала() == 0)
            return провал("the program ended without \"Выход\"", QString());
        прежнее_ = с;
        return std::nullopt;
    }

private:
    static std::optional<Провал> Дважды(const Состояние& с) {
        static const QRegularExpression вопрос(QStringLiteral("(?<![\\p{L}\\d])(Ло|Ки|Ит|Ап)\\d+"));
        std::map<QString, int> сколько;
        for (const QString* список : {&с.верные, &с.неверные})
            for (auto it = вопрос.globalMatch(*список); it.hasNext();) ++сколько[it.next().captured(0)];
        for (const auto& [имя, n] : сколько)
            if (n > 1 && !Бронируются_не_раз.contains(имя))
                return Провал{QStringLiteral("%1 booked twice").arg(имя),
                              QStringLiteral("right: \"%1\", wrong: \"%2\"").arg(с.верные, с.неверные)};
        return std::nullopt;
    }

    Состояние прежнее_;
    int строк_в_начале_ = 0;
    int отказов_ = 0;
};

// ---- Replaying an action list, for shrinking ----

struct Повтор {
    std::optional<Провал> провал;
    int действий = 0;
};

// Plays the lines from a fresh program on a log file that starts as `журнал`; an action that can
// no longer be made is skipped.
Повтор Воспроизвести(const QStringList& строки, const QByteArray& журнал, const Настройки& н, int ширина, int высота) {
    QTemporaryDir папка;
    сценарий::Настройки с;
    с.зарегистрировать = н.зарегистрировать;
    с.путь_журнала = папка.filePath(QStringLiteral("Ортивел.doc"));
    {
        QFile ф(с.путь_журнала);
        if (ф.open(QIODevice::WriteOnly)) ф.write(журнал);
    }
    Прогон прогон(с, ширина, высота);
    Страж страж;
    страж.Начать(прогон);
    Повтор п;
    bool начато = false;
    for (const QString& строка : строки) {
        Команда к;
        QString ошибка;
        if (!Разобрать_строку(строка, начато, к, ошибка)) continue;
        if (к.действие == Действие::Старт) начато = true;
        const Исход и = прогон.Сделать(к);
        ++п.действий;
        if (!и.Удался() && !и.отказ) {
            п.провал = Провал{QStringLiteral("the runner failed"), и.причина};
            return п;
        }
        if ((п.провал = страж.После(прогон))) return п;
        if (прогон.Завершён()) break;
    }
    return п;
}

// The shortest sub-list (by removing chunks, then single actions) that still fails the same way.
QStringList Сжать(const QStringList& начало, QStringList действия, const QString& вид, const QByteArray& журнал,
                  const Настройки& н, int ширина, int высота) {
    int попыток = 0;
    auto падает = [&](const QStringList& кандидат) {
        ++попыток;
        const Повтор п = Воспроизвести(начало + кандидат, журнал, н, ширина, высота);
        return п.провал && п.провал->вид == вид;
    };
    int n = 2;
    while (действия.size() >= 2 && попыток < 3000) {
        const qsizetype кусок = (действия.size() + n - 1) / n;
        bool сократили = false;
        for (qsizetype начало_куска = 0; начало_куска < действия.size(); начало_куска += кусок) {
            QStringList без = действия.mid(0, начало_куска) + действия.mid(начало_куска + кусок);
            if (падает(без)) {
                действия = без;
                n = std::max(n - 1, 2);
                сократили = true;
                break;
            }
        }
        if (!сократили) {
            if (n >= действия.size()) break;
            n = int(std::min<qsizetype>(действия.size(), 2 * n));
        }
    }
    if (действия.size() == 1 && падает({})) действия.clear();
    return действия;
}

QByteArray Содержимое(const QString& путь) {
    QFile ф(путь);
    return ф.open(QIODevice::ReadOnly) ? ф.readAll() : QByteArray();
}

}  // namespace

Итог Пройти(const Настройки& н) {
    Итог итог;
    QElapsedTimer всё_время;
    всё_время.start();
    Выбор_действия выбор(н.зерно);
    QTemporaryDir папка;
    const QString путь_журнала = папка.filePath(QStringLiteral("Ортивел.doc"));
    std::set<QString> встречены;

    while (итог.действий < н.действий) {
        const QByteArray журнал_в_начале = Содержимое(путь_журнала);
        const auto [ширина, высота] = выбор.Дисплей();
        сценарий::Настройки с;
        с.зарегистрировать = н.зарегистрировать;
        с.путь_журнала = путь_журнала;
        Прогон прогон(с, ширина, высота);
        ++итог.прогонов;
        if (итог.экраны.isEmpty()) итог.экраны = формы::Приложение::Текущее().Известные();

        const QStringList начало = {QStringLiteral("display %1 %2").arg(ширина).arg(высота), QStringLiteral("start")};
        QStringList действия;
        Страж страж;
        std::optional<Провал> провал;
        {
            Команда к;
            QString ошибка;
            Разобрать_строку(QStringLiteral("start"), false, к, ошибка);
            const Исход и = прогон.Сделать(к);
            if (!и.Удался()) провал = Провал{QStringLiteral("the runner failed"), и.причина};
            страж.Начать(прогон);
        }
        for (int в_прогоне = 0; !провал && в_прогоне < н.длина_прогона && итог.действий < н.действий; ++в_прогоне) {
            const QString строка = выбор.Следующее(прогон);
            Команда к;
            QString ошибка;
            if (!Разобрать_строку(строка, true, к, ошибка)) {
                провал = Провал{QStringLiteral("the pupil wrote a malformed action"), строка + QStringLiteral(": ") + ошибка};
                break;
            }
            действия << строка;
            QElapsedTimer часы;
            часы.start();
            const Исход и = прогон.Сделать(к);
            const qint64 мс = часы.elapsed();
            ++итог.действий;
            if (мс > итог.самое_долгое_мс) {
                итог.самое_долгое_мс = мс;
                итог.самое_долгое_действие = строка;
            }
            if (мс > 1000) ++итог.медленных;
            if (н.ход && итог.действий % 100000 == 0)
                н.ход(QStringLiteral("seed %1: %2 actions, %3 runs, %4 s")
                          .arg(н.зерно).arg(итог.действий).arg(итог.прогонов).arg(всё_время.elapsed() / 1000.0, 0, 'f', 1));
            if (!и.Удался() && !и.отказ) {
                провал = Провал{QStringLiteral("the runner failed"), и.причина};
                break;
            }
            for (формы::Экран* э : формы::Приложение::Текущее().Стопка()) встречены.insert(э->Имя());
            if ((провал = страж.После(прогон))) break;
            if (прогон.Завершён()) break;
        }
        if (провал) {
            QStringList кратчайший = действия;
            QString как = QStringLiteral("the whole run");
            if (н.сжимать) {
                const Повтор п = Воспроизвести(начало + действия, журнал_в_начале, н, ширина, высота);
                if (п.провал && п.провал->вид == провал->вид) {
                    кратчайший = Сжать(начало, действия, провал->вид, журнал_в_начале, н, ширина, высота);
                    как = QStringLiteral("the shortest list that shows it");
                } else {
                    как = QStringLiteral("the whole run (replayed from a fresh program it did not fail the same way)");
                }
            }
            итог.провал = true;
            итог.сообщение =
                QStringLiteral("random pupil, seed %1: %2%3 (action %4 of run %5, %6 actions in all)\n"
                               "%7, %8, as a scenario%9:\n%10")
                    .arg(н.зерно)
                    .arg(провал->вид, провал->подробно.isEmpty() ? QString() : QStringLiteral(": ") + провал->подробно)
                    .arg(действия.size())
                    .arg(итог.прогонов)
                    .arg(итог.действий)
                    .arg(как)
                    .arg(кратчайший.size() == 1 ? QStringLiteral("1 action") : QStringLiteral("%1 actions").arg(кратчайший.size()))
                    .arg(журнал_в_начале.isEmpty() ? QString()
                                                   : QStringLiteral(" (the log held %1 lines before the run)")
                                                         .arg(журнал_в_начале.count("\r\n")))
                    .arg((начало + кратчайший).join(u'\n'));
            break;
        }
    }
    итог.секунд = всё_время.elapsed() / 1000.0;
    for (const QString& э : итог.экраны)
        if (!встречены.count(э)) итог.не_встречены << э;
    if (!итог.провал)
        итог.сообщение = QStringLiteral("random pupil, seed %1: %2 actions in %3 runs, %4 s; slowest action %5 ms (%6)%7; "
                                        "screens shown %8 of %9%10")
                             .arg(н.зерно)
                             .arg(итог.действий)
                             .arg(итог.прогонов)
                             .arg(итог.секунд, 0, 'f', 1)
                             .arg(итог.самое_долгое_мс)
                             .arg(итог.самое_долгое_действие)
                             .arg(итог.медленных ? QStringLiteral(", %1 over a second").arg(итог.медленных) : QString())
                             .arg(итог.экраны.size() - итог.не_встречены.size())
                             .arg(итог.экраны.size())
                             .arg(итог.не_встречены.isEmpty() ? QString()
                                                              : QStringLiteral(" (never: %1)").arg(итог.не_встречены.join(u' ')));
    return итог;
}

}  // namespace ученик
