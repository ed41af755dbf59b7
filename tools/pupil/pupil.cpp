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

// What a text copied elsewhere may hold besides letters: line breaks, a tab, and control characters
// that no keyboard types (a vertical tab, a form feed, the DOS end of file, escape, delete).
const std::vector<QString> Вставки = {
    QStringLiteral("\r\n"), QStringLiteral("\t"), QStringLiteral("\x0B"), QStringLiteral("\x0C"),
    QStringLiteral("\x1A"), QStringLiteral("\x1B"), QStringLiteral("\x01"), QStringLiteral("\x7F"),
};

const std::vector<std::pair<int, int>> Дисплеи = {{1024, 768}, {800, 600}, {1280, 1024}, {1920, 1080}};

// What the pupil has learnt of the program, as a pupil learns it: which controls each screen
// offered when it was last in front, which of them it has tried, and which screen came to the
// front after a click. Controls of one kind (the same name and first caption, such as every
// question's "Вопросы" or its first explanation) are taken to do the same on every screen: once
// one of them is tried the others are no reason to go anywhere, and where a kind has led so far
// (back to the screen it was reached from, or always to one screen) tells where an untried one
// of it leads.
class Карта {
public:
    // The front screen and what it offers now.
    void Увидеть(const QString& экран, const QStringList& доступные) {
        доступны_[экран] = доступные;
        for (const QString& э : доступные) элементы_.try_emplace(э).first->second.вид_если_нет(э);
    }

    // `действие` was made on `экран` with `фокус` (Screen.Control or empty) holding the focus,
    // after which `куда` is in front; `пустое_поле`: the screen showed an empty box before it. A
    // control that led nowhere while a box was empty may only want the box filled first (the
    // title wants the surname): it counts as tried after a few such clicks. One that led somewhere
    // before may want something else first (a question opens once a run): that way is not taken
    // for a while, but not forgotten.
    void Сделано(const QString& экран, const QString& действие, const QString& фокус, const QString& куда,
                 bool пустое_поле) {
        const bool перешёл = !куда.isEmpty() && куда != экран;
        static const QString щелчок = QStringLiteral("click "), клавиша = QStringLiteral("key ");
        if (действие.startsWith(щелчок) && действие.contains(u'.')) {
            const QString элемент = действие.mid(щелчок.size());
            ++щелчков_;
            Сведения& с = элементы_[элемент];
            с.вид_если_нет(элемент);
            if (!перешёл) {
                с.никуда += пустое_поле ? 1 : Попыток_при_пустом_поле;
                if (!с.куда.isEmpty()) с.не_вёл = щелчков_;
            } else {
                с.куда = куда;
                с.не_вёл = 0;
                Учесть(исходы_[с.вид], экран, куда);
            }
            if (Испытан(элемент)) виды_.insert(с.вид);
        } else if (действие.startsWith(клавиша)) {
            // A key is known by what held the focus: Ctrl in an answer box gives the question up.
            Исходы& и = клавиши_[Вид(фокус)][действие];
            if (перешёл) Учесть(и, экран, куда);
            else ++и.всего;
        }
        if (перешёл) пришёл_с_[куда] = экран;
    }

    // The action to make next in search of screens not seen yet: a click on a control of a kind
    // never tried on the front screen, else the first step (a click on a control offered now, or
    // a key) of the shortest way known or foreseen to a screen offering such a control, else a
    // click on one not tried here. Empty when the pupil sees none of these.
    QString Куда_идти(const QString& передний, const QStringList& доступные, const QString& фокус, Генератор& г) const {
        const QString щелчок = QStringLiteral("click ");
        QStringList новые, новых_видов;
        for (const QString& э : доступные)
            if (!Испытан(э)) (виды_.count(Вид(э)) ? новые : новых_видов) << э;
        if (!новых_видов.isEmpty()) return щелчок + новых_видов[г.Число(int(новых_видов.size()))];

        // Breadth first, each screen reached by its first step from here.
        std::map<QString, QString> первый_шаг{{передний, QString()}};
        std::vector<QString> очередь{передний};
        auto дойти = [&](const QString& куда, const QString& шаг) {
            if (куда.isEmpty() || первый_шаг.count(куда)) return;
            первый_шаг[куда] = шаг;
            очередь.push_back(куда);
        };
        for (const QString& э : доступные) дойти(Ведёт(передний, э), щелчок + э);
        const auto у_фокуса = клавиши_.find(Вид(фокус));
        if (у_фокуса != клавиши_.end())
            for (const auto& [действие, и] : у_фокуса->second) дойти(Куда_чаще(и, передний), действие);
        for (size_t i = 1; i < очередь.size(); ++i) {
            const QString экран = очередь[i];
            const auto есть = доступны_.find(экран);
            if (есть == доступны_.end()) continue;
            for (const QString& э : есть->second)
                if (!Испытан(э) && !виды_.count(Вид(э))) return первый_шаг[экран];
            for (const QString& э : есть->second) дойти(Ведёт(экран, э), первый_шаг[экран]);
        }
        if (!новые.isEmpty()) return щелчок + новые[г.Число(int(новые.size()))];
        return {};
    }

private:
    struct Сведения {
        QString вид;            // its name without the screen and its caption when first seen
        void вид_если_нет(const QString& элемент) {
            if (вид.isEmpty()) вид = Вид_сейчас(элемент);
        }
        QString куда;           // the screen in front after the last click that led somewhere
        int никуда = 0;         // clicks that led nowhere: 1 each while a box was empty, else Попыток_при_пустом_поле
        long long не_вёл = 0;   // the count of clicks when it last led nowhere since leading somewhere
    };
    // Where the clicks of one kind led.
    struct Исходы {
        int всего = 0;
        int назад = 0;                  // to the screen the clicked one was reached from
        std::map<QString, int> места;
    };
    static constexpr int Попыток_при_пустом_поле = 3;   // clicks leading nowhere while a box is empty, to be tried
    static constexpr long long Передышка = 30;    // clicks before a way that led nowhere is taken again

    bool Испытан(const QString& элемент) const {
        const auto с = элементы_.find(элемент);
        return с != элементы_.end() && (!с->second.куда.isEmpty() || с->second.никуда >= Попыток_при_пустом_поле);
    }

    void Учесть(Исходы& и, const QString& экран, const QString& куда) {
        ++и.всего;
        const auto откуда = пришёл_с_.find(экран);
        if (откуда != пришёл_с_.end() && откуда->second == куда) ++и.назад;
        ++и.места[куда];
    }

    // Where two of three of these clicks or keys led: back where `экран` was reached from, or
    // to one screen; empty when neither.
    QString Куда_чаще(const Исходы& и, const QString& экран) const {
        const auto откуда = пришёл_с_.find(экран);
        if (и.всего == 0) return {};
        if (3 * и.назад >= 2 * и.всего && откуда != пришёл_с_.end()) return откуда->second;
        for (const auto& [место, раз] : и.места)
            if (3 * раз >= 2 * и.всего) return место;
        return {};
    }

    // Where a click on `элемент` of `экран` is expected to lead: where it led before, else where
    // clicks of its kind led; empty when it is not known.
    QString Ведёт(const QString& экран, const QString& элемент) const {
        const auto с = элементы_.find(элемент);
        if (с != элементы_.end() && !с->second.куда.isEmpty())
            return с->second.не_вёл && щелчков_ - с->second.не_вёл < Передышка ? QString() : с->second.куда;
        if (с != элементы_.end() && с->second.никуда) return {};
        const auto и = исходы_.find(Вид(элемент));
        return и == исходы_.end() ? QString() : Куда_чаще(и->second, экран);
    }

    QString Вид(const QString& элемент) const {
        if (элемент.isEmpty()) return {};
        const auto с = элементы_.find(элемент);
        return с != элементы_.end() ? с->second.вид : Вид_сейчас(элемент);
    }
    static QString Вид_сейчас(const QString& элемент) {
        const qsizetype точка = элемент.indexOf(u'.');
        QString имя = элемент.mid(точка + 1);
        int индекс = -1;
        if (имя.endsWith(u')')) {
            const qsizetype скобка = имя.indexOf(u'(');
            индекс = имя.mid(скобка + 1, имя.size() - скобка - 2).toInt();
            имя = имя.left(скобка);
        }
        формы::Экран* э = формы::Приложение::Текущее().Существующий(элемент.left(точка));
        const формы::Элемент* эл = э ? э->Найти(имя, индекс) : nullptr;
        // A box's caption is what was typed into it: no part of its kind.
        const bool подпись = эл && эл->вид() != формы::Вид::Поле;
        return элемент.mid(точка + 1) + u'\n' + (подпись ? эл->Caption() : QString());
    }

    std::map<QString, QStringList> доступны_;   // screen -> what it offered when last in front
    std::map<QString, Сведения> элементы_;      // Screen.Control -> what its clicks did
    std::map<QString, Исходы> исходы_;          // kind -> where its clicks led
    std::map<QString, std::map<QString, Исходы>> клавиши_;   // kind of the focus -> key action -> where it led
    std::set<QString> виды_;                    // kinds of control tried
    std::map<QString, QString> пришёл_с_;       // screen -> the screen in front before it last came
    long long щелчков_ = 0;
};

// Chooses the next action from what the front screen offers. Most actions go where the pupil
// expects screens it has not seen (`Карта`), and an empty box that holds the focus mostly gets a
// text; the others are drawn from every kind of action, their clicks favouring controls clicked
// less often.
class Выбор_действия {
public:
    explicit Выбор_действия(quint64 зерно) : г_(зерно) {}

    std::pair<int, int> Дисплей() { return г_.Один(Дисплеи); }

    QString Следующее(const Прогон& прогон) {
        const QStringList доступные = прогон.Доступные();
        const QString передний = Передний();
        if (!передний.isEmpty()) карта_.Увидеть(передний, доступные);
        // An empty box that holds the focus asks for a text first (the surname, an answer).
        if (Пустое_поле_в_фокусе() && г_.Шанс(60)) return QStringLiteral("type ") + В_кавычках(Текст(г_));
        if (г_.Шанс(60)) {
            const QString куда = карта_.Куда_идти(передний, доступные, Фокус(), г_);
            static const QString щелчок = QStringLiteral("click ");
            if (куда.startsWith(щелчок)) Тронуть(куда.mid(щелчок.size()));
            if (!куда.isEmpty()) return куда;
        }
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
            // Copied elsewhere, a text may hold line breaks, tabs and other control characters too.
            QString т = Текст(г_);
            if (г_.Шанс(30)) т.insert(г_.Число(int(т.size()) + 1), г_.Один(Вставки));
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

    // What the pupil saw before an action, for learning what it did.
    struct Перед_действием {
        QString впереди, фокус;
        bool пустое_поле = false;
    };
    static Перед_действием Сейчас() { return {Передний(), Фокус(), Есть_пустое_поле()}; }

    // What an action came to: a click or a key teaches the pupil where it leads.
    void После(const QString& строка, const Перед_действием& было) {
        if (формы::Приложение::Текущее().Завершено()) return;
        карта_.Сделано(было.впереди, строка, было.фокус, Передний(), было.пустое_поле);
    }

    // The control holding the focus on the front screen, as Screen.Control; empty for none.
    static QString Фокус() {
        формы::Экран* э = формы::Приложение::Текущее().Передний();
        const формы::Элемент* ф = э ? э->Фокус() : nullptr;
        if (!ф) return {};
        return э->Имя() + u'.' + ф->Name() + (ф->Index() >= 0 ? QStringLiteral("(%1)").arg(ф->Index()) : QString());
    }

    static QString Передний() {
        формы::Экран* э = формы::Приложение::Текущее().Передний();
        return э ? э->Имя() : QString();
    }

private:
    static bool Есть_пустое_поле() {
        формы::Экран* э = формы::Приложение::Текущее().Передний();
        if (!э) return false;
        for (const auto& эл : э->Элементы())
            if (эл->вид() == формы::Вид::Поле && эл->Может_принять_фокус() && эл->Text().trimmed().isEmpty()) return true;
        return false;
    }

    static bool Пустое_поле_в_фокусе() {
        формы::Экран* э = формы::Приложение::Текущее().Передний();
        const формы::Элемент* фокус = э ? э->Фокус() : nullptr;
        return фокус && фокус->вид() == формы::Вид::Поле && фокус->Text().trimmed().isEmpty();
    }

    QString Тронуть(const QString& элемент) {
        ++щелчков_[элемент];
        return элемент;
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
            if (x <= 0 || i + 1 == доступные.size()) return Тронуть(доступные[i]);
        }
        return Тронуть(доступные.front());
    }

    Генератор г_;
    std::map<QString, int> щелчков_;
    Карта карта_;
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
        записей_ = прогон.Записей_журнала();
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
        // The line the teacher gets ("Выход" was just pressed) names every showing it counts.
        if (прогон.Записей_журнала() > записей_) {
            записей_ = прогон.Записей_журнала();
            if (auto п = Не_названы(с)) return п;
        }
        прежнее_ = с;
        return std::nullopt;
    }

private:
    // Each counted showing is in the lists: the right ones (a demo task's " 2Д5" names two showings)
    // are as many as Кол_верных, and the two lists together name at least Кол_вопросов showings (a
    // question given up before the moment it counts itself is listed but not counted).
    static std::optional<Провал> Не_названы(const Состояние& с) {
        static const QRegularExpression верный(QStringLiteral("(?<![\\p{L}\\d/])(\\d*)(Д|Ло|Ки|Ит|Ап)\\d+"));
        static const QRegularExpression неверный(QStringLiteral("(Д|Ло|Ки|Ит|Ап)\\d+/\\d+"));
        int верных = 0, неверных = 0;
        for (auto it = верный.globalMatch(с.верные); it.hasNext();) {
            const QString сколько = it.next().captured(1);
            верных += сколько.isEmpty() ? 1 : сколько.toInt();
        }
        for (auto it = неверный.globalMatch(с.неверные); it.hasNext(); it.next()) ++неверных;
        if (верных == с.верных && верных + неверных >= с.вопросов) return std::nullopt;
        return Провал{QStringLiteral("the log line does not name every showing it counts"),
                      QStringLiteral("%1 questions, %2 right; right: \"%3\", wrong: \"%4\"")
                          .arg(с.вопросов).arg(с.верных).arg(с.верные, с.неверные)};
    }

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
    int записей_ = 0;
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
            const Выбор_действия::Перед_действием было = Выбор_действия::Сейчас();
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
            выбор.После(строка, было);
            for (формы::Экран* э : формы::Приложение::Текущее().Стопка())
                if (встречены.insert(э->Имя()).second) итог.последний_новый = итог.действий;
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
    if (!итог.провал && н.каждый_экран && !итог.не_встречены.isEmpty()) {
        итог.провал = true;
        итог.сообщение = QStringLiteral("random pupil, seed %1: %2 of %3 screens never shown in %4 actions: %5")
                             .arg(н.зерно)
                             .arg(итог.не_встречены.size())
                             .arg(итог.экраны.size())
                             .arg(итог.действий)
                             .arg(итог.не_встречены.join(u' '));
        return итог;
    }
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
                             .arg(итог.не_встречены.isEmpty()
                                      ? QStringLiteral(" (the last first shown at action %1)").arg(итог.последний_новый)
                                      : QStringLiteral(" (never: %1)").arg(итог.не_встречены.join(u' ')));
    return итог;
}

}  // namespace ученик
