// The scenario runner: parsing a scenario and playing it against the screens.
#include "tools/scenario/runner.h"

#include "platform/cp1251.h"
#include "platform/forms.h"
#include "platform/keyboard_layout.h"
#include "platform/services.h"
#include "shell/state.h"
#include "templates/demo/task.h"
#include "tools/common/stand.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <exception>
#include <map>
#include <optional>
#include <unistd.h>

namespace сценарий {

using namespace формы;

// =============================================================================================
// Words

bool Разбить_на_слова(const QString& строка, std::vector<Слово>& слова, QString& ошибка) {
    // One pass from left to right, a word at a time: `type "a b"` gives the bare word type and the
    // quoted word a b. The output is emptied first, so a used vector may be passed in. When the
    // function returns false, the vector still holds the words read before the bad one; callers
    // must look at the result first.
    слова.clear();
    const qsizetype n = строка.size();
    qsizetype i = 0;
    // A carriage return is no blank here and would stick to the last word, so Разобрать takes it
    // off the line before the words are split.
    auto пробел = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (i < n) {
        while (i < n && пробел(строка[i])) ++i;
        // Trailing blanks end the loop without adding a word. A line of blanks alone thus gives an
        // empty list and true; Разобрать_команду is what refuses the empty list.
        if (i >= n) break;
        Слово слово;
        if (строка[i] == u'"') {
            // The flag outlives the quotes themselves. Later checks need it to tell the text
            // "none" from the word none, and it makes "" a word of its own with an empty text.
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
                    // The escape is read two characters at a time, so a backslash with nothing
                    // after it must be caught before строка[i + 1] is touched.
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
                    else if (e == u'x') {
                        // \xHH: a character below 0x100 by its code, for control characters.
                        auto шестн = [&](qsizetype j) {
                            // The bound comes first, so the lambda may be asked about a place past
                            // the end. The test against 0x80 comes before isxdigit because a char
                            // of a higher code may be negative, and isxdigit is undefined for
                            // negative arguments other than EOF.
                            return j < n && строка[j] < u'\x80' && std::isxdigit(строка[j].toLatin1());
                        };
                        // With i on the backslash of \x1b the digits lie at i + 2 and i + 3; "1b"
                        // reads as 27 and i moves on by 4. Exactly two digits are taken, so \x1b5
                        // is the character 27 followed by the digit 5.
                        bool ok = шестн(i + 2) && шестн(i + 3);
                        const int код = ok ? строка.mid(i + 2, 2).toInt(&ok, 16) : 0;
                        if (!ok) {
                            ошибка = QStringLiteral("\\x takes two hex digits");
                            return false;
                        }
                        слово.текст += QChar(char16_t(код));
                        i += 4;
                        continue;
                    } else {
                        ошибка = QStringLiteral("unknown escape \\%1 (only \\\" \\\\ \\r \\n \\t \\xHH)").arg(e);
                        return false;
                    }
                    // The one-letter escapes are two characters long. The \x branch has already
                    // moved i by itself and left with continue, so it never comes here.
                    i += 2;
                    continue;
                }
                слово.текст += c;
                ++i;
            }
            // The inner loop also ends when the line runs out, and the flag is the one thing that
            // tells this from a proper closing quote.
            if (!закрыта) {
                ошибка = QStringLiteral("a text without its closing quote");
                return false;
            }
            // Refusing `"a"b` keeps two words from running together without notice. The bare-word
            // branch refuses the mirror case, `b"a"`.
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

// The reverse of the quoted branch of Разбить_на_слова: reading the result back gives the same
// text. The text a"b becomes "a\"b", and the character 27 becomes \x1b. Развернуть_таблицу depends
// on this when it puts a row's word back into a line, so an escape added on one side needs its
// partner on the other.
QString В_кавычках(const QString& текст) {
    QString r = QStringLiteral("\"");
    for (QChar c : текст) {
        if (c == u'"') r += QStringLiteral("\\\"");
        else if (c == u'\\') r += QStringLiteral("\\\\");
        else if (c == u'\r') r += QStringLiteral("\\r");
        else if (c == u'\n') r += QStringLiteral("\\n");
        else if (c == u'\t') r += QStringLiteral("\\t");
        else if (c < u' ' || c == u'\x7F') r += QStringLiteral("\\x%1").arg(int(c.unicode()), 2, 16, QLatin1Char('0'));
        else r += c;
    }
    return r + u'"';
}

// Writes a target the way Разобрать_цель reads it, with -1 meaning that there is no index: Screen,
// Screen.Control or Screen.Control(2). Имя_элемента builds the same spelling from a live control,
// which lets expected and found names be compared as plain strings.
QString Цель::Запись() const {
    QString r = экран;
    if (!элемент.isEmpty()) {
        r += u'.' + элемент;
        if (индекс >= 0) r += QStringLiteral("(%1)").arg(индекс);
    }
    return r;
}

// Six digits as a rule, eight once the value passes 0xFFFFFF: 255 is written &H0000FF and
// 0x8000000F is written &H8000000F. Both forms are accepted back by Цвет.
static QString Запись_цвета(uint32_t цвет) {
    return QStringLiteral("&H%1").arg(цвет, цвет > 0xFFFFFF ? 8 : 6, 16, QLatin1Char('0')).toUpper();
}

// Twelve significant digits hide binary noise: 0.1 + 0.2 is written 0.3. Снимок_модели compares
// numbers in this written form, so a change beyond the twelfth digit does not count as a change
// for `ignored`.
static QString Запись_числа(double v) { return QString::number(v, 'g', 12); }

// One spelling serves both the failure messages and the snapshots that `ignored` compares, so
// changing a format here also changes what counts as equal there.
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

// The whole word must be a decimal number that fits an int; "3a" or a number too large gives
// false. The output is overwritten with 0 in that case, so it must not be read after a failure.
bool Целое(const QString& s, int& v) {
    bool ok = false;
    v = s.toInt(&ok);
    return ok;
}

// Qt reads "inf" and "nan" as numbers. They are kept out because a comparison with NaN is false,
// so such an expectation could never be met.
bool Дробное(const QString& s, double& v) {
    bool ok = false;
    v = s.toDouble(&ok);
    return ok && std::isfinite(v);
}

// &HBBGGRR, also with eight digits (system colours &H8000000F) and a trailing & as often written.
bool Цвет(QString s, uint32_t& v) {
    // For &H8000000F& the prefix and the trailing & are cut off, and the eight digits left read as
    // 0x8000000F. The prefix is matched in either case.
    if (!s.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive)) return false;
    s = s.mid(2);
    if (s.endsWith(u'&')) s.chop(1);
    // Eight hex digits are exactly what 32 bits can hold. A bare &H is refused here too.
    if (s.isEmpty() || s.size() > 8) return false;
    bool ok = false;
    v = s.toUInt(&ok, 16);
    return ok;
}

// The refused characters are those with a meaning of their own in the scenario's grammar: the dot
// parts screen and control, the round brackets hold a control's index, the square ones a state
// index, and = stands before a value.
bool Имя_годно(const QString& имя) {
    if (имя.isEmpty()) return false;
    for (QChar c : имя)
        if (c == u'(' || c == u')' || c == u'.' || c == u'=' || c == u'[' || c == u']') return false;
    return true;
}

// "Name" or "Name(3)".
bool Имя_с_индексом(const QString& слово, QString& имя, int& индекс) {
    // Set before anything is read, since -1 is how the rest of the runner recognises a name
    // without an index.
    индекс = -1;
    const qsizetype скобка = слово.indexOf(u'(');
    if (скобка < 0) {
        имя = слово;
        return Имя_годно(имя);
    }
    // In Name(3) the bracket is at 4 and the size is 7, so the number is the 7 - 4 - 2 = 1
    // character from place 5. Name(1)(2) would give "1)(2" as its number and is refused by Целое.
    if (!слово.endsWith(u')')) return false;
    имя = слово.left(скобка);
    const QString число = слово.mid(скобка + 1, слово.size() - скобка - 2);
    // A written index may not be negative: -1 would read as "no index" further on.
    return Имя_годно(имя) && Целое(число, индекс) && индекс >= 0;
}

// Checks the form and nothing more. Whether the screen or the control exists is found out when the
// command runs, because controls can be looked up only on a screen that exists by then. On failure
// the target may be half filled.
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
    // A name that ends in a dot splits into two parts with an empty second one, which Имя_годно
    // refuses, so `Screen.` is an error and not the bare screen.
    if (части.size() == 2 && !Имя_с_индексом(части[1], цель.элемент, цель.индекс)) {
        ошибка = QStringLiteral("%1 is not Control or Control(index)").arg(части[1]);
        return false;
    }
    return true;
}

// A demo task's own state, read as properties of its screen.
struct Свойство_задания {
    // The name as a scenario writes it after the screen, in Latin letters, unlike the name in the
    // next field.
    const char* имя;
    const char* поле;   // the name the task's state gives it
    Тип_значения тип;
};
// Read by the parser for a property's type, by Свойство_экрана for its value and by Снимок_модели
// for the comparison, so a new row works in all three at once. The message in Разобрать_ожидание
// spells these names out by hand and has to be extended as well.
constexpr Свойство_задания свойства_задания[] = {
    {"variant", "Вариант", Тип_значения::Число},          {"place", "Место_ответа", Тип_значения::Число},
    {"wrong", "Неверных_попыток", Тип_значения::Число},  {"atonce", "Верных_сразу", Тип_значения::Число},
    {"expected", "Ожидаемый_ответ", Тип_значения::Текст},
};
// Null means that the name is no task property, which is an ordinary answer: the callers then rely
// on the general table of screen properties.
const Свойство_задания* Найти_свойство_задания(const QString& имя) {
    for (const Свойство_задания& с : свойства_задания)
        if (имя == QLatin1String(с.имя)) return &с;
    return nullptr;
}

// The names of a property table, for messages.
template <typename С>
QString Перечень(std::span<const С> таблица) {
    QStringList имена;
    for (const С& с : таблица) имена << QLatin1String(с.имя);
    return имена.join(u' ');
}

// A quoted text of hex digits as bytes; blanks are ignored, case does not matter.
bool Байты_из_hex(const Слово& слово, QByteArray& байты, QString& ошибка) {
    // Qt's fromHex skips characters it cannot read instead of failing, so the bytes are turned
    // back into hex and compared with the input. "4z" gives the single byte 04, which is not "4z",
    // and is refused; "41 4A" becomes "414a" and gives two bytes. An empty text is valid and gives
    // no bytes, so `log holds ""` empties the log.
    QString hex = слово.текст;
    hex.remove(u' ');
    hex = hex.toLower();
    байты = QByteArray::fromHex(hex.toLatin1());
    if (hex.size() % 2 != 0 || байты.toHex() != hex.toLatin1()) {
        ошибка = QStringLiteral("%1 is not hex bytes").arg(В_кавычках(слово.текст));
        return false;
    }
    return true;
}

Значение Текстом(const QString& s) { return формы::Значение_свойства::Текстом(s); }
Значение Числом(double v) { return формы::Значение_свойства::Числом(v); }
Значение Логическим(bool v) { return формы::Значение_свойства::Логическим(v); }

// The progress state as the scenario sees it: read by `expect state.Name`, set by `state Name`.
struct Переменная {
    // Kept as UTF-8 because the names are Cyrillic; they must be compared through
    // QString::fromUtf8, not through QLatin1String as in the tables of Latin names.
    const char* имя;
    Тип_значения тип;
    int размер;  // elements of an array, 0 for a single value
    // Takes the element's index. For a single value the callers pass 0 and the accessors of this
    // table ignore it.
    std::function<Значение(int)> прочитать;
    std::function<void(int, const Значение&)> задать;   // empty: `state` cannot set it
};

// A 16-bit count of the state, read and set.
template <class Взять>
Переменная Счёт(const char* имя, int размер, Взять взять) {
    // One accessor that returns a reference serves both directions, so reading and setting cannot
    // drift apart. The cast to int16_t loses nothing for values that come from `state`, since
    // Разобрать_команду has already insisted on a whole number from -32768 to 32767.
    return {имя, Тип_значения::Число, размер, [взять](int i) { return Числом(взять(i)); },
            [взять](int i, const Значение& з) { взять(i) = static_cast<int16_t>(з.число); }};
}
template <class Взять>
Переменная Текст(const char* имя, Взять взять) {
    // The same trick as for counts: the accessor returns the live string, which is copied out when
    // read and assigned when set. The index is ignored.
    return {имя, Тип_значения::Текст, 0, [взять](int) { return Текстом(взять()); },
            [взять](int, const Значение& з) { взять() = з.текст; }};
}

const std::vector<Переменная>& Переменные() {
    using namespace Модуль1;
    // Built once, at the first call. The entries hold accessors and not values, so a read always
    // sees the state of that moment. The order of the rows is the order of the names in the "no
    // state" message and of the entries in a snapshot. A row added here is open to `expect state.`
    // and is compared by `ignored` without further work.
    static const std::vector<Переменная> таблица = {
        // The surname follows the title screen's box; a scenario types it there.
        {"Фамилия", Тип_значения::Текст, 0, [](int) { return Текстом(Фамилия); }, nullptr},
        Счёт("Кол_вопросов", 0, [](int) -> int16_t& { return Кол_вопросов; }),
        Счёт("Кол_верных", 0, [](int) -> int16_t& { return Кол_верных; }),
        {"Доля_верных", Тип_значения::Число, 0, [](int) { return Числом(Доля_верных); },
         [](int, const Значение& з) { Доля_верных = static_cast<float>(з.число); }},
        Текст("Список_верных", []() -> QString& { return Список_верных; }),
        Текст("Список_неверных", []() -> QString& { return Список_неверных; }),
        Текст("Буква_о", []() -> QString& { return Буква_о; }),
        Счёт("Открыто_Ло", 0, [](int) -> int16_t& { return Открыто_Ло; }),
        Счёт("Открыто_Ки1", 0, [](int) -> int16_t& { return Открыто_Ки1; }),
        Счёт("Открыто_Ки2", 0, [](int) -> int16_t& { return Открыто_Ки2; }),
        Счёт("Открыто_Ит", 0, [](int) -> int16_t& { return Открыто_Ит; }),
        Счёт("Открыто_Ап", 0, [](int) -> int16_t& { return Открыто_Ап; }),
        Счёт("Символ", 0, [](int) -> int16_t& { return Символ; }),
        Счёт("Был_Ло", int(Был_Ло.size()), [](int i) -> int16_t& { return Был_Ло[size_t(i)]; }),
        Счёт("Был_Ки", int(Был_Ки.size()), [](int i) -> int16_t& { return Был_Ки[size_t(i)]; }),
        Счёт("Был_Ит", int(Был_Ит.size()), [](int i) -> int16_t& { return Был_Ит[size_t(i)]; }),
        Счёт("Был_Ап", int(Был_Ап.size()), [](int i) -> int16_t& { return Был_Ап[size_t(i)]; }),
    };
    return таблица;
}

// The pointer leads into the static table and so stays valid for the rest of the program.
const Переменная* Найти_переменную(const QString& имя) {
    for (const Переменная& п : Переменные())
        if (имя == QString::fromUtf8(п.имя)) return &п;
    return nullptr;
}

// "Name" or "Name[3]" of the state; checks the name and the index.
bool Разобрать_переменную(QString имя, Команда& к, QString& ошибка) {
    // The name comes in by value because its index part is cut off below; what ends up in the
    // command is the bare name and the index apart, with -1 for none.
    к.индекс_состояния = -1;
    if (имя.endsWith(u']')) {
        // In Name[3] the bracket is at 4 and the size is 7, so the index is the one character from
        // place 5.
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
    // An array has to be given with an index inside its size. The accessors index the array
    // directly with what is stored here, so this is the place where the bound is kept.
    if (п->размер > 0 && (к.индекс_состояния < 0 || к.индекс_состояния >= п->размер)) {
        ошибка = QStringLiteral("%1 takes an index 0 to %2, as in %1[3]").arg(имя).arg(п->размер - 1);
        return false;
    }
    if (п->размер == 0 && к.индекс_состояния >= 0) {
        ошибка = QStringLiteral("%1 is not an array").arg(имя);
        return false;
    }
    // Stored after the name was found in the table. That is why the code that runs `state` and
    // `expect state.` may look it up again and use the pointer without a test for null.
    к.свойство = имя;
    return true;
}

// ---- Keys ----

struct Клавиша_по_имени {
    const char* имя;
    // The code put into the key event. For the keys of this table it is Qt's own constant.
    int клавиша;
    // The text the event carries, as a keyboard would send it: "\r" for Enter, the character 27
    // for Esc, nothing for arrows and modifiers.
    const char* текст;
};
// Searched before the letters, digits and function keys, and also listed in the error message by
// Имена_клавиш, so a new row is accepted and announced together.
const Клавиша_по_имени клавиши[] = {
    {"Enter", Qt::Key_Return, "\r"},   {"Esc", Qt::Key_Escape, "\x1b"},  {"Backspace", Qt::Key_Backspace, "\b"},
    {"Tab", Qt::Key_Tab, "\t"},        {"Space", Qt::Key_Space, " "},    {"Delete", Qt::Key_Delete, "\x7f"},
    {"Insert", Qt::Key_Insert, ""},    {"Left", Qt::Key_Left, ""},       {"Right", Qt::Key_Right, ""},
    {"Up", Qt::Key_Up, ""},            {"Down", Qt::Key_Down, ""},       {"Home", Qt::Key_Home, ""},
    {"End", Qt::Key_End, ""},          {"PageUp", Qt::Key_PageUp, ""},   {"PageDown", Qt::Key_PageDown, ""},
    {"Ctrl", Qt::Key_Control, ""},     {"Alt", Qt::Key_Alt, ""},         {"Shift", Qt::Key_Shift, ""},
    {"AltGr", Qt::Key_AltGr, ""},
};

// A modifier shows up in two ways: as a key of its own, which is pressed and released, and as a
// flag in the state of the events sent while it is held. The chord builder needs both.
struct Модификатор {
    const char* имя;
    int клавиша;
    Qt::KeyboardModifier флаг;
};
// These may stand before a plus. AltGr is in the key table alone, so it can be pressed by itself
// but cannot begin a chord.
const Модификатор модификаторы_аккорда[] = {
    {"Ctrl", Qt::Key_Control, Qt::ControlModifier},
    {"Alt", Qt::Key_Alt, Qt::AltModifier},
    {"Shift", Qt::Key_Shift, Qt::ShiftModifier},
};

// The table's names are read from the table; letters, digits and function keys are added by hand
// because Клавиша_имени works them out by rule.
QString Имена_клавиш() {
    QStringList имена;
    for (const auto& к : клавиши) имена << QLatin1String(к.имя);
    имена << QStringLiteral("A–Z") << QStringLiteral("0–9") << QStringLiteral("F1–F12");
    return имена.join(QStringLiteral(" | ")) + QStringLiteral(", alone or after Ctrl+ Alt+ Shift+ (Ctrl+V, Alt+Shift)");
}

// The key a name stands for, with the text it types under the modifiers held.
bool Клавиша_имени(const QString& имя, Qt::KeyboardModifiers held, int& клавиша, QString& текст) {
    // The outputs mean something only when the result is true. The modifiers held matter because
    // the same key types something else under them, and under Shift may even report another key
    // code.
    for (const auto& к : клавиши)
        if (имя == QLatin1String(к.имя)) {
            клавиша = к.клавиша;
            текст = QString::fromLatin1(к.текст);
            if (клавиша == Qt::Key_Tab && (held & Qt::ShiftModifier)) {
                клавиша = Qt::Key_Backtab;   // Shift+Tab comes as Backtab
                текст.clear();
            }
            return true;
        }
    // Only capitals name letter keys, so `key a` is refused. Qt's codes for the letter keys are
    // the codes of the capital letters, hence the direct use of the character.
    if (имя.size() == 1 && имя[0] >= u'A' && имя[0] <= u'Z') {
        клавиша = имя[0].unicode();
        // V is 86, so Ctrl+V types 86 - 65 + 1 = 22, the control character a terminal knows as ^V.
        // Ctrl is tested first and therefore wins over Shift.
        if (held & Qt::ControlModifier) текст = QChar(имя[0].unicode() - 'A' + 1);   // Ctrl+V types ^V
        else текст = held & Qt::ShiftModifier ? имя : имя.toLower();
        return true;
    }
    // Three outcomes: with Ctrl a digit key carries no text, with Shift alone it becomes the sign
    // above the digit, otherwise it types the digit itself.
    if (имя.size() == 1 && имя[0] >= u'0' && имя[0] <= u'9') {
        клавиша = имя[0].unicode();
        текст = held & Qt::ControlModifier ? QString() : имя;
        if ((held & Qt::ShiftModifier) && !(held & Qt::ControlModifier)) {
            // The US layout's sign on that key, as the keyboard reports it.
            текст = QString(QStringView(u")!@#$%^&*(")[имя[0].unicode() - '0']);
            // Qt's codes for these signs equal their character codes. Shift+2 takes the character
            // at place 2 of the string, @, and so reports the key @ and not 2; the string begins
            // with the closing bracket because that is the sign over 0.
            клавиша = текст[0].unicode();
        }
        return true;
    }
    // At most two characters may follow the F, and they must form a number from 1 to 12. Qt
    // numbers its function keys in a row, so F5 is Key_F1 + 4.
    if (имя.size() >= 2 && имя.size() <= 3 && имя[0] == u'F') {
        int n = 0;
        if (Целое(имя.mid(1), n) && n >= 1 && n <= 12) {
            клавиша = Qt::Key_F1 + (n - 1);
            текст.clear();
            return true;
        }
    }
    return false;
}

// `key NAME`: a key alone (press and release), or a chord: each modifier pressed in order, the
// last key pressed and released, the modifiers released in reverse order.
bool Разобрать_клавиши(const QString& запись, std::vector<Событие_клавиши>& события, QString& ошибка) {
    // Ctrl+V becomes four events: Ctrl pressed with no modifier in its state, V pressed with Ctrl
    // and the text ^V, V released with Ctrl, Ctrl released. Клавиши sends them in exactly this
    // order.
    события.clear();
    // The plus is always a separator. A doubled or trailing plus leaves an empty part, which is
    // neither a modifier nor a key and is refused.
    const QStringList части = запись.split(u'+');
    Qt::KeyboardModifiers held;
    std::vector<const Модификатор*> нажатые;
    // All parts but the last have to be modifiers. For a key alone there is one part and the loop
    // does nothing.
    for (qsizetype i = 0; i + 1 < части.size(); ++i) {
        const Модификатор* м = nullptr;
        for (const auto& x : модификаторы_аккорда)
            if (части[i] == QLatin1String(x.имя)) м = &x;
        // A modifier named twice is refused as well: it would be pressed again while already held.
        if (!м || (held & м->флаг)) {
            ошибка = QStringLiteral("%1 is not a modifier of a chord (Ctrl, Alt, Shift, each once)").arg(части[i]);
            return false;
        }
        // The event is recorded before the flag joins the held set, so each press carries the
        // state from just before it. In Alt+Shift the press of Alt has an empty state and the
        // press of Shift has Alt.
        события.push_back({м->клавиша, int(held), QString(), false});
        held |= м->флаг;
        нажатые.push_back(м);
    }
    int клавиша = 0;
    QString текст;
    if (!Клавиша_имени(части.back(), held, клавиша, текст)) {
        ошибка = QStringLiteral("%1 is no key: takes %2").arg(части.back(), Имена_клавиш());
        return false;
    }
    события.push_back({клавиша, int(held), текст, false});
    // A modifier key reads with its own flag flipped (Qt does it for the event), so its release
    // is sent in the state that holds it.
    const Qt::KeyboardModifiers свой = клавиша == Qt::Key_Shift     ? Qt::ShiftModifier
                                       : клавиша == Qt::Key_Control ? Qt::ControlModifier
                                       : клавиша == Qt::Key_Alt     ? Qt::AltModifier
                                       : клавиша == Qt::Key_AltGr   ? Qt::GroupSwitchModifier
                                                                    : Qt::NoModifier;
    // For an ordinary key the extra flag is empty, and press and release carry the same state. For
    // Alt+Shift the release of Shift carries Alt and Shift together.
    события.push_back({клавиша, int(held | свой), текст, true});
    // Reverse order makes each release carry the modifiers that are still down. Ctrl+Alt+X
    // releases Alt in the state Ctrl+Alt, then Ctrl in the state Ctrl, and the held set ends
    // empty.
    for (auto it = нажатые.rbegin(); it != нажатые.rend(); ++it) {
        события.push_back({(*it)->клавиша, int(held), QString(), true});
        held &= ~Qt::KeyboardModifiers((*it)->флаг);
    }
    return true;
}

// ---- Values ----

// A value written in the file for a property of the given type.
bool Разобрать_значение(const Слово& слово, Тип_значения тип, Значение& значение, QString& ошибка) {
    // The property decides the type, not the way the value is written: a text property refuses 5
    // without quotes, and a number property refuses "5" with them. A wrong form is therefore
    // reported with its line when the file is read, not as a mismatch during the run.
    значение = {};
    // Сравнить switches on the type of the expected value, so it has to be set here and must match
    // the type of the property that will be read.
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

// Collects the words from place с to the end. With none left the list stays empty and the result
// is true, which is how `expect cues =` says that no cue was played. Callers that need at least
// one text check for it themselves.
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

// Asking beyond the last word simply gives false, so callers may test a place without checking the
// size first. A quoted word never matches: keywords are written bare.
bool Слово_есть(const std::vector<Слово>& слова, size_t где, const char* слово) {
    return слова.size() > где && !слова[где].в_кавычках && слова[где].текст == QLatin1String(слово);
}

// The message is short on purpose of being replaced: callers that accept more than = put their own
// fuller one over it.
bool Есть_равно(const std::vector<Слово>& слова, size_t где, QString& ошибка) {
    if (Слово_есть(слова, где, "=")) return true;
    ошибка = QStringLiteral("\"=\" expected");
    return false;
}

// `=`, or for a text `contains` / `starts`, followed by exactly one value.
bool Сравнение_и_значение(const std::vector<Слово>& слова, size_t где, Тип_значения тип, Команда& к,
                          QString& ошибка) {
    // In `expect Screen.Control.prop contains "ab"` the caller passes 1 as the place of the
    // operator, since the words begin after `expect`. The operator is at 1 and the value at 2.
    к.сравнение = Сравнение::Равно;
    if (Слово_есть(слова, где, "contains")) к.сравнение = Сравнение::Содержит;
    else if (Слово_есть(слова, где, "starts")) к.сравнение = Сравнение::Начинается;
    else if (!Есть_равно(слова, где, ошибка)) {
        if (тип == Тип_значения::Текст) ошибка = QStringLiteral("\"=\", \"contains\" or \"starts\" expected");
        return false;
    }
    // Contains and starts have no meaning for numbers, colours and booleans. Сравнить ignores the
    // operator for those types, so without this check such a line would be played as an equality.
    if (к.сравнение != Сравнение::Равно && тип != Тип_значения::Текст) {
        ошибка = QStringLiteral("\"%1\" compares texts only").arg(слова[где].текст);
        return false;
    }
    // Exactly one word may follow the operator. The check also guards the access to слова[где + 1]
    // below.
    if (слова.size() != где + 2) {
        ошибка = QStringLiteral("one value after \"%1\" expected").arg(слова[где].текст);
        return false;
    }
    return Разобрать_значение(слова[где + 1], тип, к.значение, ошибка);
}

// `expect ...`: the words after the verb.
bool Разобрать_ожидание(const std::vector<Слово>& слова, Команда& к, QString& ошибка) {
    // The words come without the verb, so place 0 says what is expected and place 1 holds the
    // operator. Fixed words are tried first, then the state. prefix, and what remains is read as
    // the property of a screen or a control. A screen named state could thus not be reached
    // through its properties.
    к.действие = Действие::Ожидание;
    if (слова.empty() || слова[0].в_кавычках) {
        ошибка = QStringLiteral("what to expect is missing");
        return false;
    }
    const QString что = слова[0].текст;
    // For the forms that are exactly `what = value`. After it returns true, слова[2] may be read
    // without another size check.
    auto одно_после_равно = [&]() -> bool {
        if (!Есть_равно(слова, 1, ошибка)) return false;
        if (слова.size() != 3) {
            ошибка = QStringLiteral("one value after \"=\" expected");
            return false;
        }
        return true;
    };

    // Tried before plain `front`, which begins with the same word and would otherwise take the
    // line and complain about a missing =.
    if (что == QLatin1String("front") && Слово_есть(слова, 1, "at")) {
        к.проверка = Проверка::Впереди_в_точке;
        // The point asked about is the centre of a control, so a bare screen is not enough on this
        // side, while the answer after = may be a screen.
        if (слова.size() != 5 || слова[2].в_кавычках || !Разобрать_цель(слова[2].текст, к.цель, ошибка) ||
            к.цель.элемент.isEmpty()) {
            // The general message fills in only when no more exact one was set. This relies on
            // ошибка arriving empty, which holds because Разобрать makes a new string for each
            // line.
            if (ошибка.isEmpty()) ошибка = QStringLiteral("expect front at Screen.Control = Screen.Control | Screen | indicator");
            return false;
        }
        if (!Есть_равно(слова, 3, ошибка)) return false;
        Цель что_впереди;
        const QString ответ = слова[4].текст;
        if (слова[4].в_кавычках ||
            (ответ != QLatin1String("indicator") && !Разобрать_цель(ответ, что_впереди, ошибка))) {
            if (ошибка.isEmpty()) ошибка = QStringLiteral("Screen.Control, Screen or indicator after \"=\"");
            return false;
        }
        // The answer is kept as text because Впереди_в_точке compares names as text; the target
        // parsed above serves only to check its form. The word none passes as a screen name and
        // matches what that method reports when nothing is found.
        к.значение = Текстом(ответ);
        return true;
    }
    if (что == QLatin1String("front") || что == QLatin1String("focus")) {
        к.проверка = что == QLatin1String("front") ? Проверка::Передний : Проверка::Фокус;
        if (!одно_после_равно()) return false;
        // None has to be bare. It is handled before the target is parsed, otherwise it would be
        // taken for the name of a screen.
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
    if (что == QLatin1String("list")) {
        к.проверка = Проверка::Перечень;
        // With = the list must match in full and in order; with `contains` the named controls may
        // stand anywhere in it.
        if (Слово_есть(слова, 1, "contains")) к.сравнение = Сравнение::Содержит;
        else if (!Есть_равно(слова, 1, ошибка)) {
            ошибка = QStringLiteral("\"=\" or \"contains\" expected");
            return false;
        }
        for (size_t i = 2; i < слова.size(); ++i) {
            Цель ц;
            if (слова[i].в_кавычках || !Разобрать_цель(слова[i].текст, ц, ошибка) || ц.элемент.isEmpty()) {
                if (ошибка.isEmpty()) ошибка = QStringLiteral("%1 is not Screen.Control").arg(слова[i].текст);
                return false;
            }
            // Rewritten through Запись so that the spelling is the one Доступные produces:
            // Screen.Control(03) is stored as Screen.Control(3). Without it such a line could
            // never match.
            к.тексты << ц.Запись();
        }
        // An empty list after `contains` would be satisfied by anything. After = it is allowed and
        // means that nothing can be clicked.
        if (к.сравнение == Сравнение::Содержит && к.тексты.isEmpty()) {
            ошибка = QStringLiteral("at least one control after \"contains\"");
            return false;
        }
        return true;
    }
    if (что == QLatin1String("cues")) {
        if (Слово_есть(слова, 1, "ends")) {
            к.проверка = Проверка::Звуки_в_конце;
            if (!Тексты(слова, 2, к.тексты, ошибка)) return false;
            // The same reason as for `list contains`: an empty ending matches every sequence of
            // cues.
            if (к.тексты.isEmpty()) {
                ошибка = QStringLiteral("at least one cue after \"ends\"");
                return false;
            }
            return true;
        }
        к.проверка = Проверка::Звуки;
        return Есть_равно(слова, 1, ошибка) && Тексты(слова, 2, к.тексты, ошибка);
    }
    // The log and the printer share one grammar for count, contains and =; `bytes` exists for the
    // log alone. Each branch sets its own check, and the running side needs no further look at the
    // words.
    if (что == QLatin1String("log") || что == QLatin1String("printed")) {
        const bool журнал = что == QLatin1String("log");
        if (Слово_есть(слова, 1, "count")) {
            к.проверка = журнал ? Проверка::Журнал_число : Проверка::Печать_число;
            if (!Есть_равно(слова, 2, ошибка)) return false;
            if (слова.size() != 4 || !Разобрать_значение(слова[3], Тип_значения::Число, к.значение, ошибка)) {
                if (ошибка.isEmpty()) ошибка = QStringLiteral("one number after \"=\" expected");
                return false;
            }
            return true;
        }
        if (журнал && Слово_есть(слова, 1, "bytes")) {
            к.проверка = Проверка::Журнал_байты;
            if (!Есть_равно(слова, 2, ошибка)) return false;
            if (слова.size() != 4 || !слова[3].в_кавычках) {
                ошибка = QStringLiteral("one hex text in double quotes after \"=\" expected");
                return false;
            }
            QByteArray байты;
            if (!Байты_из_hex(слова[3], байты, ошибка)) return false;
            // Stored as lower-case hex without blanks, the form QByteArray::toHex gives when the
            // file is read later: "0D 0A" is kept as "0d0a". The running side can then compare two
            // strings.
            к.значение = Текстом(QString::fromLatin1(байты.toHex()));
            return true;
        }
        к.проверка = журнал ? Проверка::Журнал : Проверка::Печать;
        if (Слово_есть(слова, 1, "contains")) {
            // Some line holds the text.
            к.сравнение = Сравнение::Содержит;
            if (слова.size() != 3) {
                ошибка = QStringLiteral("one text after \"contains\" expected");
                return false;
            }
            return Разобрать_значение(слова[2], Тип_значения::Текст, к.значение, ошибка);
        }
        return Есть_равно(слова, 1, ошибка) && Тексты(слова, 2, к.тексты, ошибка);
    }
    if (что == QLatin1String("message")) {
        к.проверка = Проверка::Сообщение;
        // All three tests together pick out exactly `message = none`. With quotes, "none" is an
        // ordinary message text and is handled by the general comparison below.
        if (Слово_есть(слова, 2, "none") && слова.size() == 3 && Слово_есть(слова, 1, "=")) {
            к.нет = true;
            return true;
        }
        return Сравнение_и_значение(слова, 1, Тип_значения::Текст, к, ошибка);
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
        // The prefix state. is six characters long. The lookup in the following line cannot give
        // null, because this call has just found the name in the same table.
        if (!Разобрать_переменную(что.mid(6), к, ошибка)) return false;
        return Сравнение_и_значение(слова, 1, Найти_переменную(к.свойство)->тип, к, ошибка);
    }

    // Screen.prop or Screen.Control.prop
    const qsizetype точка = что.lastIndexOf(u'.');
    // The last dot parts the property from its owner: Screen.Control(2).left splits into
    // Screen.Control(2) and left. A dot at place 0 would leave an owner without a name, so it is
    // refused together with the words that have none.
    if (точка <= 0) {
        ошибка = QStringLiteral("%1: expect Screen.prop, Screen.Control.prop, front, front at, focus, state.Name, "
                                "cues, log, printed, message, ended, layout or list").arg(что);
        return false;
    }
    к.свойство = что.mid(точка + 1);
    if (!Разобрать_цель(что.left(точка), к.цель, ошибка)) return false;
    // Stays empty when no table knows the property, which is then an error of the file. The type
    // found here governs how the value is read.
    std::optional<Тип_значения> тип;
    if (к.цель.элемент.isEmpty()) {
        к.проверка = Проверка::Свойство_экрана;
        if (const auto* с = формы::Найти_свойство_экрана(к.свойство)) тип = с->тип;
        // Looked up last and so taken in preference when both tables know the name.
        // Свойство_экрана asks the task table first at run time, which gives the same choice; the
        // two have to stay in step, or the value would be compared with one of another type.
        if (const Свойство_задания* с = Найти_свойство_задания(к.свойство)) тип = с->тип;
        if (!тип) {
            ошибка = QStringLiteral("no screen property %1 (there are %2 and, on a demo task, variant place wrong "
                                    "atonce expected)")
                         .arg(к.свойство, Перечень(формы::Свойства_экранов()));
            return false;
        }
    } else {
        к.проверка = Проверка::Свойство_элемента;
        if (const auto* с = формы::Найти_свойство_элемента(к.свойство)) тип = с->тип;
        if (!тип) {
            ошибка = QStringLiteral("no control property %1 (there are %2)").arg(к.свойство, Перечень(формы::Свойства_элементов()));
            return false;
        }
    }
    return Сравнение_и_значение(слова, 1, *тип, к, ошибка);
}

// The command word itself counts as one, so a size of 1 means that nothing follows it.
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

// The actions that `refused` and `ignored` may stand before. Set-ups and expectations are left
// out: they are the scenario's doing, not the pupil's.
bool Действие_ученика(Действие д) {
    return д == Действие::Щелчок || д == Действие::Движение || д == Действие::Набор || д == Действие::Клавиша;
}

// One line into a command; `начато` says whether `start` came before it.
bool Разобрать_команду(const std::vector<Слово>& слова, bool начато, Команда& к, QString& ошибка) {
    // The prefixes repeat, refused and ignored call this function again on the words after them.
    // The innermost command fills in the action, and each prefix then adds its count or its
    // expected outcome to the same command.
    if (слова.empty() || слова[0].в_кавычках) {
        ошибка = QStringLiteral("a line starts with a command, not a text");
        return false;
    }
    const QString глагол = слова[0].текст;
    const std::vector<Слово> остаток(слова.begin() + 1, слова.end());
    // Keeps the pupil from acting on a program that does not run yet. Set-ups such as seed, log or
    // state do not ask for it and may come before `start`.
    auto нужен_старт = [&]() {
        if (начато) return true;
        ошибка = QStringLiteral("a pupil's action before `start`");
        return false;
    };

    // `repeat 3 click Screen.Control` is parsed as the click from word 2 on, and then gets a count
    // of 3. The upper bound is part of the rule, so a mistyped count is refused here.
    if (глагол == QLatin1String("repeat")) {
        int n = 0;
        if (слова.size() < 3 || слова[1].в_кавычках || !Целое(слова[1].текст, n) || n < 1 || n > 1000000) {
            ошибка = QStringLiteral("repeat N <command>, N from 1 to 1000000");
            return false;
        }
        // A command has a single count, so a repeat inside a repeat would lose one of the two.
        // `start` may come once, and the display is applied before the commands run.
        if (Слово_есть(слова, 2, "repeat") || Слово_есть(слова, 2, "start") || Слово_есть(слова, 2, "display")) {
            ошибка = QStringLiteral("repeat takes an action, a set-up or an expectation, not %1").arg(слова[2].текст);
            return false;
        }
        if (!Разобрать_команду(std::vector<Слово>(слова.begin() + 2, слова.end()), начато, к, ошибка)) return false;
        к.повторов = n;
        return true;
    }
    if (глагол == QLatin1String("refused") || глагол == QLatin1String("ignored")) {
        if (!Разобрать_команду(остаток, начато, к, ошибка)) return false;
        // The prefix demands an action that carries neither a count nor an outcome yet. `refused
        // repeat 3 click Screen.Control` is an error, while `repeat 3 refused click
        // Screen.Control` is right and wants each of the three clicks to be refused. A second
        // outcome prefix is turned down in the same way.
        if (!Действие_ученика(к.действие) || к.повторов != 1 || к.исход != Исход_действия::Сделано) {
            ошибка = QStringLiteral("%1 takes a pupil's action: click, move, type or key").arg(глагол);
            return false;
        }
        к.исход = глагол == QLatin1String("refused") ? Исход_действия::Отказано : Исход_действия::Без_следа;
        return true;
    }
    if (глагол == QLatin1String("display")) {
        к.действие = Действие::Дисплей;
        if (начато) {
            ошибка = QStringLiteral("the display is chosen before `start`");
            return false;
        }
        // Both numbers are parsed straight into the command before the bounds are tested. They
        // take effect in Разобрать, which copies them to the scenario so that the run can be built
        // with that size.
        if (слова.size() != 3 || !Целое(слова[1].текст, к.ширина) || !Целое(слова[2].текст, к.высота) ||
            к.ширина < 100 || к.высота < 100 || к.ширина > 10000 || к.высота > 10000) {
            ошибка = QStringLiteral("takes a width and a height in pixels: display 1024 768");
            return false;
        }
        return true;
    }
    if (глагол == QLatin1String("seed")) {
        к.действие = Действие::Зерно;
        bool ok = false;
        // toUInt refuses a sign and a value beyond 32 bits. A wrong number of words leaves ok
        // false and ends in the same message.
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
        // A number of 1 or more is refused, as a random source of this kind gives values from 0 up
        // to but not including 1. The numbers are added to the command's own list, which is one
        // reason why a command has to arrive fresh.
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
            // The day comes before the month: 21.12.2026 is the 21st of December. A date that does
            // not exist gives an invalid QDate, which makes the whole moment invalid.
            const QDate д = QDate::fromString(слова[1].текст, QStringLiteral("dd.MM.yyyy"));
            QTime в = QTime::fromString(слова[2].текст, QStringLiteral("HH:mm:ss"));
            // The second form takes an hour of one digit, as in 9:05:00.
            if (!в.isValid()) в = QTime::fromString(слова[2].текст, QStringLiteral("H:mm:ss"));
            к.момент = QDateTime(д, в);
        }
        // A wrong number of words leaves the moment as it was, unset, so this one test covers a
        // missing word, a wrong date and a wrong time.
        if (!к.момент.isValid()) {
            ошибка = QStringLiteral("takes a date and a time: clock 21.12.2026 10:15:00");
            return false;
        }
        return true;
    }
    if (глагол == QLatin1String("log")) {
        if (слова.size() == 2 && Слово_есть(слова, 1, "fail")) {
            к.действие = Действие::Журнал_отказ;
            return true;
        }
        if (слова.size() == 2 && Слово_есть(слова, 1, "ok")) {
            к.действие = Действие::Журнал_норма;
            return true;
        }
        // A bad number is not answered at once but drops through to the message that lists the
        // forms. The action is already set by then; that does no harm, since a command whose
        // parsing failed is not used. `log full 0` is allowed and takes not a single byte more.
        if (слова.size() == 3 && Слово_есть(слова, 1, "full") && !слова[2].в_кавычках) {
            к.действие = Действие::Журнал_полон;
            bool ok = false;
            к.байтов = слова[2].текст.toLongLong(&ok);
            if (ok && к.байтов >= 0) return true;
        }
        if (слова.size() == 3 && Слово_есть(слова, 1, "holds") && слова[2].в_кавычках) {
            к.действие = Действие::Журнал_содержит;
            return Байты_из_hex(слова[2], к.байты, ошибка);
        }
        ошибка = QStringLiteral("log fail | log full N | log ok | log holds \"hex\"");
        return false;
    }
    if (глагол == QLatin1String("printer") || глагол == QLatin1String("pdf")) {
        // The two verbs set one and the same switch of the run's printer, so a later `printer ok`
        // also ends a `pdf fail`. This is why pdf has no `ok` of its own.
        const bool принтер = глагол == QLatin1String("printer");
        if (слова.size() == 2 && Слово_есть(слова, 1, "fail")) {
            к.действие = принтер ? Действие::Принтер_отказ : Действие::PDF_отказ;
            return true;
        }
        if (принтер && слова.size() == 2 && Слово_есть(слова, 1, "ok")) {
            к.действие = Действие::Принтер_норма;
            return true;
        }
        ошибка = принтер ? QStringLiteral("printer fail | printer ok") : QStringLiteral("pdf fail");
        return false;
    }
    if (глагол == QLatin1String("state")) {
        к.действие = Действие::Задать_состояние;
        if (слова.size() != 4 || слова[1].в_кавычках) {
            ошибка = QStringLiteral("state Name = value, state Name[i] = value");
            return false;
        }
        if (!Разобрать_переменную(слова[1].текст, к, ошибка)) return false;
        const Переменная* п = Найти_переменную(к.свойство);
        // An empty setter marks a value that the program derives from its own screen. Setting it
        // behind the screen's back would leave the two disagreeing.
        if (!п->задать) {
            ошибка = QStringLiteral("%1 follows the surname box: type it there").arg(к.свойство);
            return false;
        }
        if (!Есть_равно(слова, 2, ошибка) || !Разобрать_значение(слова[3], п->тип, к.значение, ошибка)) return false;
        // The counts are stored in 16 bits, and converting a double outside that range to int16_t
        // is undefined in C++. A value such as 2.5 or 40000 is therefore stopped here, with its
        // line. Доля_верных is a fraction kept as a float and is let through.
        if (п->тип == Тип_значения::Число && к.свойство != QStringLiteral("Доля_верных") &&
            (к.значение.число != std::floor(к.значение.число) || к.значение.число < INT16_MIN ||
             к.значение.число > INT16_MAX)) {
            ошибка = QStringLiteral("%1 is a whole number -32768 to 32767").arg(к.свойство);
            return false;
        }
        return true;
    }
    if (глагол == QLatin1String("clipboard")) {
        к.действие = Действие::Буфер;
        if (слова.size() != 2 || !слова[1].в_кавычках) {
            ошибка = QStringLiteral("takes one text in double quotes");
            return false;
        }
        к.текст_аргумент = слова[1].текст;
        return true;
    }
    // The caller learns of the start from the action and passes `начато` as true for the lines
    // that follow, which makes a second `start` an error.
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
        // The order of the checks decides which message wins: first that the program runs, then
        // the number of words, then the form of the target.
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
        if (слова.size() != 2 || слова[1].в_кавычках) {
            ошибка = QStringLiteral("takes one of %1").arg(Имена_клавиш());
            return false;
        }
        // The events are worked out while the file is read, so an unknown key name is an error of
        // the file and not a failure of the run.
        return Разобрать_клавиши(слова[1].текст, к.клавиши, ошибка);
    }
    if (глагол == QLatin1String("layout")) {
        к.действие = Действие::Раскладка;
        if (слова.size() == 2 && (Слово_есть(слова, 1, "RU") || Слово_есть(слова, 1, "EN"))) {
            к.русская = слова[1].текст == QLatin1String("RU");
            return true;
        }
        ошибка = QStringLiteral("layout RU | layout EN");
        return false;
    }
    if (глагол == QLatin1String("clear")) {
        if (слова.size() == 2 && Слово_есть(слова, 1, "cues")) {
            к.действие = Действие::Очистить_звуки;
            return true;
        }
        if (слова.size() == 2 && Слово_есть(слова, 1, "message")) {
            к.действие = Действие::Очистить_сообщение;
            return true;
        }
        ошибка = QStringLiteral("clear cues | clear message");
        return false;
    }
    if (глагол == QLatin1String("screenshot")) {
        к.действие = Действие::Снимок;
        // The path may be written bare or in quotes; one with a blank in it needs the quotes to
        // stay a single word.
        if (слова.size() != 2 || слова[1].текст.isEmpty()) {
            ошибка = QStringLiteral("takes one file path");
            return false;
        }
        к.текст_аргумент = слова[1].текст;
        return true;
    }
    if (глагол == QLatin1String("list")) {
        к.действие = Действие::Перечень;
        return нужен_старт() && Нет_аргументов(слова, ошибка);
    }
    if (глагол == QLatin1String("expect")) return Разобрать_ожидание(остаток, к, ошибка);

    ошибка = QStringLiteral("unknown command %1").arg(глагол);
    return false;
}

}  // namespace

bool Разобрать_строку(const QString& строка, bool начато, Команда& к, QString& ошибка) {
    // Kept as it was written, for the message that names a failed command. The command must come
    // in fresh: the parser appends to its lists of numbers and texts without emptying them. The
    // caller supplies `начато`, because one line cannot tell whether the program was started
    // before it.
    к.текст = строка.trimmed();
    std::vector<Слово> слова;
    if (!Разбить_на_слова(строка, слова, ошибка)) return false;
    return Разобрать_команду(слова, начато, к, ошибка);
}

namespace {

// A line of the file that says something: its number and its text without the line end.
struct Строка_файла {
    int номер;
    QString текст;
};

// The first word of a line, as written.
QString Первое_слово(const QString& строка) {
    // Looks at the raw text without regard to quotes, which is enough to tell table, rows and end
    // from other lines. The pattern is static, so it is built once and not for each line.
    static const QRegularExpression пробел(QStringLiteral("[ \\t]"));
    return строка.trimmed().section(пробел, 0, 0);
}

// A table (`table NAME …`, its block, `rows`, one row of words a line, `end`) unrolled: the block's
// lines once per row, each {NAME} the row's word as written (a text in its quotes), numbered by
// the row's line. Returns false with the line and the reason for a malformed table.
bool Развернуть_таблицу(const std::vector<Строка_файла>& строки, size_t& i, std::vector<Строка_файла>& вывод,
                        int& строка_ошибки, QString& ошибка) {
    // On entry i stands on the `table` line. After success it stands on the matching `end`, and
    // the caller's own ++i steps past it. With the columns A B, the block line `click {A}.{B}` and
    // the row `x y`, one line `click x.y` is added, numbered like the row, so a failure points at
    // the data that caused it.
    const Строка_файла& заголовок = строки[i];
    строка_ошибки = заголовок.номер;
    std::vector<Слово> имена;
    if (!Разбить_на_слова(заголовок.текст, имена, ошибка)) return false;
    // Drops the word `table` itself; what is left are the names of the columns, in the order in
    // which the words of a row are matched to them.
    имена.erase(имена.begin());
    if (имена.empty()) {
        ошибка = QStringLiteral("a table names its columns: table NAME …");
        return false;
    }
    for (const Слово& и : имена)
        if (и.в_кавычках || и.текст.contains(u'{') || и.текст.contains(u'}')) {
            ошибка = QStringLiteral("%1 is no column name").arg(и.в_кавычках ? В_кавычках(и.текст) : и.текст);
            return false;
        }
    std::vector<Строка_файла> блок;
    // The block runs up to `rows`. A `table` inside it is refused, so tables do not nest, and an
    // `end` here means that `rows` was forgotten.
    for (++i; i < строки.size() && Первое_слово(строки[i].текст) != QLatin1String("rows"); ++i) {
        if (Первое_слово(строки[i].текст) == QLatin1String("table") || Первое_слово(строки[i].текст) == QLatin1String("end")) {
            строка_ошибки = строки[i].номер;
            ошибка = QStringLiteral("a table's block ends with `rows` before its rows");
            return false;
        }
        блок.push_back(строки[i]);
    }
    // Reaching the end of the file is reported at the `table` line, which строка_ошибки still
    // names, because there is no better line to show.
    if (i == строки.size()) {
        ошибка = QStringLiteral("the table has no `rows`");
        return false;
    }
    if (блок.empty()) {
        строка_ошибки = строки[i].номер;
        ошибка = QStringLiteral("the table's block is empty");
        return false;
    }
    // Every placeholder of the block names a column.
    static const QRegularExpression местозаполнитель(QStringLiteral("\\{([^{}]*)\\}"));
    // Checked once for the block, before any row is read, so a misspelled column is reported at
    // the line of the block that holds it. Braces around a word are always taken for a column,
    // even inside a quoted text.
    for (const Строка_файла& с : блок)
        for (const auto& m : местозаполнитель.globalMatch(с.текст)) {
            const bool есть = std::any_of(имена.begin(), имена.end(), [&](const Слово& и) { return и.текст == m.captured(1); });
            if (!есть) {
                строка_ошибки = с.номер;
                ошибка = QStringLiteral("{%1} is no column of the table").arg(m.captured(1));
                return false;
            }
        }
    size_t рядов = 0;
    for (++i; i < строки.size() && Первое_слово(строки[i].текст) != QLatin1String("end"); ++i) {
        const Строка_файла& ряд = строки[i];
        std::vector<Слово> слова;
        строка_ошибки = ряд.номер;
        if (!Разбить_на_слова(ряд.текст, слова, ошибка)) return false;
        // One word for each column, no more and no fewer. A value with blanks in it counts as one
        // word when it stands in quotes.
        if (слова.size() != имена.size()) {
            ошибка = QStringLiteral("a row of this table has %1 words, one for each column").arg(имена.size());
            return false;
        }
        // The whole block is repeated for each row before the next row begins: two rows over a
        // block of three lines give six lines, in the order 1 2 3, 1 2 3.
        for (const Строка_файла& с : блок) {
            QString т = с.текст;
            // A quoted word goes in with its quotes and escapes written again, so the block names
            // the column without quotes: `type {T}` with the row "a b" becomes `type "a b"`. The
            // line is then parsed like one written by hand.
            for (size_t k = 0; k < имена.size(); ++k)
                т.replace(u'{' + имена[k].текст + u'}', слова[k].в_кавычках ? В_кавычках(слова[k].текст) : слова[k].текст);
            вывод.push_back({ряд.номер, т});
        }
        ++рядов;
    }
    if (i == строки.size()) {
        строка_ошибки = заголовок.номер;
        ошибка = QStringLiteral("the table has no `end`");
        return false;
    }
    if (рядов == 0) {
        строка_ошибки = строки[i].номер;
        ошибка = QStringLiteral("the table has no rows");
        return false;
    }
    return true;
}

}  // namespace

Разобранный_сценарий Разобрать(const QString& текст, const QString& имя_файла) {
    // The whole text is parsed before anything is played, and the first error ends the work. The
    // steps are: split into lines, drop the empty ones and the comments, unroll the tables, parse
    // each line into a command.
    Разобранный_сценарий сценарий;
    QString всё = текст;
    // A byte order mark would otherwise become part of the first word, and the first command would
    // be unknown.
    if (всё.startsWith(QChar(0xFEFF))) всё.remove(0, 1);
    const QStringList исходные = всё.split(u'\n');
    // Fills in the error fields and returns the scenario, for use as `return отказ(...)`. The
    // message has the form file:line: command: reason, like the one of a failed run.
    auto отказ = [&](int строка, const QString& что, const QString& ошибка) {
        сценарий.ошибка = true;
        сценарий.строка_ошибки = строка;
        сценарий.сообщение = QStringLiteral("%1:%2: %3: %4").arg(имя_файла).arg(строка).arg(что, ошибка);
        return сценарий;
    };
    std::vector<Строка_файла> значащие;
    for (qsizetype i = 0; i < исходные.size(); ++i) {
        QString строка = исходные[i];
        // Files with CR LF ends leave the CR on each line after the split at LF.
        if (строка.endsWith(u'\r')) строка.chop(1);
        const QString чистая = строка.trimmed();
        // A # begins a comment only as the first character that is not a blank. Later in a line it
        // belongs to the command.
        if (чистая.isEmpty() || чистая.startsWith(u'#')) continue;
        // Numbers count from 1 and include the lines that are dropped, so they agree with what an
        // editor shows.
        значащие.push_back({int(i + 1), строка});
    }
    // Tables are unrolled before the commands are read.
    std::vector<Строка_файла> строки;
    for (size_t i = 0; i < значащие.size(); ++i) {
        const QString первое = Первое_слово(значащие[i].текст.trimmed());
        // Inside a table these words are consumed by Развернуть_таблицу. Meeting one here means
        // that it has no `table` before it.
        if (первое == QLatin1String("rows") || первое == QLatin1String("end"))
            return отказ(значащие[i].номер, значащие[i].текст.trimmed(), QStringLiteral("`%1` outside a table").arg(первое));
        if (первое != QLatin1String("table")) {
            строки.push_back(значащие[i]);
            continue;
        }
        int строка_ошибки = 0;
        QString ошибка;
        // The call below moves i even when it fails, so the start is kept in order to find the
        // text of the offending line again by its number.
        const size_t начало = i;
        if (!Развернуть_таблицу(значащие, i, строки, строка_ошибки, ошибка)) {
            const auto где = std::find_if(значащие.begin() + qsizetype(начало), значащие.end(),
                                          [&](const Строка_файла& с) { return с.номер == строка_ошибки; });
            return отказ(строка_ошибки, где != значащие.end() ? где->текст.trimmed() : QString(), ошибка);
        }
    }
    // Carried from line to line: it turns true after the `start` command itself, so `start` is
    // still parsed with false.
    bool начато = false;
    for (const Строка_файла& с : строки) {
        Команда к;
        к.строка = с.номер;
        QString ошибка;
        if (!Разобрать_строку(с.текст, начато, к, ошибка)) return отказ(к.строка, с.текст.trimmed(), ошибка);
        if (к.действие == Действие::Дисплей) {
            // The size goes to the scenario and not to a step of the run, because the window is
            // made before the first command. With several `display` lines the last one counts.
            сценарий.ширина = к.ширина;
            сценарий.высота = к.высота;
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
    // Cuts the box by each parent in turn, since a parent clips its children. A widget 100 wide at
    // x = 80 in a frame 120 wide keeps 40. The result is empty when nothing is left. Other widgets
    // lying on top are not considered here; Точка deals with those.
    QRect r(w->mapTo(окно, QPoint(0, 0)), w->size());
    for (QWidget* p = w->parentWidget(); p && p != окно; p = p->parentWidget())
        r &= QRect(p->mapTo(окно, QPoint(0, 0)), p->size());
    return r & окно->rect();
}

// The same for a control, whether it has a widget or its container draws it.
QRect Видимая_часть(const Элемент& э, QWidget* окно) {
    // A control that its container draws has a rectangle in the container's coordinates, so that
    // is moved into window coordinates and cut by the visible part of the container.
    if (э.Виджет()) return Видимая_часть(э.Виджет(), окно);
    QWidget* к = э.Виджет_контейнера();
    return Видимая_часть(к, окно) & э.Прямоугольник().translated(к->mapTo(окно, QPoint(0, 0)));
}

// The centre first, then ever finer grids over the rectangle, down to `мельчайший` pixels.
template <class F>
std::optional<QPoint> Найти_точку(const QRect& r, F годна, int мельчайший = 1) {
    // An empty rectangle has no centre to test. The predicate is expensive, a look through the
    // widget tree, so the order goes from the most likely point to the least likely.
    if (r.isEmpty()) return std::nullopt;
    if (годна(r.center())) return r.center();
    const long long площадь = (long long)r.width() * r.height();
    for (int шаг : {16, 4, 1}) {
        // The steps are 16, 4 and 1 pixels, each grid beginning half a step inside, for 16 at 8,
        // 24 and 40. A step below `мельчайший` is not tried, and the pixel by pixel pass is left
        // out above 250000 pixels, for example beyond 500 by 500. An empty answer thus means that
        // no tested point would do.
        if (шаг < мельчайший || (шаг == 1 && площадь > 250000)) break;
        for (int y = r.top() + шаг / 2; y <= r.bottom(); y += шаг)
            for (int x = r.left() + шаг / 2; x <= r.right(); x += шаг)
                if (годна(QPoint(x, y))) return QPoint(x, y);
    }
    return std::nullopt;
}

// childAt gives the innermost widget, so a hit on a part inside the control counts as a hit on the
// control. A null found widget counts as a miss.
bool Внутри(QWidget* найден, QWidget* w) { return найден && (найден == w || w->isAncestorOf(найден)); }

// The widget a pupil sees in front at a window point: the topmost shown one whose box holds it,
// whether or not it takes the mouse.
QWidget* Видимый_сверху(QWidget* корень, QWidget* окно, QPoint точка, const std::function<bool(QWidget*)>& пропустить) {
    // Qt keeps children in stacking order with the topmost last, hence the walk from the back. The
    // first child whose box holds the point wins, and its own children are asked before it.
    const QObjectList& дети = корень->children();
    for (auto it = дети.rbegin(); it != дети.rend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        // Windows of their own and hidden widgets do not lie in front of anything here. A widget
        // that the caller skips is passed over with all that it contains, and the search goes on
        // with what lies beneath.
        if (!w || w->isWindow() || !w->isVisible() || пропустить(w)) continue;
        if (!QRect(w->mapTo(окно, QPoint(0, 0)), w->size()).contains(точка)) continue;
        QWidget* глубже = Видимый_сверху(w, окно, точка, пропустить);
        return глубже ? глубже : w;
    }
    return nullptr;
}

// A failing disk for the log and the PDF: the real file writer calls this instead of write(2).
struct Сбой_диска {
    enum class Вид { Нет, Сразу, После } вид = Вид::Нет;
    qint64 осталось = 0;   // `После`: bytes still taken
    // The errno the writer is shown; `log fail` sets another one than a full disk.
    int ошибка = ENOSPC;

    // Keeps the contract of write(2): the number of bytes taken, or -1 with errno set, so the
    // writer's own error handling is what gets tried.
    long Записать(int файл, const char* данные, size_t размер) {
        switch (вид) {
        case Вид::Нет: return long(::write(файл, данные, размер));
        case Вид::Сразу: errno = ошибка; return -1;
        // With 10 bytes left, a write of 64 takes 10 and reports 10, a short write; the next call
        // finds nothing left and fails with errno. This leaves a torn line in the file, as a disk
        // that fills up does.
        case Вид::После: {
            if (осталось <= 0) {
                errno = ошибка;
                return -1;
            }
            const long взято = long(::write(файл, данные, size_t(std::min<qint64>(осталось, qint64(размер)))));
            // Only what really went to the file is taken off, so an error of the real write does
            // not use up the allowance.
            if (взято > 0) осталось -= взято;
            return взято;
        }
        }
        return -1;
    }
};

// The run's result log: the real file writer on the run's own file, counting what it is asked.
class Журнал_прогона : public Приёмник_журнала {
public:
    // The failure state is held by reference: `log fail` and `log ok` work on the next write
    // without a new log object. For the same reason that state has to live longer than this
    // object.
    Журнал_прогона(const QString& путь, Сбой_диска& сбой)
        : файл_(Создать_журнал_в_файле(
              путь, [&сбой](int ф, const char* д, size_t n) { return сбой.Записать(ф, д, n); },
              QStringLiteral("Ортивел.doc"))) {}
    QString Дописать(const QByteArray& строка) override {
        // Every request is counted, failed ones too; an answer that is not empty is the writer's
        // reason and counts as a failure as well. Requests minus failures is the number of lines
        // accepted.
        ++записей;
        QString отказ = файл_->Дописать(строка);
        if (!отказ.isEmpty()) ++отказов;
        return отказ;
    }
    QString Путь() const override { return файл_->Путь(); }
    int записей = 0, отказов = 0;

private:
    std::unique_ptr<Приёмник_журнала> файл_;
};

// The run's printer: records the pages; `printer fail` makes the printer refuse, `pdf fail`
// stands for no printer and a disk that fills while the PDF fallback writes its file.
class Принтер_прогона : public Печатающее_устройство {
public:
    explicit Принтер_прогона(QString папка_pdf) : папка_pdf_(std::move(папка_pdf)) {}
    enum class Вид { Есть, Отказ, PDF_отказ } вид = Вид::Есть;

    // A page that was printed replaces the one before, so `expect printed` sees the last page,
    // while the counter covers the whole run. A refused print leaves both as they were.
    Итог_печати Напечатать(const QStringList& строки) override {
        switch (вид) {
        case Вид::Есть:
            напечатано = строки;
            ++страниц;
            return {true, {}};
        case Вид::Отказ:
            return {false, QStringLiteral("Не удалось напечатать результаты на принтере «Принтер».")};
        case Вид::PDF_отказ: {
            // The file takes its first bytes, then the disk is full.
            Сбой_диска сбой{Сбой_диска::Вид::После, 64, ENOSPC};
            // The real PDF writer is made for this one call and given 64 bytes of disk. The
            // failure state is a local held by reference, which works because the writer is used
            // and dropped within this statement.
            return Создать_печать_в_PDF(папка_pdf_, [&сбой](int ф, const char* д, size_t n) {
                       return сбой.Записать(ф, д, n);
                   })->Напечатать(строки);
        }
        }
        return {};
    }
    QStringList напечатано;
    int страниц = 0;

private:
    QString папка_pdf_;
};

// The lines of a log file; a last line without its CR LF is kept apart.
struct Строки_журнала {
    std::vector<QByteArray> строки;   // each with its CR LF
    QByteArray оборванная;            // bytes after the last CR LF
};
// The bytes "a\r\nb" give one whole line "a\r\n" and the torn rest "b". A file that is missing or
// cannot be opened gives no lines and no rest, the same as an empty log.
Строки_журнала Прочитать_журнал(const QString& путь) {
    Строки_журнала р;
    QFile файл(путь);
    if (!файл.open(QIODevice::ReadOnly)) return р;
    const QByteArray всё = файл.readAll();
    qsizetype начало = 0;
    // Each search starts after the last pair found, and the slice includes the two bytes of the
    // pair. A lone CR or a lone LF does not end a line.
    for (qsizetype i = всё.indexOf("\r\n"); i >= 0; i = всё.indexOf("\r\n", начало)) {
        р.строки.push_back(всё.mid(начало, i + 2 - начало));
        начало = i + 2;
    }
    р.оборванная = всё.mid(начало);
    return р;
}

}  // namespace

// Plays commands one at a time against one fresh program on a test stand. A command becomes real
// Qt events or a change of the stand's services, and an expectation reads the program, the log
// file, the printer and the last message. It works on the application's shared current instance,
// so its answers are about whichever program is current.
class Прогон_сценария {
public:
    Прогон_сценария(const Настройки& настройки, int ширина, int высота, const QString& имя_файла)
        : файл_(имя_файла), настройки_(настройки) {
        стенд::Параметры параметры;
        параметры.ширина = ширина;
        параметры.высота = высота;
        параметры.зарегистрировать = настройки_.зарегистрировать;
        стенд_ = std::make_unique<стенд::Стенд>(параметры);
        // Remembers the line being played when the program ends, so that a later action can say
        // where that happened. Both this callback and the next one capture this object.
        стенд_->при_завершении = [this] { строка_конца_ = текущая_строка_; };
        Приложение::Текущее().При_сообщении = [this](const QString& текст) { сообщение_ = текст; };

        // Without a given path the log lies in the run's own temporary folder and goes with it. A
        // given path lets several runs add to the same file, as the random pupil needs.
        путь_журнала_ = настройки_.путь_журнала.isEmpty() ? папка_.filePath(QStringLiteral("Ортивел.doc"))
                                                           : настройки_.путь_журнала;
        auto журнал = std::make_unique<Журнал_прогона>(путь_журнала_, сбой_журнала_);
        auto принтер = std::make_unique<Принтер_прогона>(папка_.filePath(QStringLiteral("pdf")));
        // The plain pointers are taken before ownership moves to the services. They serve to read
        // the counters and to switch the printer's behaviour, and must not be used once the
        // services let the objects go.
        журнал_ = журнал.get();
        принтер_ = принтер.get();
        Службы().журнал = std::move(журнал);
        Службы().принтер = std::move(принтер);
        стенд_->журнал = nullptr;
        стенд_->принтер = nullptr;
    }

    Исход Сделать(const Команда& к) {
        // Each repetition is a complete command with its own check of the outcome, and the first
        // failure ends the series. After success the result is an empty outcome.
        for (int i = 0; i < к.повторов; ++i) {
            текущая_строка_ = к.строка;
            Исход и;
            try {
                и = Один_раз(к);
                // Work that the program has posted to the event loop is done before the next
                // command looks at the screens. It stands inside the try, next to the action
                // itself.
                QCoreApplication::processEvents();
            } catch (const std::exception& e) {
                // An exception is marked as an error and not as a refusal, and it passes by the
                // code that turns a refusal into success. `refused` therefore cannot hide a
                // program that threw.
                и = {QStringLiteral("the program failed: %1").arg(QString::fromUtf8(e.what())), false};
            }
            if (!и.Удался()) {
                if (к.повторов > 1) и.причина = QStringLiteral("repetition %1 of %2: %3").arg(i + 1).arg(к.повторов).arg(и.причина);
                return и;
            }
        }
        return {};
    }

    // The controls of the front screen that a click would reach, in the screen's own order. The
    // checks are those of Щелчок itself, so the list and the clicks share one set of rules.
    QStringList Доступные() const {
        QStringList имена;
        Экран* передний = Приложение::Текущее().Передний();
        // With no screen in front, or after the end, there is nothing to click, and the list is
        // empty rather than an error.
        if (!передний || Приложение::Текущее().Завершено()) return имена;
        for (const auto& э : передний->Элементы()) {
            if (э->вид() == Вид::Линия) continue;
            const Цель ц{передний->Имя(), э->Name(), э->Index()};
            Экран* экран = nullptr;
            Элемент* элемент = nullptr;
            if (!Доступен_мыши(ц, экран, элемент, true).Удался()) continue;
            QPoint точка;
            QWidget* получатель = nullptr;
            // The search stops at a grid of 4 pixels, since it runs for each control of the
            // screen. Щелчок goes down to single pixels, so a control with a tiny uncovered spot
            // may be clickable and still be missing from this list.
            if (Точка(ц, *экран, элемент, true, точка, получатель, 4).Удался()) имена << ц.Запись();
        }
        return имена;
    }

    bool Начат() const { return начат_; }
    QString Путь_журнала() const { return путь_журнала_; }
    int Записей_журнала() const { return журнал_->записей; }
    int Отказов_журнала() const { return журнал_->отказов; }
    const QStringList& Вывод() const { return вывод_; }

private:
    // The second field separates two kinds of failure. True means that the pupil could not do it
    // in the program as it stands, as with a hidden or covered control; false means a wrong
    // scenario or a failed expectation. `refused` is satisfied by the first kind alone.
    static Исход Отказ(const QString& причина) { return {причина, true}; }
    static Исход Ошибка(const QString& причина) { return {причина, false}; }
    // An empty reason stands for success. The expectation methods and Снимок return plain strings
    // in that sense, and this turns them into an outcome.
    static Исход Из(const QString& причина) { return {причина, false}; }

    Исход Один_раз(const Команда& к) {
        if (к.исход == Исход_действия::Сделано) return Выполнить_действие(к);
        if (к.исход == Исход_действия::Отказано) {
            const Исход и = Выполнить_действие(к);
            // Here the result is turned round: a refusal is success, and an action that was made
            // is a failure. An error stays an error, so a misspelled control does not pass for a
            // refused one.
            if (и.отказ) return {};
            if (!и.Удался()) return и;
            return Ошибка(QStringLiteral("expected the pupil's action to be refused, but it was made"));
        }
        const auto до = Снимок_модели();
        const Исход и = Выполнить_действие(к);
        // `ignored` wants an action that really reached the program. A refused one fails it, since
        // nothing was tried.
        if (!и.Удался()) return {QStringLiteral("expected the action to be made and change nothing, but %1").arg(и.причина), false};
        // Changes that the program puts off to the event loop have to happen before the second
        // snapshot, or they would go unseen.
        QCoreApplication::processEvents();
        const auto после = Снимок_модели();
        if (до == после) return {};
        return Ошибка(QStringLiteral("expected nothing of the model to change, but ") + Разница(до, после));
    }

    // Set-ups change the stand and succeed unless a file cannot be written; the pupil's actions go
    // through the checks of what can be reached; expectations return the reason for a mismatch.
    // Names were checked when the file was read, so they are used here without further tests.
    Исход Выполнить_действие(const Команда& к) {
        switch (к.действие) {
        case Действие::Дисплей: return {};  // applied before anything ran
        case Действие::Зерно: стенд_->случай->Задать_зерно(к.зерно); return {};
        // The numbers join the end of the queue, so several `rnd` lines add up instead of
        // replacing each other.
        case Действие::Случай: for (double v : к.числа) стенд_->случай->очередь.push_back(v); return {};
        case Действие::Часы: стенд_->часы->момент = к.момент; return {};
        case Действие::Журнал_отказ: сбой_журнала_ = {Сбой_диска::Вид::Сразу, 0, EIO}; return {};
        case Действие::Журнал_норма: сбой_журнала_ = {}; return {};
        // The allowance counts bytes written from now on, whatever the size of the file already
        // is.
        case Действие::Журнал_полон: сбой_журнала_ = {Сбой_диска::Вид::После, к.байтов, ENOSPC}; return {};
        // The old content is replaced, not added to, and a write that comes out short is reported
        // as an error of the scenario.
        case Действие::Журнал_содержит: {
            // The file as an earlier program left it, on the real disk.
            QFile журнал(путь_журнала_);
            if (!журнал.open(QIODevice::WriteOnly | QIODevice::Truncate) || журнал.write(к.байты) != к.байты.size())
                return Ошибка(QStringLiteral("cannot write the log file %1").arg(путь_журнала_));
            return {};
        }
        case Действие::Принтер_отказ: принтер_->вид = Принтер_прогона::Вид::Отказ; return {};
        case Действие::PDF_отказ: принтер_->вид = Принтер_прогона::Вид::PDF_отказ; return {};
        case Действие::Принтер_норма: принтер_->вид = Принтер_прогона::Вид::Есть; return {};
        case Действие::Задать_состояние:
            // A single value has the index -1, which becomes 0 here; its setter ignores the
            // number. For an array the parser has made sure that the index is in range.
            Найти_переменную(к.свойство)->задать(std::max(0, к.индекс_состояния), к.значение);
            return {};
        case Действие::Буфер: QGuiApplication::clipboard()->setText(к.текст_аргумент); return {};
        case Действие::Старт: return Старт();
        case Действие::Щелчок: return Щелчок(к.цель);
        case Действие::Движение: return Движение(к.цель);
        case Действие::Набор: return Набор(к.текст_аргумент);
        case Действие::Клавиша: return Клавиши(к.клавиши);
        case Действие::Раскладка:
            // Having no keyboard to use after the end, the pupil is refused here as for a click or
            // a key.
            if (Исход и = Завершено_ли(); !и.Удался()) return и;
            Раскладка::Текущая().Задать(к.русская);
            return {};
        case Действие::Очистить_звуки: стенд_->звук->сыгранные.clear(); return {};
        case Действие::Очистить_сообщение: сообщение_.reset(); return {};
        case Действие::Снимок: return Из(Снимок(к.текст_аргумент));
        case Действие::Перечень: {
            const QString передний = Приложение::Текущее().Передний() ? Приложение::Текущее().Передний()->Имя()
                                                                      : QStringLiteral("none");
            // Output for the person who writes a scenario. It collects lines and does not fail,
            // even with no screen in front.
            вывод_ << QStringLiteral("%1:%2: list: %3: %4").arg(файл_).arg(к.строка).arg(передний, Доступные().join(u' '));
            return {};
        }
        case Действие::Ожидание: return Из(Ожидание(к));
        }
        return {};
    }

    // Success here means that the program still runs. Callers use it as a guard and pass the
    // outcome on unchanged when it has failed.
    Исход Завершено_ли() const {
        if (!Приложение::Текущее().Завершено()) return {};
        return Отказ(строка_конца_ > 0 ? QStringLiteral("the program has ended (at line %1)").arg(строка_конца_)
                                       : QStringLiteral("the program has ended"));
    }

    Исход Старт() {
        // The name comes from the settings and not from the scenario, so it is checked before the
        // stand is asked to show it.
        if (!Приложение::Текущее().Известен(настройки_.первый_экран))
            return Ошибка(QStringLiteral("no screen %1 is registered").arg(настройки_.первый_экран));
        // Set before the launch, so that the run counts as started even if showing the first
        // screen throws.
        начат_ = true;
        стенд_->Запустить(настройки_.первый_экран);
        return {};
    }

    // ---- Finding what the scenario names ----

    QString Найти_экран(const QString& имя, Экран*& экран) const {
        // Two different answers: a name the program does not know at all, and a known screen of
        // which there is no instance yet. Ожидание treats the second one apart for the property
        // `loaded`.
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
        // The screen's name and its dot are cut from the written target, so the message names the
        // control once and the screen once.
        QString r = QStringLiteral("no control %1 on screen %2").arg(ц.Запись().mid(ц.экран.size() + 1), экран.Имя());
        // The usual slip is a wrong use of the index, so the message looks for the other form.
        // Without an index it finds the first member of the array and shows its number as an
        // example; with one it checks whether a single control has that name.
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
        // The spelling must stay the one of Цель::Запись, because the results of the two are
        // compared as strings for focus, list and front at.
        QString r = э.Screen().Имя() + u'.' + э.Name();
        if (э.Index() >= 0) r += QStringLiteral("(%1)").arg(э.Index());
        return r;
    }

    // The scenario's name of a widget of the window: `Screen.Control`, `Screen`, `indicator`,
    // or empty for none of these.
    static QString Имя_виджета(QWidget* w) {
        Приложение& п = Приложение::Текущее();
        // Climbs from the widget towards the window until something with a name is met, so the
        // inner part of a control gives the name of that control, and the nearest owner wins.
        for (QWidget* x = w; x; x = x->parentWidget()) {
            if (x->objectName() == QStringLiteral("индикатор_раскладки")) return QStringLiteral("indicator");
            for (const QString& имя : п.Известные()) {
                Экран* э = п.Существующий(имя);
                if (!э) continue;
                if (э->Виджет() == x) return имя;
                for (const auto& эл : э->Элементы())
                    if (эл->Виджет() == x) return Имя_элемента(*эл);
            }
        }
        return {};
    }

    // What the pupil would hit at a window point, in the scenario's words.
    static QString Что_там(QPoint точка) {
        QWidget* окно = Приложение::Текущее().Окно();
        QWidget* w = окно->childAt(точка);
        if (w) {
            // A control drawn by its container has no widget that childAt could find. It is looked
            // for first; otherwise the name of the container would be reported in its place.
            Элемент* э = формы::Элемент_под_мышью(w, w->mapFrom(окно, точка));
            if (э && !э->Виджет()) return Имя_элемента(*э);
        }
        return Что_там(w);
    }
    static QString Что_там(QWidget* w) {
        if (!w) return QStringLiteral("nothing (no screen there)");
        const QString имя = Имя_виджета(w);
        if (имя == QLatin1String("indicator")) return QStringLiteral("the layout indicator");
        if (имя.isEmpty()) return QStringLiteral("a widget of the program window");
        return имя.contains(u'.') ? имя : QStringLiteral("screen %1").arg(имя);
    }

    // The checks a pupil's mouse action needs before it can reach a control.
    Исход Доступен_мыши(const Цель& ц, Экран*& экран, Элемент*& элемент, bool щелчок) const {
        // The order sorts the failures. A name that the program does not know is an error of the
        // scenario, while a screen that is known but not on view is a refusal. Screen and control
        // are handed back for Точка, which relies on these checks having passed.
        if (Исход и = Завершено_ли(); !и.Удался()) return и;
        if (!Приложение::Текущее().Известен(ц.экран)) return Ошибка(QStringLiteral("unknown screen %1").arg(ц.экран));
        экран = Приложение::Текущее().Существующий(ц.экран);
        if (!экран) return Отказ(QStringLiteral("screen %1 is not shown").arg(ц.экран));
        if (!экран->Виджет()->isVisible()) return Отказ(QStringLiteral("screen %1 is not shown").arg(ц.экран));
        элемент = nullptr;
        // Without a control the target is the bare area of the screen, and the checks end here
        // with the control left null.
        if (ц.элемент.isEmpty()) return {};
        if (QString п = Найти_элемент(*экран, ц, элемент); !п.isEmpty()) return Ошибка(п);
        if (!элемент->Visible()) return Отказ(QStringLiteral("%1 is hidden (visible = false)").arg(ц.Запись()));
        // Visible is a control's own setting, so a control inside a hidden frame can still say
        // true. The chain of parents has to be asked one by one.
        for (Элемент* р = элемент->Parent(); р; р = р->Parent())
            if (!р->Visible()) return Отказ(QStringLiteral("%1 is inside %2, which is hidden").arg(ц.Запись(), Имя_элемента(*р)));
        // Moves skip this part: the mouse may pass over a disabled control, but a click there is
        // refused.
        if (щелчок) {
            if (!элемент->Enabled()) return Отказ(QStringLiteral("%1 is disabled (enabled = false)").arg(ц.Запись()));
            for (Элемент* р = элемент->Parent(); р; р = р->Parent())
                if (!р->Enabled())
                    return Отказ(QStringLiteral("%1 is inside %2, which is disabled").arg(ц.Запись(), Имя_элемента(*р)));
        }
        // A control without a widget is on view when its container is. isVisible also takes the
        // parents into account, which catches what the settings above do not tell.
        QWidget* свой = элемент->Виджет() ? элемент->Виджет() : элемент->Виджет_контейнера();
        if (!свой || !свой->isVisible())
            return Отказ(QStringLiteral("%1 is not on the screen").arg(ц.Запись()));
        return {};
    }

    // A window point where the pupil reaches the control (or the bare screen), and the widget
    // that the mouse event then goes to.
    Исход Точка(const Цель& ц, Экран& экран, Элемент* элемент, bool щелчок, QPoint& точка, QWidget*& получатель,
                int мельчайший = 1) const {
        QWidget* окно = Приложение::Текущее().Окно();
        // For the bare screen the innermost widget at the point must be the screen itself. A point
        // over any child widget, a control or a frame, does not count.
        if (!элемент) {
            QWidget* w = экран.Виджет();
            const QRect r = Видимая_часть(w, окно);
            auto место = Найти_точку(r, [&](QPoint p) { return окно->childAt(p) == w; }, мельчайший);
            if (!место) {
                return Отказ(r.isEmpty() ? QStringLiteral("screen %1 lies outside the display").arg(ц.экран)
                                         : QStringLiteral("no bare point of screen %1 can be reached (at its centre: %2)")
                                               .arg(ц.экран, Что_там(r.center())));
            }
            точка = *место;
            получатель = w;
            return {};
        }
        if (!элемент->Виджет()) return Точка_без_окна(ц, *элемент, щелчок, точка, получатель, мельчайший);
        QWidget* w = элемент->Виджет();
        const QRect r = Видимая_часть(w, окно);
        if (r.isEmpty()) return Отказ(QStringLiteral("%1 lies outside its frame, its screen or the display").arg(ц.Запись()));
        // A control that lets mouse events through (a line, a disabled control) is still under
        // the mouse for a move; the move then reaches what lies beneath it.
        const bool сквозной = w->testAttribute(Qt::WA_TransparentForMouseEvents);
        if (сквозной && щелчок) return Отказ(QStringLiteral("%1 takes no clicks (mouse events go through it)").arg(ц.Запись()));
        // With the attribute set, childAt looks through the control and would never find it. It is
        // lifted just for the search and put back below. No return may come between the two, or
        // the control would stay altered in the program under test.
        if (сквозной) w->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        // A move over a frame goes to its own free area where it has one (a frame's MouseMove
        // resets what its controls' moves set), else onto whatever it holds.
        std::optional<QPoint> место;
        if (!щелчок && элемент->вид() == формы::Вид::Рамка)
            место = Найти_точку(r, [&](QPoint p) {
                return окно->childAt(p) == w && формы::Элемент_под_мышью(w, w->mapFrom(окно, p)) == элемент;
            }, мельчайший);
        if (!место) место = Найти_точку(r, [&](QPoint p) { return Внутри(окно->childAt(p), w); }, мельчайший);
        // Asked while the attribute is still lifted, so that the message describes the same view
        // of the window that the search had.
        const QString в_центре = Что_там(r.center());
        if (сквозной) w->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        if (!место)
            return Отказ(QStringLiteral("%1 is covered at every point (at its centre by %2)").arg(ц.Запись(), в_центре));
        точка = *место;
        // Asked again after the attribute is back, and so gives the widget that really gets the
        // event. For a control that lets the mouse through, that is what lies beneath it.
        получатель = окно->childAt(точка);
        if (!получатель) получатель = окно;
        return {};
    }

    // The same for a control its container draws: a point of its rectangle where it is the
    // front-most control drawn there that takes the mouse (for a move over a line or a disabled
    // control: where it is front-most among those and itself; the move then reaches what lies
    // beneath it).
    Исход Точка_без_окна(const Цель& ц, Элемент& элемент, bool щелчок, QPoint& точка, QWidget*& получатель,
                         int мельчайший) const {
        QWidget* окно = Приложение::Текущее().Окно();
        QWidget* к = элемент.Виджет_контейнера();
        const QRect r = Видимая_часть(элемент, окно);
        if (r.isEmpty()) return Отказ(QStringLiteral("%1 lies outside its frame, its screen or the display").arg(ц.Запись()));
        // There is no widget whose attribute could be asked, so the rule is worked out from the
        // control: lines and disabled controls let the mouse through.
        const bool сквозной = элемент.вид() == формы::Вид::Линия || !элемент.Enabled();
        if (сквозной && щелчок) return Отказ(QStringLiteral("%1 takes no clicks (mouse events go through it)").arg(ц.Запись()));
        const auto годна = [&](QPoint p) {
            // A real child widget lies above everything that the container draws. If childAt gives
            // another widget than the container, the drawn control is covered at this point.
            if (окно->childAt(p) != к) return false;
            const QPoint местная = к->mapFrom(окно, p);
            if (!сквозной) return формы::Элемент_под_мышью(к, местная) == &элемент;
            // The filter lets in the control itself and those that take the mouse. Another line or
            // a disabled control above it therefore does not count as a cover, while an enabled
            // one does.
            return формы::Нарисованный_в_точке(к, местная, [&](const Элемент& э) {
                       return &э == &элемент || (э.Enabled() && э.вид() != формы::Вид::Линия);
                   }) == &элемент;
        };
        const auto место = Найти_точку(r, годна, мельчайший);
        if (!место)
            return Отказ(QStringLiteral("%1 is covered at every point (at its centre by %2)").arg(ц.Запись(), Что_там(r.center())));
        точка = *место;
        получатель = окно->childAt(точка);
        return {};
    }

    // The first button is the one that changed, the second set is what is held afterwards: left
    // and left for a press, left and none for a release, none and none for a move. The point
    // arrives in window coordinates and is given to the event in local, window and screen form.
    // sendEvent is direct, so the program's handlers have run when it returns.
    static void Мышь(QWidget* получатель, QEvent::Type тип, QPoint точка, Qt::MouseButton кнопка, Qt::MouseButtons кнопки) {
        QWidget* окно = Приложение::Текущее().Окно();
        const QPointF местная = получатель->mapFrom(окно, точка);
        QMouseEvent e(тип, местная, QPointF(точка), QPointF(окно->mapToGlobal(точка)), кнопка, кнопки, Qt::NoModifier);
        QCoreApplication::sendEvent(получатель, &e);
    }

    // ---- Pupil's actions ----

    Исход Щелчок(const Цель& ц) {
        Экран* экран = nullptr;
        Элемент* элемент = nullptr;
        if (Исход и = Доступен_мыши(ц, экран, элемент, true); !и.Удался()) return и;
        QPoint точка;
        QWidget* получатель = nullptr;
        if (Исход и = Точка(ц, *экран, элемент, true, точка, получатель); !и.Удался()) return и;
        // The press may close the screen and delete the widget. QPointer turns null in that case
        // and the release is left out instead of being sent to a dead object.
        QPointer<QWidget> цель(получатель);
        Мышь(получатель, QEvent::MouseButtonPress, точка, Qt::LeftButton, Qt::LeftButton);
        // The release goes to the widget that took the press, as under a real mouse grab.
        if (цель) Мышь(цель, QEvent::MouseButtonRelease, точка, Qt::LeftButton, Qt::NoButton);
        return {};
    }

    Исход Движение(const Цель& ц) {
        // The same path as a click but with the flag false: disabled controls are allowed, and a
        // control that lets the mouse through is still a valid target. A single move event is sent
        // with no button held.
        Экран* экран = nullptr;
        Элемент* элемент = nullptr;
        if (Исход и = Доступен_мыши(ц, экран, элемент, false); !и.Удался()) return и;
        QPoint точка;
        QWidget* получатель = nullptr;
        if (Исход и = Точка(ц, *экран, элемент, false, точка, получатель); !и.Удался()) return и;
        Мышь(получатель, QEvent::MouseMove, точка, Qt::NoButton, Qt::NoButton);
        return {};
    }

    // One key event to what holds the focus on the front screen at that moment.
    Исход Клавиша(QEvent::Type тип, int клавиша, Qt::KeyboardModifiers модификаторы, const QString& текст) {
        // The front screen and its focus are looked up for each event. When a press brings another
        // screen to the front, the release goes to that one.
        Экран* передний = Приложение::Текущее().Передний();
        if (!передний) return Отказ(QStringLiteral("no screen is in front"));
        QKeyEvent событие(тип, клавиша, модификаторы, текст);
        QCoreApplication::sendEvent(передний->Виджет_для_клавиш(), &событие);
        return {};
    }

    Исход Клавиши(const std::vector<Событие_клавиши>& события) {
        if (Исход и = Завершено_ли(); !и.Удался()) return и;
        // The check stands inside the loop because an earlier event of the chord may end the
        // program. That counts as success, since the key did its work, while a chord begun after
        // the end is refused above.
        for (const Событие_клавиши& с : события) {
            // Once the program has ended, the keys still held go nowhere.
            if (Приложение::Текущее().Завершено()) return {};
            if (Исход и = Клавиша(с.отпускание ? QEvent::KeyRelease : QEvent::KeyPress, с.клавиша,
                                  Qt::KeyboardModifiers(с.модификаторы), с.текст);
                !и.Удался())
                return и;
        }
        return {};
    }

    // The key event a character comes with: the key the keyboard reports for it, with Shift for
    // capitals and the signs typed with Shift on the US layout. A character beyond the basic
    // plane comes whole in one event, with no key of its own.
    static void Клавиша_знака(const QString& знак, int& клавиша, Qt::KeyboardModifiers& модификаторы, QString& текст) {
        модификаторы = Qt::NoModifier;
        текст = знак;
        // The text must hold at least one character. Набор passes one or two, two being a
        // surrogate pair.
        const QChar c = знак[0];
        if (знак.size() > 1) {
            клавиша = Qt::Key_unknown;
        } else if (c == u'\r' || c == u'\n') {
            // A line feed is typed as Enter, and the event carries a CR as the key itself would.
            клавиша = Qt::Key_Return;
            текст = QStringLiteral("\r");
        } else if (c == u'\t') {
            клавиша = Qt::Key_Tab;
        } else if (c == u'\b') {
            клавиша = Qt::Key_Backspace;
        } else if (c == u' ') {
            клавиша = Qt::Key_Space;
        } else if (c.isLetter()) {
            // The key is the code of the capital in any script: a small ф has the key 0x0424,
            // without Shift, and its capital has the same key with Shift. The text stays as it was
            // written.
            клавиша = c.toUpper().unicode();
            if (c.isUpper()) модификаторы = Qt::ShiftModifier;
        } else {
            клавиша = c.unicode();
            if (QStringView(u"~!@#$%^&*()_+{}|:\"<>?").contains(c)) модификаторы = Qt::ShiftModifier;
        }
    }

    Исход Набор(const QString& текст) {
        for (qsizetype i = 0; i < текст.size();) {
            // Asked before each character, because a typed character may end the program. The rest
            // of the text then cannot be typed, and the reason tells how far it got; the numbers
            // count UTF-16 units, so a pair counts as two.
            if (Исход и = Завершено_ли(); !и.Удался()) {
                if (i > 0) и.причина = QStringLiteral("%1, after %2 of %3 characters").arg(и.причина).arg(i).arg(текст.size());
                return и;
            }
            // A high surrogate followed by a low one is taken as one character of length 2. A lone
            // half goes through as a character of its own.
            const qsizetype длина = текст[i].isHighSurrogate() && i + 1 < текст.size() && текст[i + 1].isLowSurrogate() ? 2 : 1;
            int клавиша = 0;
            Qt::KeyboardModifiers модификаторы;
            QString знак;
            Клавиша_знака(текст.mid(i, длина), клавиша, модификаторы, знак);
            if (Исход и = Клавиша(QEvent::KeyPress, клавиша, модификаторы, знак); !и.Удался()) return и;
            // When the press has ended the program, the release is left out and the loop decides:
            // with text left over it is a refusal, with none it is success.
            if (!Приложение::Текущее().Завершено())
                if (Исход и = Клавиша(QEvent::KeyRelease, клавиша, модификаторы, знак); !и.Удался()) return и;
            QCoreApplication::processEvents();
            i += длина;
        }
        return {};
    }

    QString Снимок(const QString& путь) {
        // A relative path is placed in the folder from the settings, or else in scenario-shots
        // beside the program. An absolute path is used as it is. Missing folders are made first,
        // because save does not create them.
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

    // ---- The model as `ignored` compares it ----

    using Снимок_модели_t = std::vector<std::pair<QString, QString>>;

    // A flat list of names with their values in written form, taken before and after an action.
    // What is not added here can change without `ignored` noticing, so new parts of the model have
    // to be entered. Each name has to be unique, since Разница keys a map by it.
    Снимок_модели_t Снимок_модели() const {
        Снимок_модели_t с;
        auto добавить = [&](const QString& имя, const QString& значение) { с.emplace_back(имя, значение); };
        for (const Переменная& в : Переменные()) {
            const QString имя = QString::fromUtf8(в.имя);
            if (имя == QStringLiteral("Символ")) continue;   // the key handler's scratch value
            // A size of 0 marks a single value, for which the loop below does nothing. For an
            // array the loop adds one entry for each element, such as state.Name[3].
            if (в.размер == 0) добавить(QStringLiteral("state.") + имя, в.прочитать(0).Запись());
            for (int i = 0; i < в.размер; ++i)
                добавить(QStringLiteral("state.%1[%2]").arg(имя).arg(i), в.прочитать(i).Запись());
        }
        Приложение& п = Приложение::Текущее();
        QStringList стопка;
        for (Экран* э : п.Стопка()) стопка << э->Имя();
        добавить(QStringLiteral("screens shown"), стопка.join(u' '));
        Экран* передний = п.Передний();
        добавить(QStringLiteral("focus"), передний && передний->Фокус() ? Имя_элемента(*передний->Фокус()) : QStringLiteral("none"));
        добавить(QStringLiteral("ended"), п.Завершено() ? QStringLiteral("true") : QStringLiteral("false"));
        добавить(QStringLiteral("layout"), Раскладка::Текущая().Русская() ? QStringLiteral("RU") : QStringLiteral("EN"));
        // The quotes keep a message with the text none apart from no message at all.
        добавить(QStringLiteral("message"), сообщение_ ? В_кавычках(*сообщение_) : QStringLiteral("none"));
        QStringList звуки;
        for (const QString& з : стенд_->звук->сыгранные) звуки << В_кавычках(з);
        добавить(QStringLiteral("cues"), звуки.join(u' '));
        QFile журнал(путь_журнала_);
        // The whole file goes in as hex, so any changed byte shows, a torn last line included. A
        // missing file and an empty one look the same here.
        добавить(QStringLiteral("log"), журнал.open(QIODevice::ReadOnly) ? QString::fromLatin1(журнал.readAll().toHex()) : QString());
        добавить(QStringLiteral("printed"), QString::number(принтер_->страниц));
        for (const QString& имя : п.Известные()) {
            Экран* э = п.Существующий(имя);
            // Only screens that exist are described. If the action brings one into being, all its
            // entries turn up as new.
            if (!э) continue;
            добавить(имя + QStringLiteral(".loaded"), э->Загружен() ? QStringLiteral("true") : QStringLiteral("false"));
            for (const auto& с_ : формы::Свойства_экранов())
                if (QLatin1String(с_.имя) != QLatin1String("loaded"))
                    добавить(имя + u'.' + QLatin1String(с_.имя), Значение(с_.прочитать(*э)).Запись());
            // The task properties are added only where the screen has a task; elsewhere they would
            // be mere empty values.
            if (шаблоны::Ход_экрана(*э))
                for (const auto& с_ : свойства_задания)
                    добавить(имя + u'.' + QLatin1String(с_.имя), Свойство_экрана(*э, QLatin1String(с_.имя)).Запись());
            for (const auto& эл : э->Элементы())
                for (const auto& с_ : формы::Свойства_элементов())
                    if (QLatin1String(с_.имя) != QLatin1String("text"))
                        добавить(Имя_элемента(*эл) + u'.' + QLatin1String(с_.имя), Значение(с_.прочитать(*эл)).Запись());
        }
        return с;
    }

    static QString Разница(const Снимок_модели_t& до, const Снимок_модели_t& после) {
        // Names found in both lists are taken out of the map as they are met, so what is left at
        // the end are the names that disappeared.
        std::map<QString, QString> было(до.begin(), до.end());
        QStringList изменения;
        for (const auto& [имя, значение] : после) {
            auto it = было.find(имя);
            if (it == было.end()) изменения << QStringLiteral("%1 came (%2)").arg(имя, значение);
            else if (it->second != значение) изменения << QStringLiteral("%1 went %2 -> %3").arg(имя, it->second, значение);
            if (it != было.end()) было.erase(it);
        }
        for (const auto& [имя, значение] : было) изменения << QStringLiteral("%1 went (%2)").arg(имя, значение);
        const qsizetype всего = изменения.size();
        // At most four changes are written out: seven become the first four and "3 more". A newly
        // created screen alone can bring a long row of them.
        if (всего > 4) {
            изменения = изменения.mid(0, 4);
            изменения << QStringLiteral("%1 more").arg(всего - 4);
        }
        return изменения.join(QStringLiteral("; "));
    }

    // ---- Expectations ----

    static QString Ожидалось(const QString& ожидалось, const QString& получено) {
        return QStringLiteral("expected %1, got %2").arg(ожидалось, получено);
    }

    static QString Список(const QStringList& тексты, const QString& пустой) {
        // The words for an empty list come from the caller, so that a message says "no cues" or
        // "an empty log" and does not end in nothing.
        if (тексты.isEmpty()) return пустой;
        QStringList r;
        for (const QString& т : тексты) r << В_кавычках(т);
        return r.join(u' ');
    }

    static double Допуск(const QString& свойство) {
        // Sizes and places on the screen come from conversions and rounding, so they get room: an
        // expected left of 100 accepts 100.5 and refuses 100.6. Other numbers, counts among them,
        // get just enough for floating-point noise.
        if (свойство == QLatin1String("fontsize")) return 0.005;
        if (свойство == QStringLiteral("Доля_верных")) return 1e-6;
        if (свойство == QLatin1String("left") || свойство == QLatin1String("top") ||
            свойство == QLatin1String("width") || свойство == QLatin1String("height"))
            return 0.5;
        return 1e-9;
    }

    static QString Слово_сравнения(Сравнение с) {
        return с == Сравнение::Содержит ? QStringLiteral("a text containing ") : QStringLiteral("a text starting with ");
    }

    static QString Сравнить(const Значение& ожидалось, const Значение& получено, const QString& свойство,
                            Сравнение сравнение = Сравнение::Равно) {
        // The expected value's type decides which field is compared, and the parser has taken that
        // type from the property's table. The operator matters for texts alone. An empty result
        // means equal.
        bool равны = false;
        switch (ожидалось.тип) {
        case Тип_значения::Текст:
            равны = сравнение == Сравнение::Содержит     ? получено.текст.contains(ожидалось.текст)
                    : сравнение == Сравнение::Начинается ? получено.текст.startsWith(ожидалось.текст)
                                                          : ожидалось.текст == получено.текст;
            break;
        case Тип_значения::Число: равны = std::fabs(ожидалось.число - получено.число) <= Допуск(свойство); break;
        case Тип_значения::Цвет: равны = ожидалось.цвет == получено.цвет; break;
        case Тип_значения::Логическое: равны = ожидалось.логическое == получено.логическое; break;
        }
        if (равны) return {};
        return Ожидалось(сравнение == Сравнение::Равно ? ожидалось.Запись() : Слово_сравнения(сравнение) + ожидалось.Запись(),
                         получено.Запись());
    }

    // Every name reaching these was checked against the table when the file was read.
    static Значение Свойство_элемента(const Элемент& э, const QString& с) {
        return формы::Найти_свойство_элемента(с)->прочитать(э);
    }
    static Значение Свойство_экрана(const Экран& э, const QString& с) {
        // The task table comes first, in agreement with the parser's choice of type. A task hands
        // out its state as text under its own field name, and numbers are converted from it. On a
        // screen without a task the value is an empty text, or 0 for a number.
        if (const Свойство_задания* з = Найти_свойство_задания(с)) {
            const шаблоны::Ход_задания* ход = шаблоны::Ход_экрана(э);
            const QString значение = ход ? ход->Прочитать(QString::fromUtf8(з->поле)) : QString();
            return з->тип == Тип_значения::Текст ? Текстом(значение) : Числом(значение.toDouble());
        }
        return формы::Найти_свойство_экрана(с)->прочитать(э);
    }

    // The log as whole lines; a torn last line is a failure of every log expectation but `bytes`.
    QString Строки_журнала_или_ошибка(QStringList& строки) const {
        const Строки_журнала ж = Прочитать_журнал(путь_журнала_);
        // The two bytes taken off are the CR LF, which Прочитать_журнал has kept on each whole
        // line. The log is in the 1251 code page, while the scenario's texts are Unicode.
        for (const QByteArray& б : ж.строки) строки << Из_1251(б.chopped(2));
        if (!ж.оборванная.isEmpty())
            return QStringLiteral("the log ends with a line without its CR LF: %1")
                .arg(QString::fromLatin1(ж.оборванная.toHex(' ')));
        return {};
    }

    QString Впереди_в_точке(const Команда& к) const {
        Экран* экран = nullptr;
        if (QString р = Найти_экран(к.цель.экран, экран); !р.isEmpty()) return р;
        Элемент* элемент = nullptr;
        if (QString р = Найти_элемент(*экран, к.цель, элемент); !р.isEmpty()) return р;
        // The point is the centre of the part that can be seen, not of the whole control, so a
        // control that its frame cuts in half is judged by the half that shows.
        QWidget* окно = Приложение::Текущее().Окно();
        const QRect r = Видимая_часть(*элемент, окно);
        if (r.isEmpty()) return QStringLiteral("%1 lies outside its frame, its screen or the display").arg(к.цель.Запись());
        // Lines are drawn across their box and hide nothing of what lies beneath them.
        const auto линия = [](QWidget* w) {
            // A widget counts as a line only when it is the line control's own widget. A screen,
            // the indicator and a widget without a name have no dot in their name and are never
            // skipped.
            const QString имя = Имя_виджета(w);
            if (!имя.contains(u'.')) return false;
            Экран* э = Приложение::Текущее().Существующий(имя.left(имя.indexOf(u'.')));
            if (!э) return false;
            for (const auto& эл : э->Элементы())
                if (эл->Виджет() == w) return эл->вид() == Вид::Линия;
            return false;
        };
        QWidget* w = Видимый_сверху(окно, окно, r.center(), линия);
        // The widget's name is the first answer; a control drawn on that widget at the same point
        // replaces it below.
        QString получено = w ? Имя_виджета(w) : QString();
        // Over a screen's or frame's own area: a control it draws there, lines again excepted.
        if (w)
            if (Элемент* нарисован = формы::Нарисованный_в_точке(w, w->mapFrom(окно, r.center()),
                                                                  [](const Элемент& э) { return э.вид() != Вид::Линия; }))
                получено = Имя_элемента(*нарисован);
        if (получено.isEmpty()) получено = QStringLiteral("none");
        return получено == к.значение.текст ? QString() : Ожидалось(к.значение.текст, получено);
    }

    QString Ожидание(const Команда& к) {
        // Each case returns an empty string when the expectation holds and a readable reason when
        // it does not. Nothing here changes the program, so an expectation may be repeated or put
        // anywhere.
        Приложение& п = Приложение::Текущее();
        switch (к.проверка) {
        case Проверка::Свойство_элемента: {
            Экран* экран = nullptr;
            if (QString р = Найти_экран(к.цель.экран, экран); !р.isEmpty()) return р;
            Элемент* элемент = nullptr;
            if (QString р = Найти_элемент(*экран, к.цель, элемент); !р.isEmpty()) return р;
            return Сравнить(к.значение, Свойство_элемента(*элемент, к.свойство), к.свойство, к.сравнение);
        }
        case Проверка::Свойство_экрана: {
            Экран* экран = nullptr;
            // The error is held back for a moment: for `loaded`, a known screen without an
            // instance is a proper answer, false, and not a failure to find it. Every other
            // property needs the screen to exist.
            QString р = Найти_экран(к.цель.экран, экран);
            if (к.свойство == QLatin1String("loaded") && п.Известен(к.цель.экран))
                return Сравнить(к.значение, Логическим(экран && экран->Загружен()), к.свойство);
            if (!р.isEmpty()) return р;
            return Сравнить(к.значение, Свойство_экрана(*экран, к.свойство), к.свойство, к.сравнение);
        }
        case Проверка::Передний: {
            // A misspelled screen is reported as unknown. Otherwise the line would look like a
            // plain mismatch and hide the slip.
            if (!к.нет && !п.Известен(к.цель.экран)) return QStringLiteral("unknown screen %1").arg(к.цель.экран);
            const QString получено = п.Передний() ? п.Передний()->Имя() : QStringLiteral("none");
            const QString ожидалось = к.нет ? QStringLiteral("none") : к.цель.экран;
            return получено == ожидалось ? QString() : Ожидалось(ожидалось, получено);
        }
        case Проверка::Впереди_в_точке: return Впереди_в_точке(к);
        case Проверка::Фокус: {
            if (!к.нет && !п.Известен(к.цель.экран)) return QStringLiteral("unknown screen %1").arg(к.цель.экран);
            Экран* передний = п.Передний();
            const QString получено = передний && передний->Фокус() ? Имя_элемента(*передний->Фокус())
                                     : передний ? QStringLiteral("none (on %1)").arg(передний->Имя())
                                                : QStringLiteral("none (no screen in front)");
            const QString ожидалось = к.нет ? QStringLiteral("none") : к.цель.Запись();
            // For none the state itself is asked, not the text, because the text found carries an
            // explanation such as "none (on Screen)" for the message.
            const bool равны = к.нет ? !(передний && передний->Фокус()) : получено == ожидалось;
            return равны ? QString() : Ожидалось(ожидалось, получено);
        }
        case Проверка::Состояние: {
            const Переменная* в = Найти_переменную(к.свойство);
            return Сравнить(к.значение, в->прочитать(std::max(0, к.индекс_состояния)), к.свойство, к.сравнение);
        }
        case Проверка::Звуки: {
            const QStringList& было = стенд_->звук->сыгранные;
            return было == к.тексты ? QString() : Ожидалось(Список(к.тексты, "no cues"), Список(было, "no cues"));
        }
        case Проверка::Звуки_в_конце: {
            const QStringList& было = стенд_->звук->сыгранные;
            const qsizetype n = к.тексты.size();
            // With five cues played and two expected, the cues from place 3 on are compared. If
            // fewer were played than expected, the whole list is compared and cannot match.
            const QStringList хвост = было.size() >= n ? было.mid(было.size() - n) : было;
            return хвост == к.тексты ? QString()
                                     : Ожидалось(QStringLiteral("the cues to end with ") + Список(к.тексты, ""),
                                                 Список(было, "no cues"));
        }
        case Проверка::Журнал:
        case Проверка::Журнал_число: {
            QStringList строки;
            // A torn last line fails the expectation before anything is compared, so a broken log
            // cannot pass through its whole lines alone.
            if (QString р = Строки_журнала_или_ошибка(строки); !р.isEmpty()) return р;
            // The property name is empty on purpose: counts then fall under the smallest
            // tolerance.
            if (к.проверка == Проверка::Журнал_число) return Сравнить(к.значение, Числом(double(строки.size())), {});
            if (к.сравнение == Сравнение::Содержит) {
                for (const QString& с : строки)
                    if (с.contains(к.значение.текст)) return {};
                return Ожидалось(QStringLiteral("a line containing ") + к.значение.Запись(), Список(строки, "an empty log"));
            }
            return строки == к.тексты ? QString() : Ожидалось(Список(к.тексты, "an empty log"), Список(строки, "an empty log"));
        }
        case Проверка::Журнал_байты: {
            const Строки_журнала ж = Прочитать_журнал(путь_журнала_);
            // The torn rest is taken when there is one, otherwise the last whole line with its CR
            // LF. The expected hex must therefore include 0d0a for a line that was written
            // completely.
            const QByteArray последняя = !ж.оборванная.isEmpty() ? ж.оборванная
                                         : ж.строки.empty()     ? QByteArray()
                                                                : ж.строки.back();
            if (последняя.isEmpty()) return Ожидалось(к.значение.текст, QStringLiteral("an empty log"));
            const QString получено = QString::fromLatin1(последняя.toHex());
            return получено == к.значение.текст ? QString() : Ожидалось(к.значение.текст, получено);
        }
        case Проверка::Печать:
            // Looks at the last page printed. Earlier pages are only counted, under `printed
            // count`.
            if (к.сравнение == Сравнение::Содержит) {
                for (const QString& с : принтер_->напечатано)
                    if (с.contains(к.значение.текст)) return {};
                return Ожидалось(QStringLiteral("a printed line containing ") + к.значение.Запись(),
                                 Список(принтер_->напечатано, "nothing printed"));
            }
            return принтер_->напечатано == к.тексты
                       ? QString()
                       : Ожидалось(Список(к.тексты, "nothing printed"), Список(принтер_->напечатано, "nothing printed"));
        case Проверка::Печать_число:
            return Сравнить(к.значение, Числом(принтер_->страниц), {});
        case Проверка::Сообщение: {
            // Handles the cases in which one side is none. None with no message is success; none
            // with a message, or a text with no message, is a mismatch with both sides written
            // out. Only when both sides have a text does the comparison below run.
            if (к.нет || !сообщение_) {
                const QString получено = сообщение_ ? В_кавычках(*сообщение_) : QStringLiteral("none");
                const QString ожидалось = к.нет ? QStringLiteral("none")
                                          : к.сравнение == Сравнение::Равно ? В_кавычках(к.значение.текст)
                                                                             : Слово_сравнения(к.сравнение) + В_кавычках(к.значение.текст);
                return (к.нет && !сообщение_) ? QString() : Ожидалось(ожидалось, получено);
            }
            return Сравнить(к.значение, Текстом(*сообщение_), {}, к.сравнение);
        }
        case Проверка::Завершено:
            return Сравнить(к.значение, Логическим(п.Завершено()), {});
        case Проверка::Раскладка: {
            auto имя = [](bool русская) { return русская ? QStringLiteral("RU") : QStringLiteral("EN"); };
            const bool было = Раскладка::Текущая().Русская();
            return было == к.русская ? QString() : Ожидалось(имя(к.русская), имя(было));
        }
        case Проверка::Перечень: {
            // Worked out afresh from the screen as it is now. With = the order of the screen's
            // controls matters too; with `contains` only the missing names are put into the
            // message.
            const QStringList есть = Доступные();
            const QString получено = есть.isEmpty() ? QStringLiteral("none") : есть.join(u' ');
            if (к.сравнение == Сравнение::Содержит) {
                QStringList нет;
                for (const QString& и : к.тексты)
                    if (!есть.contains(и)) нет << и;
                return нет.isEmpty() ? QString() : Ожидалось(QStringLiteral("a list with ") + нет.join(u' '), получено);
            }
            return есть == к.тексты ? QString()
                                    : Ожидалось(к.тексты.isEmpty() ? QStringLiteral("none") : к.тексты.join(u' '), получено);
        }
        }
        return {};
    }

    QString файл_;
    Настройки настройки_;
    // Removed from the disk together with this object; holds the log, unless a path was given, and
    // the folder for the PDF fallback.
    QTemporaryDir папка_;
    QString путь_журнала_;
    // The log's writer holds a reference to this, so it is changed in place and never replaced by
    // another object.
    Сбой_диска сбой_журнала_;
    // Owned by the services, as is the printer below; this class only looks.
    Журнал_прогона* журнал_ = nullptr;
    Принтер_прогона* принтер_ = nullptr;
    // The last message alone, a new one replacing the old. Empty means that none came since the
    // start or since `clear message`, which differs from a message with an empty text.
    std::optional<QString> сообщение_;
    QStringList вывод_;
    bool начат_ = false;
    // The line of the command being played, written before each repetition and read by the
    // callback that notes the end.
    int текущая_строка_ = 0;
    // Stays 0 until the program ends, and then the message about the end leaves the line out or
    // names it accordingly.
    int строка_конца_ = 0;
    // Last, so the fresh program goes first and with it whatever uses the members above.
    std::unique_ptr<стенд::Стенд> стенд_;
};

Прогон::Прогон(const Настройки& настройки, int ширина, int высота, const QString& имя_файла)
    : д_(std::make_unique<Прогон_сценария>(настройки, ширина, высота, имя_файла)) {}
// Defined here, where the inner class is complete: destroying the unique_ptr needs its full
// definition.
Прогон::~Прогон() = default;
Исход Прогон::Сделать(const Команда& команда) { return д_->Сделать(команда); }
QStringList Прогон::Доступные() const { return д_->Доступные(); }
bool Прогон::Начат() const { return д_->Начат(); }
// Asks the application itself and not the inner object, so the answer is about the program that is
// current.
bool Прогон::Завершён() const { return Приложение::Текущее().Завершено(); }
QString Прогон::Путь_журнала() const { return д_->Путь_журнала(); }
int Прогон::Записей_журнала() const { return д_->Записей_журнала(); }
int Прогон::Отказов_журнала() const { return д_->Отказов_журнала(); }
const QStringList& Прогон::Вывод() const { return д_->Вывод(); }

Итог Выполнить(const QString& текст, const QString& имя_файла, const Настройки& настройки) {
    // The file is read to its end first. An error in its last line is reported before any screen
    // is shown, and the run is not even built.
    const Разобранный_сценарий сценарий = Разобрать(текст, имя_файла);
    Итог итог;
    if (сценарий.ошибка) {
        итог.код = Ошибка_файла;
        итог.сообщение = сценарий.сообщение;
        return итог;
    }
    // The display size is known only after parsing and is fixed for the whole run from here on.
    Прогон прогон(настройки, сценарий.ширина, сценарий.высота, имя_файла);
    // Counted after the tables are unrolled, so a block line over three rows counts three times,
    // while `repeat` counts as one command.
    итог.команд = int(сценарий.команды.size());
    for (const Команда& к : сценарий.команды) {
        const Исход и = прогон.Сделать(к);
        // The first failed command ends the run, because later ones would start from a state the
        // scenario did not intend. The output gathered so far is returned as well, so that `list`
        // lines help to find the cause.
        if (!и.Удался()) {
            итог.код = Провал;
            итог.сообщение = QStringLiteral("%1:%2: %3: %4").arg(имя_файла).arg(к.строка).arg(к.текст, и.причина);
            итог.вывод = прогон.Вывод();
            return итог;
        }
    }
    итог.вывод = прогон.Вывод();
    итог.сообщение = QStringLiteral("ok: %1 (%2 commands)").arg(имя_файла).arg(итог.команд);
    return итог;
}

Итог Выполнить_файл(const QString& путь, const Настройки& настройки) {
    QFile файл(путь);
    // A file that cannot be opened gets the same code as one that cannot be parsed: in both cases
    // nothing was played.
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
