// The scenario runner: parsing a scenario and playing it against the screens.
#include "tools/scenario/runner.h"

#include "platform/cp1251.h"
#include "platform/forms.h"
#include "platform/keyboard_layout.h"
#include "platform/layout_indicator.h"
#include "platform/services.h"
#include "sections/sections.h"
#include "shell/shell.h"
#include "shell/state.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <cmath>
#include <exception>
#include <map>
#include <optional>

namespace сценарий {

using namespace формы;

// =============================================================================================
// Words

bool Разбить_на_слова(const QString& строка, std::vector<Слово>& слова, QString& ошибка) {
    слова.clear();
    const qsizetype n = строка.size();
    qsizetype i = 0;
    auto пробел = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (i < n) {
        while (i < n && пробел(строка[i])) ++i;
        if (i >= n) break;
        Слово слово;
        if (строка[i] == u'"') {
            слово.в_кавычках = true;
            ++i;
            bool закрыта = false;
            while (i < n) {
                const QChar c = строка[i];
                if (c == u'"') {
                    закрыта = true;
                    ++i;
                    break;
                }
                if (c == u'\\') {
                    if (i + 1 >= n) {
                        ошибка = QStringLiteral("a backslash at the end of the line");
                        return false;
                    }
                    const QChar e = строка[i + 1];
                    if (e == u'"') слово.текст += u'"';
                    else if (e == u'\\') слово.текст += u'\\';
                    else if (e == u'r') слово.текст += u'\r';
                    else if (e == u'n') слово.текст += u'\n';
                    else if (e == u't') слово.текст += u'\t';
                    else {
                        ошибка = QStringLiteral("unknown escape \\%1 (only \\\" \\\\ \\r \\n \\t)").arg(e);
                        return false;
                    }
                    i += 2;
                    continue;
                }
                слово.текст += c;
                ++i;
            }
            if (!закрыта) {
                ошибка = QStringLiteral("a text without its closing quote");
                return false;
            }
            if (i < n && !пробел(строка[i])) {
                ошибка = QStringLiteral("a blank is needed after a closing quote");
                return false;
            }
        } else {
            while (i < n && !пробел(строка[i])) {
                if (строка[i] == u'"') {
                    ошибка = QStringLiteral("a quote inside a word (texts are written \"like this\", apart from other words)");
                    return false;
                }
                слово.текст += строка[i];
                ++i;
            }
        }
        слова.push_back(слово);
    }
    return true;
}

QString В_кавычках(const QString& текст) {
    QString r = QStringLiteral("\"");
    for (QChar c : текст) {
        if (c == u'"') r += QStringLiteral("\\\"");
        else if (c == u'\\') r += QStringLiteral("\\\\");
        else if (c == u'\r') r += QStringLiteral("\\r");
        else if (c == u'\n') r += QStringLiteral("\\n");
        else if (c == u'\t') r += QStringLiteral("\\t");
        else r += c;
    }
    return r + u'"';
}

QString Цель::Запись() const {
    QString r = экран;
    if (!элемент.isEmpty()) {
        r += u'.' + элемент;
        if (индекс >= 0) r += QStringLiteral("(%1)").arg(индекс);
    }
    return r;
}

static QString Запись_цвета(uint32_t цвет) {
    return QStringLiteral("&H%1").arg(цвет, цвет > 0xFFFFFF ? 8 : 6, 16, QLatin1Char('0')).toUpper();
}

static QString Запись_числа(double v) { return QString::number(v, 'g', 12); }

QString Значение::Запись() const {
    switch (тип) {
    case Тип_значения::Текст: return В_кавычках(текст);
    case Тип_значения::Число: return Запись_числа(число);
    case Тип_значения::Цвет: return Запись_цвета(цвет);
    case Тип_значения::Логическое: return логическое ? QStringLiteral("true") : QStringLiteral("false");
    }
    return {};
}

// =============================================================================================
// Parsing

namespace {

bool Целое(const QString& s, int& v) {
    bool ok = false;
    v = s.toInt(&ok);
    return ok;
}

bool Дробное(const QString& s, double& v) {
    bool ok = false;
    v = s.toDouble(&ok);
    return ok && std::isfinite(v);
}

// &HBBGGRR, also with eight digits (system colours &H8000000F) and a trailing & as often written.
bool Цвет(QString s, uint32_t& v) {
    if (!s.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive)) return false;
    s = s.mid(2);
    if (s.endsWith(u'&')) s.chop(1);
    if (s.isEmpty() || s.size() > 8) return false;
    bool ok = false;
    v = s.toUInt(&ok, 16);
    return ok;
}

bool Имя_годно(const QString& имя) {
    if (имя.isEmpty()) return false;
    for (QChar c : имя)
        if (c == u'(' || c == u')' || c == u'.' || c == u'=' || c == u'[' || c == u']') return false;
    return true;
}

// "Name" or "Name(3)".
bool Имя_с_индексом(const QString& слово, QString& имя, int& индекс) {
    индекс = -1;
    const qsizetype скобка = слово.indexOf(u'(');
    if (скобка < 0) {
        имя = слово;
        return Имя_годно(имя);
    }
    if (!слово.endsWith(u')')) return false;
    имя = слово.left(скобка);
    const QString число = слово.mid(скобка + 1, слово.size() - скобка - 2);
    return Имя_годно(имя) && Целое(число, индекс) && индекс >= 0;
}

bool Разобрать_цель(const QString& слово, Цель& цель, QString& ошибка) {
    const QStringList части = слово.split(u'.');
    if (части.size() > 2) {
        ошибка = QStringLiteral("%1 is not Screen or Screen.Control").arg(слово);
        return false;
    }
    цель = {};
    цель.экран = части[0];
    if (!Имя_годно(цель.экран)) {
        ошибка = QStringLiteral("%1 is not a screen name").arg(части[0]);
        return false;
    }
    if (части.size() == 2 && !Имя_с_индексом(части[1], цель.элемент, цель.индекс)) {
        ошибка = QStringLiteral("%1 is not Control or Control(index)").arg(части[1]);
        return false;
    }
    return true;
}

struct Свойство {
    const char* имя;
    Тип_значения тип;
};
constexpr Свойство свойства_элемента[] = {
    {"caption", Тип_значения::Текст},      {"text", Тип_значения::Текст},
    {"tooltip", Тип_значения::Текст},      {"visible", Тип_значения::Логическое},
    {"enabled", Тип_значения::Логическое}, {"opaque", Тип_значения::Логическое},
    {"fontbold", Тип_значения::Логическое}, {"left", Тип_значения::Число},
    {"top", Тип_значения::Число},          {"width", Тип_значения::Число},
    {"height", Тип_значения::Число},       {"fontsize", Тип_значения::Число},
    {"forecolor", Тип_значения::Цвет},     {"backcolor", Тип_значения::Цвет},
};
constexpr Свойство свойства_экрана[] = {
    {"caption", Тип_значения::Текст}, {"left", Тип_значения::Число},  {"top", Тип_значения::Число},
    {"width", Тип_значения::Число},   {"height", Тип_значения::Число}, {"backcolor", Тип_значения::Цвет},
    {"loaded", Тип_значения::Логическое},
};

template <size_t N>
std::optional<Тип_значения> Тип_свойства(const Свойство (&таблица)[N], const QString& имя) {
    for (const Свойство& с : таблица)
        if (имя == QLatin1String(с.имя)) return с.тип;
    return std::nullopt;
}

template <size_t N>
QString Перечень(const Свойство (&таблица)[N]) {
    QStringList имена;
    for (const Свойство& с : таблица) имена << QLatin1String(с.имя);
    return имена.join(u' ');
}

// The progress state as the scenario sees it.
struct Переменная {
    const char* имя;
    Тип_значения тип;
    int размер;  // elements of an array, 0 for a single value
    std::function<Значение(int)> прочитать;
};

Значение Текстом(const QString& s) {
    Значение з;
    з.тип = Тип_значения::Текст;
    з.текст = s;
    return з;
}
Значение Числом(double v) {
    Значение з;
    з.тип = Тип_значения::Число;
    з.число = v;
    return з;
}
Значение Цветом(uint32_t v) {
    Значение з;
    з.тип = Тип_значения::Цвет;
    з.цвет = v;
    return з;
}
Значение Логическим(bool v) {
    Значение з;
    з.тип = Тип_значения::Логическое;
    з.логическое = v;
    return з;
}

const std::vector<Переменная>& Переменные() {
    using namespace Модуль1;
    static const std::vector<Переменная> таблица = {
        {"Фамилия", Тип_значения::Текст, 0, [](int) { return Текстом(Фамилия); }},
        {"Кол_вопросов", Тип_значения::Число, 0, [](int) { return Числом(Кол_вопросов); }},
        {"Кол_верных", Тип_значения::Число, 0, [](int) { return Числом(Кол_верных); }},
        {"Доля_верных", Тип_значения::Число, 0, [](int) { return Числом(Доля_верных); }},
        {"Список_верных", Тип_значения::Текст, 0, [](int) { return Текстом(Список_верных); }},
        {"Список_неверных", Тип_значения::Текст, 0, [](int) { return Текстом(Список_неверных); }},
        {"Буква_о", Тип_значения::Текст, 0, [](int) { return Текстом(Буква_о); }},
        {"Открыто_Ло", Тип_значения::Число, 0, [](int) { return Числом(Открыто_Ло); }},
        {"Открыто_Ки1", Тип_значения::Число, 0, [](int) { return Числом(Открыто_Ки1); }},
        {"Открыто_Ки2", Тип_значения::Число, 0, [](int) { return Числом(Открыто_Ки2); }},
        {"Открыто_Ит", Тип_значения::Число, 0, [](int) { return Числом(Открыто_Ит); }},
        {"Открыто_Ап", Тип_значения::Число, 0, [](int) { return Числом(Открыто_Ап); }},
        {"Символ", Тип_значения::Число, 0, [](int) { return Числом(Символ); }},
        {"Был_Ло", Тип_значения::Число, int(Был_Ло.size()), [](int i) { return Числом(Был_Ло[i]); }},
        {"Был_Ки", Тип_значения::Число, int(Был_Ки.size()), [](int i) { return Числом(Был_Ки[i]); }},
        {"Был_Ит", Тип_значения::Число, int(Был_Ит.size()), [](int i) { return Числом(Был_Ит[i]); }},
        {"Был_Ап", Тип_значения::Число, int(Был_Ап.size()), [](int i) { return Числом(Был_Ап[i]); }},
    };
    return таблица;
}

const Переменная* Найти_переменную(const QString& имя) {
    for (const Переменная& п : Переменные())
        if (имя == QString::fromUtf8(п.имя)) return &п;
    return nullptr;
}

struct Клавиша_по_имени {
    const char* имя;
    int клавиша;
    Qt::KeyboardModifiers модификаторы;
    const char* текст;
};
const Клавиша_по_имени клавиши[] = {
    {"Enter", Qt::Key_Return, Qt::NoModifier, "\r"},
    {"Esc", Qt::Key_Escape, Qt::NoModifier, "\x1b"},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b"},
    {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t"},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, ""},
    {"Space", Qt::Key_Space, Qt::NoModifier, " "},
    {"Ctrl", Qt::Key_Control, Qt::ControlModifier, ""},
    {"Alt", Qt::Key_Alt, Qt::AltModifier, ""},
    {"Shift", Qt::Key_Shift, Qt::ShiftModifier, ""},
    {"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f"},
    {"Left", Qt::Key_Left, Qt::NoModifier, ""},
    {"Right", Qt::Key_Right, Qt::NoModifier, ""},
    {"Home", Qt::Key_Home, Qt::NoModifier, ""},
    {"End", Qt::Key_End, Qt::NoModifier, ""},
};

QString Имена_клавиш() {
    QStringList имена;
    for (const auto& к : клавиши) имена << QLatin1String(к.имя);
    return имена.join(QStringLiteral(" | "));
}

// A value written in the file for a property of the given type.
bool Разобрать_значение(const Слово& слово, Тип_значения тип, Значение& значение, QString& ошибка) {
    значение = {};
    значение.тип = тип;
    switch (тип) {
    case Тип_значения::Текст:
        if (!слово.в_кавычках) {
            ошибка = QStringLiteral("a text is written in double quotes");
            return false;
        }
        значение.текст = слово.текст;
        return true;
    case Тип_значения::Число:
        if (слово.в_кавычках || !Дробное(слово.текст, значение.число)) {
            ошибка = QStringLiteral("%1 is not a number").arg(слово.текст);
            return false;
        }
        return true;
    case Тип_значения::Цвет:
        if (слово.в_кавычках || !Цвет(слово.текст, значение.цвет)) {
            ошибка = QStringLiteral("%1 is not a colour &HBBGGRR").arg(слово.текст);
            return false;
        }
        return true;
    case Тип_значения::Логическое:
        if (слово.в_кавычках || (слово.текст != QLatin1String("true") && слово.текст != QLatin1String("false"))) {
            ошибка = QStringLiteral("%1 is not true or false").arg(слово.текст);
            return false;
        }
        значение.логическое = слово.текст == QLatin1String("true");
        return true;
    }
    return false;
}

bool Тексты(const std::vector<Слово>& слова, size_t с, QStringList& тексты, QString& ошибка) {
    for (size_t i = с; i < слова.size(); ++i) {
        if (!слова[i].в_кавычках) {
            ошибка = QStringLiteral("%1 is not a text in double quotes").arg(слова[i].текст);
            return false;
        }
        тексты << слова[i].текст;
    }
    return true;
}

bool Есть_равно(const std::vector<Слово>& слова, size_t где, QString& ошибка) {
    if (слова.size() <= где || слова[где].в_кавычках || слова[где].текст != QLatin1String("=")) {
        ошибка = QStringLiteral("\"=\" expected");
        return false;
    }
    return true;
}

// `expect ...`: the words after the verb.
bool Разобрать_ожидание(const std::vector<Слово>& слова, Команда& к, QString& ошибка) {
    к.действие = Действие::Ожидание;
    if (слова.empty() || слова[0].в_кавычках) {
        ошибка = QStringLiteral("what to expect is missing");
        return false;
    }
    const QString что = слова[0].текст;
    auto одно_после_равно = [&]() -> bool {
        if (!Есть_равно(слова, 1, ошибка)) return false;
        if (слова.size() != 3) {
            ошибка = QStringLiteral("one value after \"=\" expected");
            return false;
        }
        return true;
    };

    if (что == QLatin1String("front") || что == QLatin1String("focus")) {
        к.проверка = что == QLatin1String("front") ? Проверка::Передний : Проверка::Фокус;
        if (!одно_после_равно()) return false;
        if (слова[2].текст == QLatin1String("none") && !слова[2].в_кавычках) {
            к.нет = true;
            return true;
        }
        if (слова[2].в_кавычках || !Разобрать_цель(слова[2].текст, к.цель, ошибка)) {
            if (ошибка.isEmpty()) ошибка = QStringLiteral("a screen name expected");
            return false;
        }
        if (к.проверка == Проверка::Передний && !к.цель.элемент.isEmpty()) {
            ошибка = QStringLiteral("front is a screen, not a control");
            return false;
        }
        if (к.проверка == Проверка::Фокус && к.цель.элемент.isEmpty()) {
            ошибка = QStringLiteral("focus is Screen.Control or none");
            return false;
        }
        return true;
    }
    if (что == QLatin1String("cues")) {
        if (слова.size() >= 2 && слова[1].текст == QLatin1String("ends") && !слова[1].в_кавычках) {
            к.проверка = Проверка::Звуки_в_конце;
            if (!Тексты(слова, 2, к.тексты, ошибка)) return false;
            if (к.тексты.isEmpty()) {
                ошибка = QStringLiteral("at least one cue after \"ends\"");
                return false;
            }
            return true;
        }
        к.проверка = Проверка::Звуки;
        return Есть_равно(слова, 1, ошибка) && Тексты(слова, 2, к.тексты, ошибка);
    }
    if (что == QLatin1String("log") || что == QLatin1String("printed")) {
        const bool журнал = что == QLatin1String("log");
        if (слова.size() >= 2 && !слова[1].в_кавычках && слова[1].текст == QLatin1String("count")) {
            к.проверка = журнал ? Проверка::Журнал_число : Проверка::Печать_число;
            if (!Есть_равно(слова, 2, ошибка)) return false;
            if (слова.size() != 4 || !Разобрать_значение(слова[3], Тип_значения::Число, к.значение, ошибка)) {
                if (ошибка.isEmpty()) ошибка = QStringLiteral("one number after \"=\" expected");
                return false;
            }
            return true;
        }
        if (журнал && слова.size() >= 2 && !слова[1].в_кавычках && слова[1].текст == QLatin1String("bytes")) {
            к.проверка = Проверка::Журнал_байты;
            if (!Есть_равно(слова, 2, ошибка)) return false;
            if (слова.size() != 4 || !слова[3].в_кавычках) {
                ошибка = QStringLiteral("one hex text in double quotes after \"=\" expected");
                return false;
            }
            QString hex = слова[3].текст;
            hex.remove(u' ');
            hex = hex.toLower();
            const QByteArray байты = QByteArray::fromHex(hex.toLatin1());
            if (hex.size() % 2 != 0 || байты.toHex() != hex.toLatin1()) {
                ошибка = QStringLiteral("%1 is not hex bytes").arg(В_кавычках(слова[3].текст));
                return false;
            }
            к.значение = Текстом(hex);
            return true;
        }
        к.проверка = журнал ? Проверка::Журнал : Проверка::Печать;
        return Есть_равно(слова, 1, ошибка) && Тексты(слова, 2, к.тексты, ошибка);
    }
    if (что == QLatin1String("message")) {
        к.проверка = Проверка::Сообщение;
        if (!одно_после_равно()) return false;
        if (!слова[2].в_кавычках && слова[2].текст == QLatin1String("none")) {
            к.нет = true;
            return true;
        }
        return Разобрать_значение(слова[2], Тип_значения::Текст, к.значение, ошибка);
    }
    if (что == QLatin1String("ended")) {
        к.проверка = Проверка::Завершено;
        return одно_после_равно() && Разобрать_значение(слова[2], Тип_значения::Логическое, к.значение, ошибка);
    }
    if (что == QLatin1String("layout")) {
        к.проверка = Проверка::Раскладка;
        if (!одно_после_равно()) return false;
        if (слова[2].в_кавычках || (слова[2].текст != QLatin1String("RU") && слова[2].текст != QLatin1String("EN"))) {
            ошибка = QStringLiteral("layout is RU or EN");
            return false;
        }
        к.русская = слова[2].текст == QLatin1String("RU");
        return true;
    }
    if (что.startsWith(QLatin1String("state."))) {
        к.проверка = Проверка::Состояние;
        QString имя = что.mid(6);
        if (имя.endsWith(u']')) {
            const qsizetype скобка = имя.indexOf(u'[');
            if (скобка < 0 || !Целое(имя.mid(скобка + 1, имя.size() - скобка - 2), к.индекс_состояния)) {
                ошибка = QStringLiteral("%1 is not Name[index]").arg(имя);
                return false;
            }
            имя = имя.left(скобка);
        }
        const Переменная* п = Найти_переменную(имя);
        if (!п) {
            QStringList имена;
            for (const Переменная& в : Переменные()) имена << QString::fromUtf8(в.имя);
            ошибка = QStringLiteral("no state %1 (there are %2)").arg(имя, имена.join(u' '));
            return false;
        }
        if (п->размер > 0 && (к.индекс_состояния < 0 || к.индекс_состояния >= п->размер)) {
            ошибка = QStringLiteral("%1 takes an index 0 to %2, as in %1[3]").arg(имя).arg(п->размер - 1);
            return false;
        }
        if (п->размер == 0 && к.индекс_состояния >= 0) {
            ошибка = QStringLiteral("%1 is not an array").arg(имя);
            return false;
        }
        к.свойство = имя;
        return одно_после_равно() && Разобрать_значение(слова[2], п->тип, к.значение, ошибка);
    }

    // Screen.prop or Screen.Control.prop
    const qsizetype точка = что.lastIndexOf(u'.');
    if (точка <= 0) {
        ошибка = QStringLiteral("%1: expect Screen.prop, Screen.Control.prop, front, focus, state.Name, cues, log, "
                                "printed, message, ended or layout").arg(что);
        return false;
    }
    к.свойство = что.mid(точка + 1);
    if (!Разобрать_цель(что.left(точка), к.цель, ошибка)) return false;
    std::optional<Тип_значения> тип;
    if (к.цель.элемент.isEmpty()) {
        к.проверка = Проверка::Свойство_экрана;
        тип = Тип_свойства(свойства_экрана, к.свойство);
        if (!тип) {
            ошибка = QStringLiteral("no screen property %1 (there are %2)").arg(к.свойство, Перечень(свойства_экрана));
            return false;
        }
    } else {
        к.проверка = Проверка::Свойство_элемента;
        тип = Тип_свойства(свойства_элемента, к.свойство);
        if (!тип) {
            ошибка = QStringLiteral("no control property %1 (there are %2)").arg(к.свойство, Перечень(свойства_элемента));
            return false;
        }
    }
    return одно_после_равно() && Разобрать_значение(слова[2], *тип, к.значение, ошибка);
}

bool Нет_аргументов(const std::vector<Слово>& слова, QString& ошибка) {
    if (слова.size() == 1) return true;
    ошибка = QStringLiteral("takes no arguments");
    return false;
}

bool Одно_слово(const std::vector<Слово>& слова, QString& ошибка, const char* что) {
    if (слова.size() == 2 && !слова[1].в_кавычках) return true;
    ошибка = QStringLiteral("takes one argument: %1").arg(QLatin1String(что));
    return false;
}

// One line into a command; `начато` says whether `start` came before it.
bool Разобрать_команду(const std::vector<Слово>& слова, bool начато, Команда& к, QString& ошибка,
                       Разобранный_сценарий& сценарий) {
    if (слова[0].в_кавычках) {
        ошибка = QStringLiteral("a line starts with a command, not a text");
        return false;
    }
    const QString глагол = слова[0].текст;
    const std::vector<Слово> остаток(слова.begin() + 1, слова.end());
    auto нужен_старт = [&]() {
        if (начато) return true;
        ошибка = QStringLiteral("a pupil's action before `start`");
        return false;
    };

    if (глагол == QLatin1String("display")) {
        к.действие = Действие::Дисплей;
        if (начато) {
            ошибка = QStringLiteral("the display is chosen before `start`");
            return false;
        }
        if (слова.size() != 3 || !Целое(слова[1].текст, к.ширина) || !Целое(слова[2].текст, к.высота) ||
            к.ширина < 100 || к.высота < 100 || к.ширина > 10000 || к.высота > 10000) {
            ошибка = QStringLiteral("takes a width and a height in pixels: display 1024 768");
            return false;
        }
        сценарий.ширина = к.ширина;
        сценарий.высота = к.высота;
        return true;
    }
    if (глагол == QLatin1String("seed")) {
        к.действие = Действие::Зерно;
        bool ok = false;
        if (слова.size() == 2) к.зерно = слова[1].текст.toUInt(&ok);
        if (!ok) ошибка = QStringLiteral("takes one whole number 0 to 4294967295");
        return ok;
    }
    if (глагол == QLatin1String("rnd")) {
        к.действие = Действие::Случай;
        if (слова.size() < 2) {
            ошибка = QStringLiteral("takes one or more numbers in [0, 1)");
            return false;
        }
        for (const Слово& с : остаток) {
            double v = 0;
            if (с.в_кавычках || !Дробное(с.текст, v) || v < 0 || v >= 1) {
                ошибка = QStringLiteral("%1 is not a number in [0, 1)").arg(с.текст);
                return false;
            }
            к.числа.push_back(v);
        }
        return true;
    }
    if (глагол == QLatin1String("clock")) {
        к.действие = Действие::Часы;
        if (слова.size() == 3) {
            const QDate д = QDate::fromString(слова[1].текст, QStringLiteral("dd.MM.yyyy"));
            QTime в = QTime::fromString(слова[2].текст, QStringLiteral("HH:mm:ss"));
            if (!в.isValid()) в = QTime::fromString(слова[2].текст, QStringLiteral("H:mm:ss"));
            к.момент = QDateTime(д, в);
        }
        if (!к.момент.isValid()) {
            ошибка = QStringLiteral("takes a date and a time: clock 21.12.2026 10:15:00");
            return false;
        }
        return true;
    }
    if (глагол == QLatin1String("log")) {
        if (слова.size() == 2 && слова[1].текст == QLatin1String("fail") && !слова[1].в_кавычках) {
            к.действие = Действие::Журнал_отказ;
            return true;
        }
        if (слова.size() == 2 && слова[1].текст == QLatin1String("ok") && !слова[1].в_кавычках) {
            к.действие = Действие::Журнал_норма;
            return true;
        }
        ошибка = QStringLiteral("log fail | log ok");
        return false;
    }
    if (глагол == QLatin1String("start")) {
        к.действие = Действие::Старт;
        if (начато) {
            ошибка = QStringLiteral("the program starts once");
            return false;
        }
        return Нет_аргументов(слова, ошибка);
    }
    if (глагол == QLatin1String("click") || глагол == QLatin1String("move")) {
        к.действие = глагол == QLatin1String("click") ? Действие::Щелчок : Действие::Движение;
        return нужен_старт() && Одно_слово(слова, ошибка, "Screen, Screen.Control or Screen.Control(index)") &&
               Разобрать_цель(слова[1].текст, к.цель, ошибка);
    }
    if (глагол == QLatin1String("type")) {
        к.действие = Действие::Набор;
        if (!нужен_старт()) return false;
        if (слова.size() != 2 || !слова[1].в_кавычках) {
            ошибка = QStringLiteral("takes one text in double quotes");
            return false;
        }
        к.текст_аргумент = слова[1].текст;
        return true;
    }
    if (глагол == QLatin1String("key")) {
        к.действие = Действие::Клавиша;
        if (!нужен_старт()) return false;
        if (слова.size() == 2 && !слова[1].в_кавычках)
            for (const auto& кл : клавиши)
                if (слова[1].текст == QLatin1String(кл.имя)) {
                    к.клавиша = кл.клавиша;
                    к.модификаторы = int(кл.модификаторы);
                    к.текст_клавиши = QString::fromLatin1(кл.текст);
                    return true;
                }
        ошибка = QStringLiteral("takes one of %1").arg(Имена_клавиш());
        return false;
    }
    if (глагол == QLatin1String("layout")) {
        к.действие = Действие::Раскладка;
        if (слова.size() == 2 && !слова[1].в_кавычках &&
            (слова[1].текст == QLatin1String("RU") || слова[1].текст == QLatin1String("EN"))) {
            к.русская = слова[1].текст == QLatin1String("RU");
            return true;
        }
        ошибка = QStringLiteral("layout RU | layout EN");
        return false;
    }
    if (глагол == QLatin1String("clear")) {
        if (слова.size() == 2 && !слова[1].в_кавычках && слова[1].текст == QLatin1String("cues")) {
            к.действие = Действие::Очистить_звуки;
            return true;
        }
        if (слова.size() == 2 && !слова[1].в_кавычках && слова[1].текст == QLatin1String("message")) {
            к.действие = Действие::Очистить_сообщение;
            return true;
        }
        ошибка = QStringLiteral("clear cues | clear message");
        return false;
    }
    if (глагол == QLatin1String("screenshot")) {
        к.действие = Действие::Снимок;
        if (слова.size() != 2 || слова[1].текст.isEmpty()) {
            ошибка = QStringLiteral("takes one file path");
            return false;
        }
        к.текст_аргумент = слова[1].текст;
        return true;
    }
    if (глагол == QLatin1String("expect")) return Разобрать_ожидание(остаток, к, ошибка);

    ошибка = QStringLiteral("unknown command %1").arg(глагол);
    return false;
}

}  // namespace

Разобранный_сценарий Разобрать(const QString& текст, const QString& имя_файла) {
    Разобранный_сценарий сценарий;
    QString всё = текст;
    if (всё.startsWith(QChar(0xFEFF))) всё.remove(0, 1);
    const QStringList строки = всё.split(u'\n');
    bool начато = false;
    for (qsizetype i = 0; i < строки.size(); ++i) {
        QString строка = строки[i];
        if (строка.endsWith(u'\r')) строка.chop(1);
        const QString чистая = строка.trimmed();
        if (чистая.isEmpty() || чистая.startsWith(u'#')) continue;
        Команда к;
        к.строка = int(i + 1);
        к.текст = чистая;
        std::vector<Слово> слова;
        QString ошибка;
        if (!Разбить_на_слова(строка, слова, ошибка) || !Разобрать_команду(слова, начато, к, ошибка, сценарий)) {
            сценарий.ошибка = true;
            сценарий.строка_ошибки = к.строка;
            сценарий.сообщение = QStringLiteral("%1:%2: %3: %4").arg(имя_файла).arg(к.строка).arg(чистая, ошибка);
            return сценарий;
        }
        if (к.действие == Действие::Старт) начато = true;
        сценарий.команды.push_back(std::move(к));
    }
    return сценарий;
}

// =============================================================================================
// Running

namespace {

// The rectangle of a widget that lies inside all its parents, in window coordinates.
QRect Видимая_часть(QWidget* w, QWidget* окно) {
    QRect r(w->mapTo(окно, QPoint(0, 0)), w->size());
    for (QWidget* p = w->parentWidget(); p && p != окно; p = p->parentWidget())
        r &= QRect(p->mapTo(окно, QPoint(0, 0)), p->size());
    return r & окно->rect();
}

// The centre first, then ever finer grids over the rectangle.
template <class F>
std::optional<QPoint> Найти_точку(const QRect& r, F годна) {
    if (r.isEmpty()) return std::nullopt;
    if (годна(r.center())) return r.center();
    const long long площадь = (long long)r.width() * r.height();
    for (int шаг : {16, 4, 1}) {
        if (шаг == 1 && площадь > 250000) break;
        for (int y = r.top() + шаг / 2; y <= r.bottom(); y += шаг)
            for (int x = r.left() + шаг / 2; x <= r.right(); x += шаг)
                if (годна(QPoint(x, y))) return QPoint(x, y);
    }
    return std::nullopt;
}

bool Внутри(QWidget* найден, QWidget* w) { return найден && (найден == w || w->isAncestorOf(найден)); }

class Прогон {
public:
    Прогон(const Разобранный_сценарий& сценарий, const QString& имя_файла, const Настройки& настройки)
        : сценарий_(сценарий), файл_(имя_файла), настройки_(настройки) {
        Приложение& п = Приложение::Текущее();
        Модуль1::Сбросить();
        п.Сбросить();

        Набор_служб& с = Службы();
        auto звук = std::make_unique<Записывающий_звук>();
        auto часы = std::make_unique<Заданные_часы>(QDateTime(QDate(2026, 12, 21), QTime(10, 0, 0)));
        auto случай = std::make_unique<Заданный_случай>(1);
        auto журнал = std::make_unique<Записывающий_журнал>();
        auto принтер = std::make_unique<Записывающий_принтер>();
        звук_ = звук.get();
        часы_ = часы.get();
        случай_ = случай.get();
        журнал_ = журнал.get();
        принтер_ = принтер.get();
        с.звук = std::move(звук);
        с.часы = std::move(часы);
        с.случай = std::move(случай);
        с.журнал = std::move(журнал);
        с.принтер = std::move(принтер);

        п.При_завершении = [this] { строка_конца_ = текущая_строка_; };
        п.При_сообщении = [this](const QString& текст) { Записать_сообщение(текст); };
        прежнее_о_печати_ = shell::Сообщить_о_печати;
        shell::Сообщить_о_печати = [this](const Итог_печати& итог) { Записать_сообщение(итог.сообщение); };

        п.Задать_дисплей(сценарий_.ширина, сценарий_.высота);
        окно_было_видно_ = п.Окно()->isVisible();
        индикатор_ = Индикатор_раскладки(п.Окно(), сценарий_.ширина, сценарий_.высота);
        Раскладка::Текущая().Задать(false);

        if (настройки_.зарегистрировать) настройки_.зарегистрировать();
        else разделы::Зарегистрировать_все_экраны();
    }

    ~Прогон() {
        Приложение& п = Приложение::Текущее();
        п.При_завершении = nullptr;
        п.При_сообщении = nullptr;
        shell::Сообщить_о_печати = прежнее_о_печати_;
        if (!окно_было_видно_) п.Окно()->hide();
    }

    Итог Выполнить() {
        Итог итог;
        итог.команд = int(сценарий_.команды.size());
        for (const Команда& к : сценарий_.команды) {
            текущая_строка_ = к.строка;
            QString провал;
            try {
                провал = Сделать(к);
                QCoreApplication::processEvents();
            } catch (const std::exception& e) {
                провал = QStringLiteral("the program failed: %1").arg(QString::fromUtf8(e.what()));
            }
            if (!провал.isEmpty()) {
                итог.код = Провал;
                итог.сообщение = QStringLiteral("%1:%2: %3: %4").arg(файл_).arg(к.строка).arg(к.текст, провал);
                return итог;
            }
        }
        итог.сообщение = QStringLiteral("ok: %1 (%2 commands)").arg(файл_).arg(итог.команд);
        return итог;
    }

private:
    void Записать_сообщение(const QString& текст) { сообщение_ = текст; }

    // Returns the reason of a failure, or an empty text.
    QString Сделать(const Команда& к) {
        switch (к.действие) {
        case Действие::Дисплей: return {};  // applied before anything ran
        case Действие::Зерно: случай_->Задать_зерно(к.зерно); return {};
        case Действие::Случай: for (double v : к.числа) случай_->очередь.push_back(v); return {};
        case Действие::Часы: часы_->момент = к.момент; return {};
        case Действие::Журнал_отказ: журнал_->отказ = true; return {};
        case Действие::Журнал_норма: журнал_->отказ = false; return {};
        case Действие::Старт: return Старт();
        case Действие::Щелчок: return Щелчок(к.цель);
        case Действие::Движение: return Движение(к.цель);
        case Действие::Набор: return Набор(к.текст_аргумент);
        case Действие::Клавиша:
            if (QString п = Завершено_ли(); !п.isEmpty()) return п;
            return Нажать_клавишу(к.клавиша, Qt::KeyboardModifiers(к.модификаторы), к.текст_клавиши);
        case Действие::Раскладка:
            if (QString п = Завершено_ли(); !п.isEmpty()) return п;
            Раскладка::Текущая().Задать(к.русская);
            return {};
        case Действие::Очистить_звуки: звук_->сыгранные.clear(); return {};
        case Действие::Очистить_сообщение: сообщение_.reset(); return {};
        case Действие::Снимок: return Снимок(к.текст_аргумент);
        case Действие::Ожидание: return Ожидание(к);
        }
        return {};
    }

    QString Завершено_ли() const {
        if (!Приложение::Текущее().Завершено()) return {};
        return строка_конца_ > 0 ? QStringLiteral("the program has ended (at line %1)").arg(строка_конца_)
                                 : QStringLiteral("the program has ended");
    }

    QString Старт() {
        Приложение& п = Приложение::Текущее();
        if (!п.Известен(настройки_.первый_экран))
            return QStringLiteral("no screen %1 is registered").arg(настройки_.первый_экран);
        п.Окно()->show();
        индикатор_->show();
        Screens(настройки_.первый_экран).Show();
        индикатор_->raise();
        return {};
    }

    // ---- Finding what the scenario names ----

    QString Найти_экран(const QString& имя, Экран*& экран) const {
        Приложение& п = Приложение::Текущее();
        экран = nullptr;
        if (!п.Известен(имя)) return QStringLiteral("unknown screen %1").arg(имя);
        экран = п.Существующий(имя);
        if (!экран) return QStringLiteral("screen %1 is not loaded yet").arg(имя);
        return {};
    }

    static QString Найти_элемент(Экран& экран, const Цель& ц, Элемент*& элемент) {
        элемент = экран.Найти(ц.элемент, ц.индекс);
        if (элемент) return {};
        QString r = QStringLiteral("no control %1 on screen %2").arg(ц.Запись().mid(ц.экран.size() + 1), экран.Имя());
        if (ц.индекс < 0) {
            for (const auto& э : экран.Элементы())
                if (э->Name() == ц.элемент && э->Index() >= 0)
                    return r + QStringLiteral(" (%1 is a control array: write %1(%2))").arg(ц.элемент).arg(э->Index());
        } else if (экран.Найти(ц.элемент)) {
            r += QStringLiteral(" (%1 is a single control: write it without an index)").arg(ц.элемент);
        }
        return r;
    }

    static QString Имя_элемента(const Элемент& э) {
        QString r = э.Screen().Имя() + u'.' + э.Name();
        if (э.Index() >= 0) r += QStringLiteral("(%1)").arg(э.Index());
        return r;
    }

    // What the pupil would hit at a window point, in the scenario's words.
    static QString Что_там(QWidget* w) {
        if (!w) return QStringLiteral("nothing (no screen there)");
        Приложение& п = Приложение::Текущее();
        for (QWidget* x = w; x; x = x->parentWidget()) {
            if (x->objectName() == QLatin1String("индикатор_раскладки")) return QStringLiteral("the layout indicator");
            for (const QString& имя : п.Известные()) {
                Экран* э = п.Существующий(имя);
                if (!э) continue;
                if (э->Виджет() == x) return QStringLiteral("screen %1").arg(имя);
                for (const auto& эл : э->Элементы())
                    if (эл->Виджет() == x) return Имя_элемента(*эл);
            }
        }
        return QStringLiteral("a widget of the program window");
    }

    // The checks a pupil's mouse action needs before it can reach a control.
    QString Доступен_мыши(const Цель& ц, Экран*& экран, Элемент*& элемент, bool щелчок) const {
        if (QString п = Завершено_ли(); !п.isEmpty()) return п;
        if (!Приложение::Текущее().Известен(ц.экран)) return QStringLiteral("unknown screen %1").arg(ц.экран);
        экран = Приложение::Текущее().Существующий(ц.экран);
        if (!экран) return QStringLiteral("screen %1 is not shown").arg(ц.экран);
        if (!экран->Виджет()->isVisible()) return QStringLiteral("screen %1 is not shown").arg(ц.экран);
        элемент = nullptr;
        if (ц.элемент.isEmpty()) return {};
        if (QString п = Найти_элемент(*экран, ц, элемент); !п.isEmpty()) return п;
        if (!элемент->Visible()) return QStringLiteral("%1 is hidden (visible = false)").arg(ц.Запись());
        for (Элемент* р = элемент->Parent(); р; р = р->Parent())
            if (!р->Visible()) return QStringLiteral("%1 is inside %2, which is hidden").arg(ц.Запись(), Имя_элемента(*р));
        if (щелчок) {
            if (!элемент->Enabled()) return QStringLiteral("%1 is disabled (enabled = false)").arg(ц.Запись());
            for (Элемент* р = элемент->Parent(); р; р = р->Parent())
                if (!р->Enabled())
                    return QStringLiteral("%1 is inside %2, which is disabled").arg(ц.Запись(), Имя_элемента(*р));
        }
        if (!элемент->Виджет() || !элемент->Виджет()->isVisible())
            return QStringLiteral("%1 is not on the screen").arg(ц.Запись());
        return {};
    }

    // A window point where the pupil reaches the control (or the bare screen), and the widget
    // that the mouse event then goes to.
    QString Точка(const Цель& ц, Экран& экран, Элемент* элемент, bool щелчок, QPoint& точка, QWidget*& получатель) const {
        QWidget* окно = Приложение::Текущее().Окно();
        if (!элемент) {
            QWidget* w = экран.Виджет();
            const QRect r = Видимая_часть(w, окно);
            auto место = Найти_точку(r, [&](QPoint p) { return окно->childAt(p) == w; });
            if (!место) {
                return r.isEmpty() ? QStringLiteral("screen %1 lies outside the display").arg(ц.экран)
                                   : QStringLiteral("no bare point of screen %1 can be reached (at its centre: %2)")
                                         .arg(ц.экран, Что_там(окно->childAt(r.center())));
            }
            точка = *место;
            получатель = w;
            return {};
        }
        QWidget* w = элемент->Виджет();
        const QRect r = Видимая_часть(w, окно);
        if (r.isEmpty()) return QStringLiteral("%1 lies outside its frame, its screen or the display").arg(ц.Запись());
        // A control that lets mouse events through (a line, a disabled control) is still under
        // the mouse for a move; the move then reaches what lies beneath it.
        const bool сквозной = w->testAttribute(Qt::WA_TransparentForMouseEvents);
        if (сквозной && щелчок) return QStringLiteral("%1 takes no clicks (mouse events go through it)").arg(ц.Запись());
        if (сквозной) w->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        auto место = Найти_точку(r, [&](QPoint p) { return Внутри(окно->childAt(p), w); });
        QWidget* в_центре = окно->childAt(r.center());
        if (сквозной) w->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        if (!место)
            return QStringLiteral("%1 is covered at every point (at its centre by %2)").arg(ц.Запись(), Что_там(в_центре));
        точка = *место;
        получатель = окно->childAt(точка);
        if (!получатель) получатель = окно;
        return {};
    }

    static void Мышь(QWidget* получатель, QEvent::Type тип, QPoint точка, Qt::MouseButton кнопка, Qt::MouseButtons кнопки) {
        QWidget* окно = Приложение::Текущее().Окно();
        const QPointF местная = получатель->mapFrom(окно, точка);
        QMouseEvent e(тип, местная, QPointF(точка), QPointF(окно->mapToGlobal(точка)), кнопка, кнопки, Qt::NoModifier);
        QCoreApplication::sendEvent(получатель, &e);
    }

    // ---- Pupil's actions ----

    QString Щелчок(const Цель& ц) {
        Экран* экран = nullptr;
        Элемент* элемент = nullptr;
        if (QString п = Доступен_мыши(ц, экран, элемент, true); !п.isEmpty()) return п;
        QPoint точка;
        QWidget* получатель = nullptr;
        if (QString п = Точка(ц, *экран, элемент, true, точка, получатель); !п.isEmpty()) return п;
        QPointer<QWidget> цель(получатель);
        Мышь(получатель, QEvent::MouseButtonPress, точка, Qt::LeftButton, Qt::LeftButton);
        // The release goes to the widget that took the press, as under a real mouse grab.
        if (цель) Мышь(цель, QEvent::MouseButtonRelease, точка, Qt::LeftButton, Qt::NoButton);
        return {};
    }

    QString Движение(const Цель& ц) {
        Экран* экран = nullptr;
        Элемент* элемент = nullptr;
        if (QString п = Доступен_мыши(ц, экран, элемент, false); !п.isEmpty()) return п;
        QPoint точка;
        QWidget* получатель = nullptr;
        if (QString п = Точка(ц, *экран, элемент, false, точка, получатель); !п.isEmpty()) return п;
        Мышь(получатель, QEvent::MouseMove, точка, Qt::NoButton, Qt::NoButton);
        return {};
    }

    QString Нажать_клавишу(int клавиша, Qt::KeyboardModifiers модификаторы, const QString& текст) {
        Экран* передний = Приложение::Текущее().Передний();
        if (!передний) return QStringLiteral("no screen is in front");
        QWidget* цель = передний->Фокус() && передний->Фокус()->Виджет() ? передний->Фокус()->Виджет()
                                                                         : передний->Виджет();
        QPointer<QWidget> страж(цель);
        // Qt reports a modifier key with its own modifier flipped against the state it was
        // pressed in (as the keyboard delivers it): a press of Ctrl comes in a state without
        // Ctrl and reads as Ctrl held, its release the other way round.
        const Qt::KeyboardModifiers свой = клавиша == Qt::Key_Shift     ? Qt::ShiftModifier
                                           : клавиша == Qt::Key_Control ? Qt::ControlModifier
                                           : клавиша == Qt::Key_Alt     ? Qt::AltModifier
                                                                        : Qt::NoModifier;
        QKeyEvent нажатие(QEvent::KeyPress, клавиша, модификаторы & ~свой, текст);
        QCoreApplication::sendEvent(цель, &нажатие);
        if (страж && !Приложение::Текущее().Завершено()) {
            QKeyEvent отпускание(QEvent::KeyRelease, клавиша, модификаторы | свой, текст);
            QCoreApplication::sendEvent(страж, &отпускание);
        }
        return {};
    }

    // The key event a character comes with: the key the keyboard reports for it, with Shift for
    // capitals and the signs typed with Shift on the US layout.
    static void Клавиша_знака(QChar знак, int& клавиша, Qt::KeyboardModifiers& модификаторы, QString& текст) {
        модификаторы = Qt::NoModifier;
        текст = QString(знак);
        if (знак == u'\r' || знак == u'\n') {
            клавиша = Qt::Key_Return;
            текст = QStringLiteral("\r");
        } else if (знак == u'\t') {
            клавиша = Qt::Key_Tab;
        } else if (знак == u'\b') {
            клавиша = Qt::Key_Backspace;
        } else if (знак == u' ') {
            клавиша = Qt::Key_Space;
        } else if (знак.isLetter()) {
            клавиша = знак.toUpper().unicode();
            if (знак.isUpper()) модификаторы = Qt::ShiftModifier;
        } else {
            клавиша = знак.unicode();
            if (QStringView(u"~!@#$%^&*()_+{}|:\"<>?").contains(знак)) модификаторы = Qt::ShiftModifier;
        }
    }

    QString Набор(const QString& текст) {
        for (qsizetype i = 0; i < текст.size(); ++i) {
            if (QString п = Завершено_ли(); !п.isEmpty())
                return i == 0 ? п : QStringLiteral("%1, after %2 of %3 characters").arg(п).arg(i).arg(текст.size());
            int клавиша = 0;
            Qt::KeyboardModifiers модификаторы;
            QString знак;
            Клавиша_знака(текст[i], клавиша, модификаторы, знак);
            if (QString п = Нажать_клавишу(клавиша, модификаторы, знак); !п.isEmpty()) return п;
            QCoreApplication::processEvents();
        }
        return {};
    }

    QString Снимок(const QString& путь) {
        QString куда = путь;
        if (QFileInfo(путь).isRelative()) {
            const QString папка = настройки_.папка_снимков.isEmpty()
                                      ? QCoreApplication::applicationDirPath() + QStringLiteral("/scenario-shots")
                                      : настройки_.папка_снимков;
            куда = QDir(папка).filePath(путь);
        }
        QDir().mkpath(QFileInfo(куда).absolutePath());
        if (!Приложение::Текущее().Окно()->grab().save(куда))
            return QStringLiteral("could not save the screenshot %1").arg(куда);
        return {};
    }

    // ---- Expectations ----

    static QString Ожидалось(const QString& ожидалось, const QString& получено) {
        return QStringLiteral("expected %1, got %2").arg(ожидалось, получено);
    }

    static QString Список(const QStringList& тексты, const QString& пустой) {
        if (тексты.isEmpty()) return пустой;
        QStringList r;
        for (const QString& т : тексты) r << В_кавычках(т);
        return r.join(u' ');
    }

    static double Допуск(const QString& свойство) {
        if (свойство == QLatin1String("fontsize")) return 0.005;
        if (свойство == QLatin1String("Доля_верных")) return 1e-6;
        if (свойство == QLatin1String("left") || свойство == QLatin1String("top") ||
            свойство == QLatin1String("width") || свойство == QLatin1String("height"))
            return 0.5;
        return 1e-9;
    }

    static QString Сравнить(const Значение& ожидалось, const Значение& получено, const QString& свойство) {
        bool равны = false;
        switch (ожидалось.тип) {
        case Тип_значения::Текст: равны = ожидалось.текст == получено.текст; break;
        case Тип_значения::Число: равны = std::fabs(ожидалось.число - получено.число) <= Допуск(свойство); break;
        case Тип_значения::Цвет: равны = ожидалось.цвет == получено.цвет; break;
        case Тип_значения::Логическое: равны = ожидалось.логическое == получено.логическое; break;
        }
        return равны ? QString() : Ожидалось(ожидалось.Запись(), получено.Запись());
    }

    static Значение Свойство_элемента(const Элемент& э, const QString& с) {
        if (с == QLatin1String("caption") || с == QLatin1String("text")) return Текстом(э.Caption());
        if (с == QLatin1String("tooltip")) return Текстом(э.ToolTipText());
        if (с == QLatin1String("visible")) return Логическим(э.Visible());
        if (с == QLatin1String("enabled")) return Логическим(э.Enabled());
        if (с == QLatin1String("opaque")) return Логическим(э.Opaque());
        if (с == QLatin1String("fontbold")) return Логическим(э.Font().Bold);
        if (с == QLatin1String("left")) return Числом(э.Left());
        if (с == QLatin1String("top")) return Числом(э.Top());
        if (с == QLatin1String("width")) return Числом(э.Width());
        if (с == QLatin1String("height")) return Числом(э.Height());
        if (с == QLatin1String("fontsize")) return Числом(э.Font().Size);
        if (с == QLatin1String("forecolor")) return Цветом(э.ForeColor());
        return Цветом(э.BackColor());
    }

    static Значение Свойство_экрана(const Экран& э, const QString& с) {
        if (с == QLatin1String("caption")) return Текстом(э.Caption());
        if (с == QLatin1String("left")) return Числом(э.Left());
        if (с == QLatin1String("top")) return Числом(э.Top());
        if (с == QLatin1String("width")) return Числом(э.Width());
        if (с == QLatin1String("height")) return Числом(э.Height());
        if (с == QLatin1String("loaded")) return Логическим(э.Загружен());
        return Цветом(э.BackColor());
    }

    QString Ожидание(const Команда& к) {
        Приложение& п = Приложение::Текущее();
        switch (к.проверка) {
        case Проверка::Свойство_элемента: {
            Экран* экран = nullptr;
            if (QString р = Найти_экран(к.цель.экран, экран); !р.isEmpty()) return р;
            Элемент* элемент = nullptr;
            if (QString р = Найти_элемент(*экран, к.цель, элемент); !р.isEmpty()) return р;
            return Сравнить(к.значение, Свойство_элемента(*элемент, к.свойство), к.свойство);
        }
        case Проверка::Свойство_экрана: {
            Экран* экран = nullptr;
            QString р = Найти_экран(к.цель.экран, экран);
            if (к.свойство == QLatin1String("loaded") && п.Известен(к.цель.экран))
                return Сравнить(к.значение, Логическим(экран && экран->Загружен()), к.свойство);
            if (!р.isEmpty()) return р;
            return Сравнить(к.значение, Свойство_экрана(*экран, к.свойство), к.свойство);
        }
        case Проверка::Передний: {
            if (!к.нет && !п.Известен(к.цель.экран)) return QStringLiteral("unknown screen %1").arg(к.цель.экран);
            const QString получено = п.Передний() ? п.Передний()->Имя() : QStringLiteral("none");
            const QString ожидалось = к.нет ? QStringLiteral("none") : к.цель.экран;
            return получено == ожидалось ? QString() : Ожидалось(ожидалось, получено);
        }
        case Проверка::Фокус: {
            if (!к.нет && !п.Известен(к.цель.экран)) return QStringLiteral("unknown screen %1").arg(к.цель.экран);
            Экран* передний = п.Передний();
            const QString получено = передний && передний->Фокус() ? Имя_элемента(*передний->Фокус())
                                     : передний ? QStringLiteral("none (on %1)").arg(передний->Имя())
                                                : QStringLiteral("none (no screen in front)");
            const QString ожидалось = к.нет ? QStringLiteral("none") : к.цель.Запись();
            const bool равны = к.нет ? !(передний && передний->Фокус()) : получено == ожидалось;
            return равны ? QString() : Ожидалось(ожидалось, получено);
        }
        case Проверка::Состояние: {
            const Переменная* в = Найти_переменную(к.свойство);
            return Сравнить(к.значение, в->прочитать(std::max(0, к.индекс_состояния)), к.свойство);
        }
        case Проверка::Звуки: {
            const QStringList& было = звук_->сыгранные;
            return было == к.тексты ? QString() : Ожидалось(Список(к.тексты, "no cues"), Список(было, "no cues"));
        }
        case Проверка::Звуки_в_конце: {
            const QStringList& было = звук_->сыгранные;
            const qsizetype n = к.тексты.size();
            const QStringList хвост = было.size() >= n ? было.mid(было.size() - n) : было;
            return хвост == к.тексты ? QString()
                                     : Ожидалось(QStringLiteral("the cues to end with ") + Список(к.тексты, ""),
                                                 Список(было, "no cues"));
        }
        case Проверка::Журнал: {
            QStringList строки;
            for (size_t i = 0; i < журнал_->строки.size(); ++i) {
                const QByteArray& б = журнал_->строки[i];
                if (!б.endsWith("\r\n"))
                    return QStringLiteral("log line %1 does not end with CR LF: %2").arg(i + 1).arg(QString::fromLatin1(б.toHex(' ')));
                строки << Из_1251(б.chopped(2));
            }
            return строки == к.тексты ? QString() : Ожидалось(Список(к.тексты, "an empty log"), Список(строки, "an empty log"));
        }
        case Проверка::Журнал_число:
            return Сравнить(к.значение, Числом(double(журнал_->строки.size())), {});
        case Проверка::Журнал_байты: {
            if (журнал_->строки.empty()) return Ожидалось(к.значение.текст, QStringLiteral("an empty log"));
            const QString получено = QString::fromLatin1(журнал_->строки.back().toHex());
            return получено == к.значение.текст ? QString() : Ожидалось(к.значение.текст, получено);
        }
        case Проверка::Печать:
            return принтер_->напечатано == к.тексты
                       ? QString()
                       : Ожидалось(Список(к.тексты, "nothing printed"), Список(принтер_->напечатано, "nothing printed"));
        case Проверка::Печать_число:
            return Сравнить(к.значение, Числом(принтер_->страниц), {});
        case Проверка::Сообщение: {
            const QString получено = сообщение_ ? В_кавычках(*сообщение_) : QStringLiteral("none");
            const QString ожидалось = к.нет ? QStringLiteral("none") : В_кавычках(к.значение.текст);
            return получено == ожидалось ? QString() : Ожидалось(ожидалось, получено);
        }
        case Проверка::Завершено:
            return Сравнить(к.значение, Логическим(п.Завершено()), {});
        case Проверка::Раскладка: {
            auto имя = [](bool русская) { return русская ? QStringLiteral("RU") : QStringLiteral("EN"); };
            const bool было = Раскладка::Текущая().Русская();
            return было == к.русская ? QString() : Ожидалось(имя(к.русская), имя(было));
        }
        }
        return {};
    }

    const Разобранный_сценарий& сценарий_;
    QString файл_;
    Настройки настройки_;
    Записывающий_звук* звук_ = nullptr;
    Заданные_часы* часы_ = nullptr;
    Заданный_случай* случай_ = nullptr;
    Записывающий_журнал* журнал_ = nullptr;
    Записывающий_принтер* принтер_ = nullptr;
    QLabel* индикатор_ = nullptr;
    std::optional<QString> сообщение_;
    std::function<void(const Итог_печати&)> прежнее_о_печати_;
    bool окно_было_видно_ = false;
    int текущая_строка_ = 0;
    int строка_конца_ = 0;
};

}  // namespace

Итог Выполнить(const QString& текст, const QString& имя_файла, const Настройки& настройки) {
    const Разобранный_сценарий сценарий = Разобрать(текст, имя_файла);
    if (сценарий.ошибка) {
        Итог итог;
        итог.код = Ошибка_файла;
        итог.сообщение = сценарий.сообщение;
        return итог;
    }
    Прогон прогон(сценарий, имя_файла, настройки);
    return прогон.Выполнить();
}

Итог Выполнить_файл(const QString& путь, const Настройки& настройки) {
    QFile файл(путь);
    if (!файл.open(QIODevice::ReadOnly)) {
        Итог итог;
        итог.код = Ошибка_файла;
        итог.сообщение = QStringLiteral("%1: cannot be read").arg(путь);
        return итог;
    }
    const QByteArray байты = файл.readAll();
    return Выполнить(QString::fromUtf8(байты), путь, настройки);
}

}  // namespace сценарий
