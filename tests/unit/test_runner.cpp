// The scenario runner: its parser, and scenarios played against a small screen built here.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "platform/cp1251.h"
#include "platform/forms.h"
#include "platform/keyboard_layout.h"
#include "platform/services.h"
#include "shell/state.h"

#include "tools/scenario/runner.h"

using namespace формы;
using namespace сценарий;

namespace {

// ---------------------------------------------------------------------------------------------
// Words

struct Случай_слов {
    const char* строка;
    // The quoted flag is part of what is expected, because later parsing depends on it: a text
    // value must stand in double quotes, while a number or a name stands bare.
    std::vector<std::pair<const char*, bool>> слова;  // text, quoted
};

// CTest takes the printed parameter into the test's name: the line, without the quotes,
// backslashes and control characters that a test name cannot hold.
std::string Для_имени(const char* текст) {
    // Works byte by byte on UTF-8. The cast to unsigned char below matters: where char is signed,
    // the bytes of Cyrillic letters are negative and would count as control characters, turning
    // the names into blanks. For example, type "a\qb" becomes type 'a/qb', and a line feed becomes
    // " | ", so a whole file fits on one line.
    std::string r;
    for (const char* c = текст; *c; ++c) {
        if (*c == '"') r += '\'';
        else if (*c == '\\') r += '/';
        else if (*c == '\n') r += " | ";
        else if (static_cast<unsigned char>(*c) < 0x20) r += ' ';
        else r += *c;
    }
    // A text of blanks alone, or an empty one, would leave nothing readable in the test's name, so
    // both come out as "(blank)".
    return r.find_first_not_of(' ') == std::string::npos ? "(blank)" : r;
}

// GoogleTest finds this overload by the argument's type and uses it to print the parameter. It has
// to stay in the same namespace as the struct to be found.
void PrintTo(const Случай_слов& с, std::ostream* os) { *os << Для_имени(с.строка); }

class Слова : public ::testing::TestWithParam<Случай_слов> {};

TEST_P(Слова, РазбиваютсяПоПробеламИКавычкам) {
    const auto& с = GetParam();
    std::vector<Слово> слова;
    QString ошибка;
    // Both this check and the one on the sizes are ASSERTs, since the loop below indexes the two
    // lists together and would run past the end of the shorter one if it went on after a mismatch.
    ASSERT_TRUE(Разбить_на_слова(QString::fromUtf8(с.строка), слова, ошибка)) << ошибка.toStdString();
    ASSERT_EQ(слова.size(), с.слова.size());
    for (size_t i = 0; i < слова.size(); ++i) {
        EXPECT_EQ(слова[i].текст, QString::fromUtf8(с.слова[i].first)) << i;
        EXPECT_EQ(слова[i].в_кавычках, с.слова[i].second) << i;
    }
}

// Lines written as R"(...)" hand their backslashes to the splitter unchanged, while the expected
// texts are ordinary literals whose escapes the compiler decodes; the two meet at the same
// characters. The case with "=" is an ordinary literal too, so its \t is a real tab between words
// and not an escape inside the quotes.
INSTANTIATE_TEST_SUITE_P(
    Разбор, Слова,
    ::testing::Values(
        Случай_слов{"click Тит.Логика1", {{"click", false}, {"Тит.Логика1", false}}},
        // Blanks inside quotes are kept, doubled ones too; tabs separate like blanks.
        Случай_слов{"type  \" Введите  свою \"\t=", {{"type", false}, {" Введите  свою ", true}, {"=", false}}},
        // The five escapes.
        Случай_слов{R"(type "a\"b\\c\rd\ne\tf")", {{"type", false}, {"a\"b\\c\rd\ne\tf", true}}},
        // A control character by its code, which a file cannot hold as it is.
        Случай_слов{R"(clipboard "\x0B\x1a\x7F")", {{"clipboard", false}, {"\x0B\x1A\x7F", true}}},
        // An empty text is a word.
        Случай_слов{R"(expect cues = "")", {{"expect", false}, {"cues", false}, {"=", false}, {"", true}}},
        Случай_слов{"   ", {}}));

// A plain TEST belongs to the suite Слова, whereas the parameterised cases above run as
// Разбор/Слова. A test filter has to name both to run everything about words.
TEST(Слова, ОшибкиНазываются) {
    const char* плохие[] = {
        R"(type "abc)",        // no closing quote
        R"(type "a\qb")",      // unknown escape
        R"(type "a"b)",        // no blank after the closing quote
        R"(type a"b")",        // a quote inside a bare word
        R"(type "abc\)",       // a backslash at the end
        R"(type "a\x1")",      // \x with one hex digit
        R"(type "a\x 1")",     // \x with a blank
        R"(type "\xg0")",      // \x without hex digits
    };
    for (const char* s : плохие) {
        // Both are made anew for each line, so a message left by the previous bad line cannot
        // satisfy the check that this one filled in its own.
        std::vector<Слово> слова;
        QString ошибка;
        EXPECT_FALSE(Разбить_на_слова(QString::fromUtf8(s), слова, ошибка)) << s;
        EXPECT_FALSE(ошибка.isEmpty()) << s;
    }
}

TEST(Слова, КавычкиОбратимы) {
    // Holds the characters that need an escape, next to a blank and a Cyrillic letter that do not.
    // In C++ a \x escape takes in as many hex digits as follow it, so each one here is followed by
    // another backslash or by the end of the literal; a letter such as "a" put right after one
    // would change the character.
    const QString текст = QString::fromUtf8("a\"b\\c\r\n\t Ж\x01\x0B\x1B\x7F");
    std::vector<Слово> слова;
    QString ошибка;
    ASSERT_TRUE(Разбить_на_слова(В_кавычках(текст), слова, ошибка));
    // The blank and the line feed inside the text must not split it: whatever В_кавычках returns
    // has to come back as exactly one word.
    ASSERT_EQ(слова.size(), 1u);
    EXPECT_EQ(слова[0].текст, текст);
}

// ---------------------------------------------------------------------------------------------
// Parsing whole files

Разобранный_сценарий Разобрать_u8(const char* текст) { return Разобрать(QString::fromUtf8(текст), "s.txt"); }

// One file with a sample of each form of argument. The first three lines end in CR LF and the rest
// in LF alone, so both endings are taken within one text. A new command is best added at the end,
// because the checks below address commands by position and would all shift otherwise.
TEST(Разбор, КомандыИИхАргументы) {
    const auto с = Разобрать_u8(
        "\xEF\xBB\xBF# a comment\r\n"
        "\r\n"
        "display 800 600\r\n"
        "   # an indented comment\n"
        "seed 42\n"
        "rnd 0.1 0 0.95\n"
        "clock 05.03.2027 9:07:03\n"
        "start\n"
        "click Ло1.Отв(2)\n"
        "move ЛО\n"
        "key Shift+Tab\n"
        "expect Тит.Label2.backcolor = &H10FFFF&\n"
        "expect Рез.width = 15360.5\n"
        "expect state.Был_Ло[46] = 1\n"
        "expect focus = none\n"
        "expect log bytes = \"0D 0a\"\n"
        "expect cues ends \"error\" \"sloos1\"\n");
    ASSERT_FALSE(с.ошибка) << с.сообщение.toStdString();
    EXPECT_EQ(с.ширина, 800);
    EXPECT_EQ(с.высота, 600);
    const auto& к = с.команды;
    // Seventeen lines less two comments and one blank line leave 14 commands. It is an ASSERT
    // because the checks below index up to к[13].
    ASSERT_EQ(к.size(), 14u);
    EXPECT_EQ(к[0].строка, 3);  // blank lines, comments and the BOM do not shift the numbering
    EXPECT_EQ(к[1].зерно, 42u);
    EXPECT_EQ(к[2].числа, (std::vector<double>{0.1, 0, 0.95}));
    EXPECT_EQ(к[3].момент, QDateTime(QDate(2027, 3, 5), QTime(9, 7, 3)));
    // "Ло1.Отв(2)" is taken apart at the dot and the brackets: screen Ло1, control Отв, index 2.
    EXPECT_EQ(к[5].цель.экран, QString::fromUtf8("Ло1"));
    EXPECT_EQ(к[5].цель.элемент, QString::fromUtf8("Отв"));
    EXPECT_EQ(к[5].цель.индекс, 2);
    // A target without a dot names the screen itself, which is told by the empty control name.
    // That is how `move ЛО` differs from a move over a control.
    EXPECT_TRUE(к[6].цель.элемент.isEmpty());
    // Shift+Tab is a chord: Shift down, Backtab down and up while Shift is held, Shift up.
    ASSERT_EQ(к[7].клавиши.size(), 4u);
    // The events stand in the order they are sent: [0] Shift down, [1] Backtab down, [2] Backtab
    // up, [3] Shift up. Tab with Shift held is Backtab in Qt, so the key changes as well as its
    // modifiers.
    EXPECT_EQ(к[7].клавиши[0].клавиша, int(Qt::Key_Shift));
    EXPECT_EQ(к[7].клавиши[1].клавиша, int(Qt::Key_Backtab));
    EXPECT_EQ(к[7].клавиши[1].модификаторы, int(Qt::ShiftModifier));
    EXPECT_TRUE(к[7].клавиши[3].отпускание);
    // The number of parts decides the kind of check: Тит.Label2.backcolor has a control between
    // screen and property, while Рез.width has none and is looked up among the screen properties.
    EXPECT_EQ(к[8].проверка, Проверка::Свойство_элемента);
    // The closing ampersand is optional: the colour cases further down leave it out. The digits
    // are kept in the order written, blue, green, red, so &H10FFFF& is simply 0x10FFFF.
    EXPECT_EQ(к[8].значение.цвет, 0x10FFFFu);
    EXPECT_EQ(к[9].проверка, Проверка::Свойство_экрана);
    EXPECT_DOUBLE_EQ(к[9].значение.число, 15360.5);
    // 46 is the last index Был_Ло takes; 47 stands among the bad files below.
    EXPECT_EQ(к[10].индекс_состояния, 46);
    EXPECT_TRUE(к[11].нет);
    // Hex bytes are brought to one form, lower case without blanks, so "0D 0a" and "0d0a" compare
    // equal however the scenario spaces them.
    EXPECT_EQ(к[12].значение.текст, QString("0d0a"));
    EXPECT_EQ(к[13].тексты, (QStringList{"error", "sloos1"}));
}

struct Плохой_файл {
    const char* текст;
    int строка;           // the line the error names
    const char* причина;  // part of the message
};

void PrintTo(const Плохой_файл& с, std::ostream* os) { *os << Для_имени(с.текст); }

class Плохие_файлы : public ::testing::TestWithParam<Плохой_файл> {};

TEST_P(Плохие_файлы, ОтвергаютсяДоЗапускаСНомеромСтроки) {
    const auto& с = GetParam();
    // No settings are passed, so no screens are registered for these files; a malformed one must
    // be refused without needing any. The code is Ошибка_файла, which keeps a file that cannot be
    // read as a scenario apart from Провал, a scenario that ran and did not hold.
    const Итог итог = Выполнить(QString::fromUtf8(с.текст), "s.txt");
    EXPECT_EQ(итог.код, Ошибка_файла);
    EXPECT_TRUE(итог.сообщение.startsWith(QStringLiteral("s.txt:%1: ").arg(с.строка))) << итог.сообщение.toStdString();
    EXPECT_TRUE(итог.сообщение.contains(QString::fromUtf8(с.причина))) << итог.сообщение.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Разбор, Плохие_файлы,
    ::testing::Values(
        Плохой_файл{"start\nfly Тит", 2, "unknown command fly"},
        Плохой_файл{"start\ndisplay 800 600", 2, "before `start`"},
        Плохой_файл{"click Тит.Text1\nstart", 1, "before `start`"},
        Плохой_файл{"type \"x\"", 1, "before `start`"},
        Плохой_файл{"start\n\nstart", 3, "once"},
        Плохой_файл{"display 800", 1, "width and a height"},
        Плохой_файл{"rnd 0.5 1", 1, "[0, 1)"},
        Плохой_файл{"seed -1", 1, "whole number"},
        Плохой_файл{"clock 31.02.2027 10:00:00", 1, "date and a time"},
        Плохой_файл{"log broken", 1, "log fail"},
        Плохой_файл{"log holds \"0\"", 1, "not hex bytes"},
        Плохой_файл{"log holds 41", 1, "log holds"},
        Плохой_файл{"start\nkey F13", 2, "F13 is no key"},
        Плохой_файл{"start\ntype abc", 2, "double quotes"},
        Плохой_файл{"start\nclick Тит.Text1.caption", 2, "Screen.Control"},
        Плохой_файл{"start\nclick Тит.Отв(x)", 2, "Control(index)"},
        Плохой_файл{"expect Тит.Text1.caption = Иванов", 1, "double quotes"},
        Плохой_файл{"expect Тит.Text1.caption \"Иванов\"", 1, "\"=\", \"contains\" or \"starts\" expected"},
        Плохой_файл{"expect Тит.Text1.colour = 1", 1, "no control property colour"},
        Плохой_файл{"expect Тит.loaded = yes", 1, "true or false"},
        Плохой_файл{"expect Тит.visible = true", 1, "no screen property visible"},
        Плохой_файл{"expect Тит.Text1.backcolor = 255", 1, "&HBBGGRR"},
        Плохой_файл{"expect Тит.Text1.left = \"10\"", 1, "not a number"},
        Плохой_файл{"expect Тит.Text1.left = 10 20", 1, "one value"},
        Плохой_файл{"expect state.Был_Ло[47] = 0", 1, "index 0 to 46"},
        Плохой_файл{"expect state.Был_Ло = 0", 1, "index 0 to 46"},
        Плохой_файл{"expect state.Кол_вопросов[1] = 0", 1, "not an array"},
        Плохой_файл{"expect state.Фамилии = \"\"", 1, "no state Фамилии"},
        Плохой_файл{"expect state.Фамилия = Иванов", 1, "double quotes"},
        Плохой_файл{"expect front = Тит.Text1", 1, "not a control"},
        Плохой_файл{"expect focus = Тит", 1, "Screen.Control or none"},
        Плохой_файл{"expect cues ends", 1, "at least one cue"},
        Плохой_файл{"expect cues = error", 1, "double quotes"},
        // Tables: malformed in their own terms, or in a command a row makes (named by the row's line).
        Плохой_файл{"start\ntable\nclick {a}\nrows\nТит.Go\nend", 2, "names its columns"},
        Плохой_файл{"start\ntable a\nclick {b}\nrows\nТит.Go\nend", 3, "{b} is no column"},
        Плохой_файл{"start\ntable a b\nclick {a}\nrows\nТит.Go\nend", 5, "one for each column"},
        Плохой_файл{"start\ntable a\nclick {a}\nrows\nТит.Go\n", 2, "no `end`"},
        Плохой_файл{"start\ntable a\nclick {a}\nend", 4, "ends with `rows` before its rows"},
        Плохой_файл{"start\ntable a\nclick {a}\n", 2, "no `rows`"},
        Плохой_файл{"start\ntable a\nrows\nТит.Go\nend", 3, "block is empty"},
        Плохой_файл{"start\ntable a\nclick {a}\nrows\nend", 5, "no rows"},
        Плохой_файл{"start\nrows", 2, "outside a table"},
        Плохой_файл{"start\ntable a\nclick {a}\nrows\nТит.Go\nТит.Go.caption\nend", 6, "Screen.Control"},
        Плохой_файл{"expect log bytes = \"0d0\"", 1, "hex bytes"},
        Плохой_файл{"expect log count = many", 1, "not a number"},
        Плохой_файл{"expect layout = DE", 1, "RU or EN"},
        Плохой_файл{"expect nothing", 1, "expect Screen.prop"},
        Плохой_файл{"start\nexpect Тит.Go.left contains \"1\"", 2, "compares texts only"},
        Плохой_файл{"repeat 0 seed 1", 1, "N from 1"},
        Плохой_файл{"repeat 2 start", 1, "not start"},
        Плохой_файл{"repeat 2 repeat 2 seed 1", 1, "not repeat"},
        Плохой_файл{"start\nrefused expect front = Тит", 2, "takes a pupil's action"},
        Плохой_файл{"start\nignored repeat 2 click Тит.Go", 2, "takes a pupil's action"},
        Плохой_файл{"refused click Тит.Go", 1, "before `start`"},
        Плохой_файл{"state Фамилия = \"Иванов\"", 1, "type it there"},
        Плохой_файл{"state Кол_вопросов = 40000", 1, "whole number -32768 to 32767"},
        Плохой_файл{"state Кол_вопросов = 1.5", 1, "whole number"},
        Плохой_файл{"state Был_Ло = 1", 1, "index 0 to 46"},
        Плохой_файл{"state Открыто_Ло 45", 1, "state Name = value"},
        Плохой_файл{"log full -1", 1, "log full N"},
        Плохой_файл{"pdf ok", 1, "pdf fail"},
        Плохой_файл{"start\nkey Ctrl+Ctrl+V", 2, "each once"},
        Плохой_файл{"start\nkey Meta+V", 2, "not a modifier"},
        Плохой_файл{"start\nkey Ctrl+", 2, "is no key"},
        Плохой_файл{"expect front at Тит = Тит", 1, "expect front at Screen.Control"},
        Плохой_файл{"expect list = Тит", 1, "is not Screen.Control"},
        Плохой_файл{"expect list contains", 1, "at least one control"},
        Плохой_файл{"list", 1, "before `start`"},
        Плохой_файл{"clipboard abc", 1, "double quotes"}));

// ---------------------------------------------------------------------------------------------
// Scenarios on a small screen

// One screen "Тит" with a control for each situation the runner must tell apart, and a second
// full-size screen that covers it.
std::unique_ptr<Экран> Маленький_титул() {
    // Sizes are in twips, 15 to a pixel here. The screen takes the whole display, 15360 by 11520
    // at 1024 × 768, so that Второй, made the same size, covers all of it.
    auto э = std::make_unique<Экран>("Тит");
    э->SetWidth(Экран::W());
    э->SetHeight(Экран::H());
    // Many cases rest on these positions. Крышка has the same rectangle as Под, so no point of Под
    // is left to click. Полукрышка spans 6000 to 6750 and leaves Наполовину free from there to
    // 7500, though its centre still counts as covered. Угол starts at 14850 / 15 = 990 px and is
    // 30 px wide, which ends it 4 px short of 1024; with another display size it would no longer
    // lie under the indicator.
    э->Добавить({
        // Declared first: lies in front of "Под" and of the left half of "Наполовину".
        Надпись("Крышка", "").Место(3000, 2000).Размер(1500, 500),
        Надпись("Полукрышка", "").Место(6000, 2000).Размер(750, 500),
        Поле("Box").Место(0, 1000).Размер(3000, 400).Таб(0),
        Кнопка("Go", "Go").Место(0, 2000).Размер(1500, 500).Таб(1),
        Кнопка("Скрытая", "h").Место(0, 3000).Скрыт().Таб(2),
        Кнопка("Недоступная", "d").Место(1500, 3000).Недоступен().Таб(3),
        Кнопка("Под", "u").Место(3000, 2000).Размер(1500, 500).Таб(4),
        Кнопка("Наполовину", "p").Место(6000, 2000).Размер(1500, 500).Таб(5),
        Рамка("Frame1", "f").Место(0, 4000).Размер(3000, 1500).Скрыт(),
        Кнопка("Внутри", "i").Место(100, 300).В_рамке("Frame1").Таб(6),
        Кнопка("Arr", "a").Имя("Arr", 2).Место(0, 6000).Таб(7),
        Кнопка("End", "e").Место(3000, 6000).Таб(8),
        Кнопка("Say", "s").Место(4500, 6000).Таб(9),
        Кнопка("Rnd", "r").Место(6000, 6000).Таб(10),
        Кнопка("Now", "n").Место(7500, 6000).Таб(11),
        Кнопка("Log", "l").Место(9000, 6000).Таб(12),
        Кнопка("Print", "p").Место(10500, 6000).Таб(13),
        Кнопка("B", "b").Место(12000, 6000).Таб(14),
        Кнопка("Сдвиг", "m").Место(0, 7000).Таб(15),
        // Where the window keeps the layout indicator (30 × 18 px, 4 px from the corner).
        Кнопка("Угол", "c").Место(14850, 11190).Размер(450, 270).Таб(16),
    });
    // The handlers below capture this plain pointer. It stays good when the unique_ptr is
    // returned, since moving it does not move the screen, and the handlers belong to the screen's
    // own controls.
    Экран* с = э.get();
    auto& поле = (*с)("Box");
    // The code comes by reference, and setting it to 0 drops the character. Thus typing "Ив1ан2ов"
    // leaves "Иванов". Pasting does not pass through here: Ctrl+V puts "4ab" into the box with its
    // digit.
    поле.KeyPress = [](int& код) {
        if (код >= '0' && код <= '9') код = 0;
        // As the surname box maps a key: the code goes through Символ, here to be dropped.
        if (код == '#') Модуль1::Символ = int16_t(код), код = 0;
    };
    // Writes down only the codes 17 (Ctrl) and 18 (Alt), each with the shift state at that moment,
    // where 2 is Ctrl and 4 is Alt. Ctrl+Alt+Z therefore gives "17/2 18/6 ", as Ctrl is already
    // down when Alt follows, and Alt+Shift gives just "18/4 ". AltGr arrives as 18 with state 0.
    поле.KeyDown = [](int& код, int сдвиг) {
        if (код == 17 || код == 18) Модуль1::Список_неверных += QStringLiteral("%1/%2 ").arg(код).arg(сдвиг);
    };
    // Copies each change of the box into the state, so a scenario can check typing and Backspace
    // through state.Фамилия as well as through the control's text.
    поле.Change = [с] { Модуль1::Фамилия = (*с)("Box").Text(); };
    (*с)("Go").Click = [] {
        // Each handler that plays a cue has one of its own, so the list of cues tells a scenario
        // which handlers ran and in what order.
        Звук("go");
        // Прибавить does not go past the top of a 16-bit number: the State case sets 32767, clicks
        // Go and expects 32767 still.
        Модуль1::Прибавить(Модуль1::Кол_вопросов);
    };
    (*с)("Go").MouseMove = [] { Звук("go-move"); };
    (*с)("Недоступная").MouseMove = [] { Звук("disabled-move"); };
    (*с)("Наполовину").Click = [] { Звук("half"); };
    (*с)("Arr", 2).Click = [] { Звук("arr2"); };
    (*с)("End").Click = [] { Приложение::Текущее().Завершить(); };
    (*с)("Say").Click = [] { Приложение::Текущее().Сообщить(QString::fromUtf8("Нужно дать ответ!")); };
    (*с)("Rnd").Click = [с] { (*с)("Rnd").SetCaption(QString::number(Службы().случай->Следующее())); };
    (*с)("Now").Click = [с] {
        (*с)("Now").SetCaption(Службы().часы->Сейчас().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    };
    (*с)("Log").Click = [] {
        // The line is 11 bytes in the single-byte code page: six letters, a comma, a blank, a
        // digit and CR LF. With `log full 15` the first click therefore fits and leaves 4 bytes;
        // the second does not fit, and the log must still hold one whole line. An empty answer
        // means the line was written; otherwise the answer is the text to show the pupil.
        const QString отказ = Службы().журнал->Дописать(В_1251(QString::fromUtf8("Иванов, 1")) + "\r\n");
        if (!отказ.isEmpty()) Приложение::Текущее().Сообщить(отказ);
    };
    (*с)("Print").Click = [] {
        // The two texts go out in one call, so `printed` lists "Итоги" and "2" while `printed
        // count` is 1. A message is shown only when there is one, which lets the scenarios provoke
        // it with `printer fail` and `pdf fail`.
        const Итог_печати итог = Службы().принтер->Напечатать({QString::fromUtf8("Итоги"), "2"});
        if (!итог.сообщение.isEmpty()) Приложение::Текущее().Сообщить(итог.сообщение);
    };
    (*с)("B").Click = [] { Screens("Второй").Show(); };
    (*с)("Сдвиг").Click = [с] { (*с)("Сдвиг").Move(1000.4, 7000); };
    // Enter typed in Box presses Go through this, and the focus stays in Box; the Typing case
    // depends on that when it goes on with Ctrl and Alt, which only the box's KeyDown records.
    с->Default = &(*с)("Go");
    // Lets a scenario see that a move reached the screen. Over Недоступная this cue must sound and
    // "disabled-move" must not, although that control has a MouseMove handler of its own.
    с->MouseMove = [] { Звук("screen-move"); };
    return э;
}

// Full size, so that once shown it hides each control of Тит from the mouse. Its single button
// makes the expected list of reachable controls exactly Второй.Back.
std::unique_ptr<Экран> Второй() {
    auto э = std::make_unique<Экран>("Второй");
    э->SetWidth(Экран::W());
    э->SetHeight(Экран::H());
    э->Добавить(Кнопка("Back", "back").Место(0, 0).Таб(0));
    Экран* с = э.get();
    (*с)("Back").Click = [] { Screens("Тит").Show(); };
    return э;
}

class Прогоны : public ::testing::Test {
protected:
    // The program, the keyboard layout and the state are shared by the whole test process. Without
    // this, a scenario that ends with a changed layout or a raised counter would alter the tests
    // that follow.
    void TearDown() override {
        Приложение::Текущее().Сбросить();
        Раскладка::Текущая().Задать(false);
        Модуль1::Сбросить();
    }

    // Plays a text under the name "s.txt", which is why the expected messages begin with it. The
    // screens are handed over as a callback that registers their factories, so each run builds its
    // own screens and no handler holds on to one from an earlier run.
    Итог Прогнать(const QString& текст) {
        Настройки н;
        н.зарегистрировать = [] {
            Приложение::Текущее().Зарегистрировать("Тит", Маленький_титул);
            Приложение::Текущее().Зарегистрировать("Второй", Второй);
        };
        // Relative picture names in a scenario are resolved against this folder, which keeps test
        // runs from writing into the working directory.
        н.папка_снимков = папка_.path();
        return Выполнить(текст, "s.txt", н);
    }

    // GoogleTest builds a new fixture for each test, so each has a folder of its own;
    // QTemporaryDir removes it with its contents when the fixture is destroyed.
    QTemporaryDir папка_;
};

struct Сценарий_случай {
    const char* имя;        // the test's name (ASCII, as the test framework wants)
    const char* текст;
    // Успех or Провал. Ошибка_файла does not occur in this table: a scenario here must at least
    // parse.
    int код;
    const char* сообщение;  // part of the message (for a failure: the reason, with its line)
};

void PrintTo(const Сценарий_случай& с, std::ostream* os) { *os << с.имя; }

// Takes the parameter through WithParamInterface because Прогоны already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class Сценарии : public Прогоны, public ::testing::WithParamInterface<Сценарий_случай> {};

TEST_P(Сценарии, ИдутКакУченик) {
    const auto& с = GetParam();
    const Итог итог = Прогнать(QString::fromUtf8(с.текст));
    // The code is checked along with the message, since a part as short as "ok" says little by
    // itself. The whole message is printed when either check fails.
    EXPECT_EQ(итог.код, с.код) << итог.сообщение.toStdString();
    EXPECT_TRUE(итог.сообщение.contains(QString::fromUtf8(с.сообщение))) << итог.сообщение.toStdString();
}

// Some numbers behind the cases. Table counts 5 commands: start and two for each of two rows.
// Сдвиг moves to 1000.4, which is 0.4 from 1000 and 0.5 from 1000.9, both accepted, but 0.6 from
// 999.8, which is not. A ratio is held tighter: 0.401 does not pass for 0.4. In RepeatFails the
// first click ends the program, so the second repetition is the one that fails. A refused action
// needs a target that exists: a misspelt control fails even under `refused`.
INSTANTIATE_TEST_SUITE_P(
    Маленький, Сценарии,
    ::testing::Values(
        Сценарий_случай{"Ok", "start\nexpect front = Тит\nclick Тит.Go\nexpect cues = \"go\"\n",
                        Успех, "ok: s.txt (4 commands)"},
        // A table plays its block once per row, each placeholder the row's word as written.
        Сценарий_случай{"Table",
                        "start\ntable кнопка подпись\n  expect Тит.{кнопка}.caption = {подпись}\n  click Тит.{кнопка}\n"
                        "rows\n  Go \"Go\"\n  Say \"s\"\nend\n",
                        Успех, "ok: s.txt (5 commands)"},
        Сценарий_случай{"TableRowFails",
                        "start\ntable кнопка подпись\nexpect Тит.{кнопка}.caption = {подпись}\nrows\nGo \"Go\"\n"
                        "Say \"x y\"\nend\n",
                        Провал, "s.txt:6: expect Тит.Say.caption = \"x y\": expected \"x y\", got \"s\""},
        Сценарий_случай{"BeforeStart",
                        "expect Тит.loaded = false\nexpect Второй.loaded = false\nexpect front = none\nstart\n"
                        "expect Тит.loaded = true\nexpect Второй.loaded = false\n",
                        Успех, "ok"},
        // What a pupil cannot reach.
        Сценарий_случай{"Hidden", "start\nclick Тит.Скрытая\n", Провал, "s.txt:2: click Тит.Скрытая: Тит.Скрытая is hidden"},
        Сценарий_случай{"Disabled", "start\nclick Тит.Недоступная\n", Провал, ":2: click Тит.Недоступная: Тит.Недоступная is disabled"},
        Сценарий_случай{"Covered", "start\nclick Тит.Под\n", Провал, "covered at every point (at its centre by Тит.Крышка)"},
        Сценарий_случай{"InHiddenFrame", "start\nclick Тит.Внутри\n", Провал, "inside Тит.Frame1, which is hidden"},
        Сценарий_случай{"ScreenNotShown", "start\nclick Второй.Back\n", Провал, "screen Второй is not shown"},
        Сценарий_случай{"UnderAnotherScreen", "start\nclick Тит.B\nexpect front = Второй\nclick Тит.Go\n", Провал,
                        ":4: click Тит.Go: Тит.Go is covered at every point (at its centre by screen Второй)"},
        Сценарий_случай{"BackAgain", "start\nclick Тит.B\nclick Второй.Back\nclick Тит.Go\nexpect cues = \"go\"\n",
                        Успех, "ok"},
        // A control half covered is clicked where it shows.
        Сценарий_случай{"HalfCovered", "start\nclick Тит.Наполовину\nexpect cues = \"half\"\n", Успех, "ok"},
        // Names.
        Сценарий_случай{"UnknownScreen", "start\nclick Нет.Go\n", Провал, "unknown screen Нет"},
        Сценарий_случай{"UnknownControl", "start\nexpect Тит.Нет.visible = true\n", Провал, "no control Нет on screen Тит"},
        Сценарий_случай{"ArrayWithoutIndex", "start\nclick Тит.Arr\n", Провал, "Arr is a control array: write Arr(2)"},
        Сценарий_случай{"ArrayWithIndex", "start\nclick Тит.Arr(2)\nexpect cues = \"arr2\"\n", Успех, "ok"},
        Сценарий_случай{"NotLoaded", "start\nexpect Второй.Back.caption = \"back\"\n", Провал, "screen Второй is not loaded yet"},
        // Mouse moves: over a control, over the bare screen, over a disabled control (the move
        // goes to what lies beneath it).
        Сценарий_случай{"Moves",
                        "start\nmove Тит.Go\nmove Тит\nmove Тит.Недоступная\nexpect cues = \"go-move\" \"screen-move\" \"screen-move\"\n",
                        Успех, "ok"},
        Сценарий_случай{"MoveOverHidden", "start\nmove Тит.Скрытая\n", Провал, "hidden"},
        // Keys: typed characters pass the KeyPress filter, Enter presses the default button,
        // Ctrl reaches KeyDown with code 17 and the Ctrl bit.
        Сценарий_случай{"Typing",
                        "start\nexpect focus = Тит.Box\ntype \"Ив1ан2ов\"\nexpect Тит.Box.text = \"Иванов\"\n"
                        "expect state.Фамилия = \"Иванов\"\nkey Backspace\nexpect state.Фамилия = \"Ивано\"\n"
                        "key Enter\nexpect cues = \"go\"\nexpect state.Кол_вопросов = 1\n"
                        "key Ctrl\nkey Alt\nexpect state.Список_неверных = \"17/2 18/4 \"\n",
                        Успех, "ok"},
        Сценарий_случай{"Layout", "start\nlayout RU\ntype \"ghbdtn\"\nexpect Тит.Box.text = \"привет\"\nexpect layout = RU\n"
                                      "layout EN\ntype \"q\"\nexpect Тит.Box.text = \"приветq\"\n",
                        Успех, "ok"},
        Сценарий_случай{"Tab", "start\nkey Tab\nexpect focus = Тит.Go\nkey Shift+Tab\nexpect focus = Тит.Box\n"
                                       "click Тит.Arr(2)\nexpect focus = Тит.Arr(2)\n",
                        Успех, "ok"},
        Сценарий_случай{"WrongFocus", "start\nexpect focus = Тит.Go\n", Провал, "expected Тит.Go, got Тит.Box"},
        // Values: texts exactly, numbers within half a twip, colours.
        Сценарий_случай{"TextExactly", "start\nexpect Тит.Go.caption = \"Go \"\n", Провал, "expected \"Go \", got \"Go\""},
        Сценарий_случай{"NumberTolerance", "start\nclick Тит.Сдвиг\nexpect Тит.Сдвиг.left = 1000\nexpect Тит.Сдвиг.left = 1000.9\n",
                        Успех, "ok"},
        Сценарий_случай{"NumberOutOfTolerance", "start\nclick Тит.Сдвиг\nexpect Тит.Сдвиг.left = 999.8\n", Провал,
                        "expected 999.8, got 1000.4"},
        Сценарий_случай{"Colour", "start\nexpect Тит.Box.backcolor = &H80000005\nexpect Тит.Go.backcolor = &HFF\n", Провал,
                        ":3: expect Тит.Go.backcolor = &HFF: expected &H0000FF, got &H8000000F"},
        Сценарий_случай{"ScreenProps", "start\nexpect Тит.width = 15360\nexpect Тит.height = 11520\nexpect Тит.caption = \"\"\n",
                        Успех, "ok"},
        // Recorded services and the fixed generator and clock.
        Сценарий_случай{"Random", "rnd 0.25 0.5\nstart\nclick Тит.Rnd\nexpect Тит.Rnd.caption = \"0.25\"\n"
                                   "click Тит.Rnd\nexpect Тит.Rnd.caption = \"0.5\"\n",
                        Успех, "ok"},
        Сценарий_случай{"Clock", "start\nclick Тит.Now\nexpect Тит.Now.caption = \"21.12.2026 10:00:00\"\n"
                                 "clock 01.09.2027 08:30:00\nclick Тит.Now\nexpect Тит.Now.caption = \"01.09.2027 08:30:00\"\n",
                        Успех, "ok"},
        Сценарий_случай{"Log", "start\nexpect log count = 0\nclick Тит.Log\nexpect log = \"Иванов, 1\"\n"
                                   "expect log bytes = \"c8e2e0edeee2 2c 20 31 0d0a\"\nlog fail\nclick Тит.Log\nexpect log count = 1\n"
                                   "expect message = \"Не удалось записать результаты в файл «Ортивел.doc»: ошибка ввода-вывода.\"\n",
                        Успех, "ok"},
        // The log as an earlier program left it: whole lines, then a torn one that the next line heals.
        Сценарий_случай{"LogHolds", "log holds \"41 0d0a 42\"\nstart\nexpect log bytes = \"42\"\nclick Тит.Log\n"
                                    "expect log = \"A\" \"B\" \"Иванов, 1\"\n",
                        Успех, "ok"},
        Сценарий_случай{"WrongLog", "start\nclick Тит.Log\nexpect log = \"Иванов, 2\"\n", Провал,
                        "expected \"Иванов, 2\", got \"Иванов, 1\""},
        Сценарий_случай{"Printed", "start\nexpect printed count = 0\nclick Тит.Print\nexpect printed = \"Итоги\" \"2\"\n"
                                   "expect printed count = 1\n",
                        Успех, "ok"},
        Сценарий_случай{"Message", "start\nexpect message = none\nclick Тит.Say\nexpect message = \"Нужно дать ответ!\"\n"
                                      "clear message\nexpect message = none\n",
                        Успех, "ok"},
        Сценарий_случай{"CuesEnd", "start\nclick Тит.Go\nclick Тит.Arr(2)\nexpect cues ends \"arr2\"\n"
                                        "expect cues ends \"go\" \"arr2\"\nclear cues\nexpect cues =\nexpect cues ends \"go\"\n",
                        Провал, ":8: expect cues ends \"go\": expected the cues to end with \"go\", got no cues"},
        // The end of the program: later pupil actions fail, expectations still read the state.
        Сценарий_случай{"End", "start\nexpect ended = false\nclick Тит.End\nexpect ended = true\nexpect front = Тит\nclick Тит.Go\n",
                        Провал, ":6: click Тит.Go: the program has ended (at line 3)"},
        Сценарий_случай{"EndThenType", "start\nclick Тит.End\ntype \"a\"\n", Провал, "the program has ended"},
        // Texts compared in part.
        Сценарий_случай{"ContainsStarts",
                        "start\nexpect Тит.Go.caption contains \"o\"\nexpect Тит.Go.caption starts \"G\"\n"
                        "type \"Петров\"\nexpect state.Фамилия starts \"Пет\"\nexpect Тит.caption contains \"\"\n"
                        "click Тит.Say\nexpect message contains \"дать\"\nexpect message starts \"Нужно\"\n",
                        Успех, "ok"},
        Сценарий_случай{"ContainsFails", "start\nexpect Тит.Go.caption contains \"x\"\n", Провал,
                        "expected a text containing \"x\", got \"Go\""},
        Сценарий_случай{"StartsFails", "start\nexpect message starts \"Н\"\n", Провал,
                        "expected a text starting with \"Н\", got none"},
        // The progress state set up directly.
        Сценарий_случай{"State",
                        "state Открыто_Ло = 45\nstate Был_Ки[3] = 1\nstate Список_верных = \" Ло1\"\nstart\n"
                        "expect state.Открыто_Ло = 45\nexpect state.Был_Ки[3] = 1\nexpect state.Был_Ки[4] = 0\n"
                        "state Кол_вопросов = 32767\nclick Тит.Go\nexpect state.Кол_вопросов = 32767\n"
                        "expect state.Список_верных = \" Ло1\"\n",
                        Успех, "ok"},
        // Доля_верных is a single-precision ratio: it takes a fraction, and 2/5 reads as 0.4.
        Сценарий_случай{"StateRatio",
                        "state Доля_верных = 0.5\nstart\nexpect state.Доля_верных = 0.5\n"
                        "state Доля_верных = 0.4\nexpect state.Доля_верных = 0.4\n",
                        Успех, "ok"},
        Сценарий_случай{"StateRatioOutOfTolerance", "state Доля_верных = 0.4\nstart\nexpect state.Доля_верных = 0.401\n",
                        Провал, "expected 0.401, got 0.4"},
        // Repetitions, and which one failed.
        Сценарий_случай{"Repeat", "start\nrepeat 3 click Тит.Go\nexpect state.Кол_вопросов = 3\nrepeat 2 expect front = Тит\n",
                        Успех, "ok"},
        Сценарий_случай{"RepeatFails", "start\nrepeat 3 click Тит.End\n", Провал,
                        ":2: repeat 3 click Тит.End: repetition 2 of 3: the program has ended (at line 2)"},
        // Chords: each modifier goes down first and reaches KeyDown with the shift state held.
        Сценарий_случай{"Chords",
                        "start\nkey Alt+Shift\nkey Ctrl+Alt+Z\nexpect state.Список_неверных = \"18/4 17/2 18/6 \"\n"
                        "key AltGr\nexpect state.Список_неверных = \"18/4 17/2 18/6 18/0 \"\n",
                        Успех, "ok"},
        Сценарий_случай{"Paste", "start\nclipboard \"4ab\"\nkey Ctrl+V\nexpect Тит.Box.text = \"4ab\"\n", Успех, "ok"},
        // Refused and ignored actions.
        Сценарий_случай{"Refused",
                        "start\nrefused click Тит.Скрытая\nrefused click Тит.Недоступная\nrefused click Тит.Под\n"
                        "refused click Второй.Back\nrefused move Тит.Скрытая\nclick Тит.End\nrefused key Enter\n"
                        "refused type \"a\"\n",
                        Успех, "ok"},
        Сценарий_случай{"RefusedButMade", "start\nrefused click Тит.Go\n", Провал,
                        ":2: refused click Тит.Go: expected the pupil's action to be refused, but it was made"},
        Сценарий_случай{"RefusedTypo", "start\nrefused click Тит.Нет\n", Провал, "no control Нет on screen Тит"},
        Сценарий_случай{"Ignored",
                        "start\nignored click Тит.Крышка\nignored type \"7\"\nignored move Тит.Крышка\nignored key Shift\n",
                        Успех, "ok"},
        // Символ is the key handler's scratch value: a key dropped after going through it changes nothing.
        Сценарий_случай{"IgnoredScratch", "start\nignored type \"#\"\n", Успех, "ok"},
        Сценарий_случай{"IgnoredButChanged", "start\nignored click Тит.Go\n", Провал,
                        "expected nothing of the model to change, but state.Кол_вопросов went 0 -> 1; focus went Тит.Box -> "
                        "Тит.Go; cues went  -> \"go\""},
        Сценарий_случай{"IgnoredButRefused", "start\nignored click Тит.Скрытая\n", Провал,
                        "expected the action to be made and change nothing, but Тит.Скрытая is hidden"},
        // What lies in front at a control's centre.
        Сценарий_случай{"FrontAt",
                        "start\nexpect front at Тит.Под = Тит.Крышка\nexpect front at Тит.Go = Тит.Go\n"
                        "click Тит.B\nexpect front at Тит.Go = Второй\nexpect front at Второй.Back = Второй.Back\n",
                        Успех, "ok"},
        Сценарий_случай{"FrontAtIndicator", "start\nexpect front at Тит.Угол = indicator\n", Успех, "ok"},
        Сценарий_случай{"FrontAtFails", "start\nexpect front at Тит.Наполовину = Тит.Наполовину\n", Провал,
                        "expected Тит.Наполовину, got Тит.Полукрышка"},
        // The controls a click reaches on the front screen.
        Сценарий_случай{"List",
                        "start\nexpect list contains Тит.Go Тит.Box Тит.Arr(2)\nclick Тит.B\nexpect list = Второй.Back\n"
                        "click Второй.Back\nclick Тит.End\nexpect list =\n",
                        Успех, "ok"},
        Сценарий_случай{"ListMisses", "start\nexpect list contains Тит.Под Тит.Скрытая Тит.Go\n", Провал,
                        "expected a list with Тит.Под Тит.Скрытая"},
        // The log on a disk that fills: what went in of the line is cut off again.
        Сценарий_случай{"LogFull",
                        "start\nlog full 15\nclick Тит.Log\nexpect log count = 1\nclick Тит.Log\nexpect log count = 1\n"
                        "expect message = \"Не удалось записать результаты в файл «Ортивел.doc»: на диске нет свободного места.\"\n"
                        "expect log bytes = \"c8e2e0edeee2 2c 20 31 0d0a\"\nlog ok\nclick Тит.Log\nexpect log count = 2\n"
                        "log full 0\nclick Тит.Log\nexpect log = \"Иванов, 1\" \"Иванов, 1\"\n",
                        Успех, "ok"},
        Сценарий_случай{"PrinterFails",
                        "start\nprinter fail\nclick Тит.Print\nexpect printed count = 0\n"
                        "expect message = \"Не удалось напечатать результаты на принтере «Принтер».\"\n"
                        "clear message\npdf fail\nclick Тит.Print\nexpect message starts \"Принтер не найден, а сохранить результаты в файл «\"\n"
                        "expect message contains \".pdf» не удалось: на диске нет свободного места.\"\n"
                        "printer ok\nclick Тит.Print\nexpect printed count = 1\n",
                        Успех, "ok"}),
    [](const ::testing::TestParamInfo<Сценарий_случай>& i) { return std::string(i.param.имя); });

// An offscreen run is enough for this: it checks that a picture is written where it was asked for
// and has the display's size, not what is drawn in it.
TEST_F(Прогоны, СнимокТого_чтоВидитУченик) {
    const Итог итог = Прогнать("display 800 600\nstart\nscreenshot sub/t.png\n");
    ASSERT_EQ(итог.код, Успех) << итог.сообщение.toStdString();
    // The temporary folder starts empty and nothing here makes "sub", so the runner has to create
    // the folders on the way to the picture.
    const QImage снимок(QDir(папка_.path()).filePath("sub/t.png"));
    ASSERT_FALSE(снимок.isNull());
    // On a display with scaling the image has more pixels than the scenario asked for: at a ratio
    // of 2 it is 1600 × 1200. Dividing by the ratio brings it back to 800 × 600.
    EXPECT_EQ(снимок.size() / снимок.devicePixelRatio(), QSize(800, 600));
}

// At 15 twips to a pixel, 800 × 15 = 12000 and 600 × 15 = 9000. The screen sizes itself from the
// display when it is built, so the display must be set before `start`.
TEST_F(Прогоны, ДисплейЗадаётРазмерЭкрана) {
    const Итог итог = Прогнать("display 800 600\nstart\nexpect Тит.width = 12000\nexpect Тит.height = 9000\n");
    EXPECT_EQ(итог.код, Успех) << итог.сообщение.toStdString();
}

// Both runs are in one test, so TearDown does not come between them and the runner itself has to
// clear the state, the cues and the log.
TEST_F(Прогоны, КаждыйПрогонСНуля) {
    // Confirms that the counter did reach 1; otherwise the 0 expected in the second run would
    // prove nothing.
    ASSERT_EQ(Прогнать("start\nclick Тит.Go\nexpect state.Кол_вопросов = 1\n").код, Успех);
    const Итог итог = Прогнать("start\nexpect state.Кол_вопросов = 0\nexpect cues =\nexpect log count = 0\n");
    EXPECT_EQ(итог.код, Успех) << итог.сообщение.toStdString();
}

TEST_F(Прогоны, ПереченьПечатаетсяСНомеромСтроки) {
    const Итог итог = Прогнать("start\nclick Тит.B\nlist\n");
    ASSERT_EQ(итог.код, Успех) << итог.сообщение.toStdString();
    // Only the front screen is listed. Тит is still loaded behind Второй, but none of its controls
    // can be clicked. The line number is that of the `list` command, as in an error message.
    EXPECT_EQ(итог.вывод, QStringList{QString::fromUtf8("s.txt:3: list: Второй: Второй.Back")});
}

// Calls Выполнить directly because Прогнать registers Тит, the screen that `start` opens and that
// has to be absent here.
TEST_F(Прогоны, НетПервогоЭкрана) {
    Настройки н;
    н.зарегистрировать = [] { Приложение::Текущее().Зарегистрировать("Второй", Второй); };
    const Итог итог = Выполнить("start\n", "s.txt", н);
    // Провал and not Ошибка_файла: the text is a correct scenario, and the lack of the first
    // screen comes out only when `start` is played.
    EXPECT_EQ(итог.код, Провал);
    EXPECT_TRUE(итог.сообщение.contains("no screen Тит is registered")) << итог.сообщение.toStdString();
}

}  // namespace
