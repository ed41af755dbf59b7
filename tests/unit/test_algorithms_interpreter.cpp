/*
 * Runs small program fragments written as BASIC lines, as algorithmic-language lines or as
 * flowcharts, so that tests can compare the outcome with a known one. A line is split into lexemes
 * by Разбить, and Разбор evaluates expressions while it reads them, with no tree in between. The
 * three runners share Присвоить and the state held in Машина: variables, arrays and a step count.
 * That state carries over from one call to the next, so a test may preset variables before running
 * a fragment. Text that does not fit the grammar raises std::runtime_error. The tests at the end
 * run fragments with results worked out by hand.
 */
#include "algorithms_interpreter.h"

#include <algorithm>

namespace трасса {

namespace {

// The two strings run in parallel: the letter at place i of the first turns into the letter at
// place i of the second. An addition must go into both at the same place, or the later pairs
// shift.
QString Слить_вид(QChar c) {
    static const QString латиница = "ABCEHKMOPTXaceopxyk";
    static const QString кириллица = "АВСЕНКМОРТХасеорхук";
    const qsizetype i = латиница.indexOf(c);
    return i >= 0 ? QString(кириллица[i]) : QString(c);
}

enum class Вид { Число, Строка, Имя, Знак, Конец };
struct Лексема {
    Вид вид;
    QString текст;
    long long число = 0;
};

// The list ends with a Конец lexeme that no read steps over, so Разбор can look at its current
// lexeme without checking bounds.
std::vector<Лексема> Разбить(const QString& s) {
    std::vector<Лексема> л;
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c.isSpace()) { ++i; continue; }
        if (c.isDigit()) {
            qsizetype j = i;
            while (j < s.size() && s[j].isDigit()) ++j;
            л.push_back({Вид::Число, s.mid(i, j - i), s.mid(i, j - i).toLongLong()});
            i = j;
        } else if (c == u'\'') {
            const qsizetype j = s.indexOf(u'\'', i + 1);
            if (j < 0) throw std::runtime_error("unclosed string");
            л.push_back({Вид::Строка, s.mid(i + 1, j - i - 1)});
            i = j + 1;
        } else if (c.isLetter() || c == u'_') {
            qsizetype j = i;
            while (j < s.size() && (s[j].isLetterOrNumber() || s[j] == u'_')) ++j;
            л.push_back({Вид::Имя, s.mid(i, j - i)});
            i = j;
        } else {
            // Two-character signs are tried before single ones; otherwise "<=" would come out as
            // "<" and "=", and the comparison in Выражение would fail on the second.
            for (const char* знак : {":=", "<>", "<=", ">="})
                if (s.mid(i, 2) == QLatin1String(знак)) {
                    л.push_back({Вид::Знак, знак});
                    i += 2;
                    goto дальше;
                }
            // The typographic minus becomes the plain one here, so the parser has one subtraction
            // sign to know.
            л.push_back({Вид::Знак, c == u'−' ? QString("-") : QString(c)});
            ++i;
        дальше:;
        }
    }
    л.push_back({Вид::Конец, {}});
    return л;
}

long long Целое(const Значение& з) {
    if (const auto* ч = std::get_if<long long>(&з)) return *ч;
    throw std::runtime_error("a number expected");
}
QString Текст(const Значение& з) {
    if (const auto* т = std::get_if<QString>(&з)) return *т;
    throw std::runtime_error("a string expected");
}

// Expressions over the machine's variables and arrays.
class Разбор {
public:
    Разбор(Машина& м, std::vector<Лексема> л) : м_(м), л_(std::move(л)) {}

    // Takes one comparison at most and gives 1 or 0 as a number, which is what IF, пока and
    // diamonds test. In "1 < 2 < 3" the second "<" stays unread, and a caller that checks В_конце
    // reports it.
    Значение Выражение() {
        Значение а = Сумма();
        for (const char* знак : {"=", "<>", "<", ">", "<=", ">="})
            if (Есть(знак)) {
                const Значение б = Сумма();
                const int сравнение = а < б ? -1 : (б < а ? 1 : 0);
                const QString з = знак;
                const bool да = з == "=" ? сравнение == 0 : з == "<>" ? сравнение != 0 : з == "<" ? сравнение < 0
                              : з == ">" ? сравнение > 0 : з == "<=" ? сравнение <= 0 : сравнение >= 0;
                return да ? 1LL : 0LL;
            }
        return а;
    }
    bool В_конце() const { return л_[п_].вид == Вид::Конец; }
    const Лексема& Текущая() const { return л_[п_]; }
    // Steps forward on a match and leaves the position alone otherwise, so alternatives can be
    // tried in turn. String lexemes are not matched: a quoted '+' is not an operator.
    bool Есть(const QString& текст) {
        if ((л_[п_].вид == Вид::Знак || л_[п_].вид == Вид::Имя) && л_[п_].текст == текст) {
            ++п_;
            return true;
        }
        return false;
    }
    void Ждать(const QString& текст) {
        if (!Есть(текст)) throw std::runtime_error(("expected " + текст + " at " + л_[п_].текст).toStdString());
    }
    QString Имя() {
        if (л_[п_].вид != Вид::Имя) throw std::runtime_error("a name expected");
        return л_[п_++].текст;
    }
    // An empty result means that no bracket followed the name; Присвоить uses this to tell a
    // variable from an array element. Inside brackets at least one index is required.
    std::vector<long long> Индексы() {
        std::vector<long long> и;
        if (!Есть("(") && !Есть("[")) return и;
        do и.push_back(Целое(Выражение()));
        while (Есть(","));
        if (!Есть(")")) Ждать("]");
        return и;
    }

private:
    Значение Сумма() {
        Значение а = Произведение();
        for (;;) {
            if (Есть("+")) {
                const Значение б = Произведение();
                // The left operand decides the meaning: a string joins, a number adds. Mixing the
                // two throws from Текст or Целое.
                if (std::holds_alternative<QString>(а)) а = Текст(а) + Текст(б);
                else а = Целое(а) + Целое(б);
            } else if (Есть("-")) {
                а = Целое(а) - Целое(Произведение());
            } else {
                return а;
            }
        }
    }
    // BASIC's order: * and / first, then \, then MOD, then + and -.
    Значение Произведение() { return Деление_с_остатком(0); }
    // One function serves three precedence levels: 0 is MOD, 1 is \, 2 is *, and level 3 passes on
    // to the unary minus. Operands are read one level up, so "17 MOD 5 * 2" first makes 10 and
    // then gives 7. The loop groups equal signs from the left.
    Значение Деление_с_остатком(int уровень) {
        static const QString знаки[] = {"MOD", "\\", "*"};
        if (уровень == 3) return Унарное();
        Значение первое = Деление_с_остатком(уровень + 1);
        // A string goes up unchanged so that Сумма can join it; these levels work on numbers
        // alone.
        if (!std::holds_alternative<long long>(первое)) return первое;
        long long а = Целое(первое);
        for (;;) {
            if (Есть(знаки[уровень])) {
                const long long б = Целое(Деление_с_остатком(уровень + 1));
                if (уровень == 0) а %= б;
                else if (уровень == 1) а /= б;   // integer division, toward zero
                else а *= б;
            } else {
                return а;
            }
        }
    }
    Значение Унарное() {
        if (Есть("-")) return -Целое(Унарное());
        return Первичное();
    }
    Значение Первичное() {
        const Лексема л = л_[п_];
        if (л.вид == Вид::Число) { ++п_; return л.число; }
        if (л.вид == Вид::Строка) { ++п_; return л.текст; }
        if (Есть("(")) {
            Значение з = Выражение();
            Ждать(")");
            return з;
        }
        const QString имя = Имя();
        // The function names are checked before arrays and variables, so a variable with one of
        // these names could not be read.
        if (имя == "Длина" || имя == "Извлечь" || имя == "Склеить") {
            Ждать("(");
            std::vector<Значение> аргументы;
            do аргументы.push_back(Выражение());
            while (Есть(","));
            Ждать(")");
            if (имя == "Длина") return (long long)Текст(аргументы.at(0)).size();
            if (имя == "Извлечь") {
                const QString s = Текст(аргументы.at(0));
                const long long i = Целое(аргументы.at(1));
                // Positions count from 1, as in the task language: the third character of 'КОТ' is
                // 'Т', at index 2 of the QString.
                if (i < 1 || i > s.size()) throw std::runtime_error("Извлечь past the string");
                return QString(s[qsizetype(i - 1)]);
            }
            return Текст(аргументы.at(0)) + Текст(аргументы.at(1));
        }
        // A bracket after the name means an array element, and an unassigned one reads as 0. An
        // unassigned plain variable throws below, which catches a misspelt name.
        if (Текущая().текст == "(" || Текущая().текст == "[") return м_.Элемент(имя, Индексы());
        auto it = м_.переменные.find(имя);
        if (it == м_.переменные.end()) throw std::runtime_error(("no variable " + имя).toStdString());
        return it->second;
    }

    Машина& м_;
    std::vector<Лексема> л_;
    size_t п_ = 0;
};

// An assignment "name = expr", "name(i, j) = expr" or, in the algorithmic language, with ":=".
void Присвоить(Машина& м, Разбор& р, const QString& знак) {
    const QString имя = р.Имя();
    const auto индексы = р.Индексы();
    р.Ждать(знак);
    const Значение з = р.Выражение();
    if (!р.В_конце()) throw std::runtime_error(("left over: " + р.Текущая().текст).toStdString());
    // Counted once the whole line has been read and evaluated, so a line that throws earlier adds
    // no step.
    ++м.шагов;
    if (индексы.empty()) м.переменные[имя] = з;
    else м.массивы[имя][индексы] = Целое(з);
}

// The line of the NEXT or кц that closes the block opened at `от`.
size_t Конец_блока(const QStringList& строки, size_t от, const QString& открывает, const QString& закрывает) {
    int глубина = 0;
    for (size_t i = от; i < size_t(строки.size()); ++i) {
        const QString слово = строки[qsizetype(i)].section(' ', 0, 0, QString::SectionSkipEmpty);
        if (слово == открывает) ++глубина;
        if (слово == закрывает && --глубина == 0) return i;
    }
    throw std::runtime_error(("no " + закрывает).toStdString());
}

void Бейсик_от(Машина& м, const QStringList& строки, size_t от, size_t до) {
    for (size_t i = от; i < до; ++i) {
        const QString строка = строки[qsizetype(i)].trimmed();
        // Comment lines must be dropped before Разбить, which would take the apostrophe for the
        // start of a string.
        if (строка.isEmpty() || строка.startsWith(u'\'')) continue;
        Разбор р(м, Разбить(строка));
        if (р.Есть("FOR")) {
            const QString v = р.Имя();
            р.Ждать("=");
            const long long с = Целое(р.Выражение());
            р.Ждать("TO");
            const long long по = Целое(р.Выражение());
            const size_t конец = Конец_блока(строки, i, "FOR", "NEXT");
            // Both limits are read once, and k is kept apart from the variable, so an assignment
            // in the body does not change the number of passes. After the loop the variable holds
            // the last value used, 3 for "1 TO 3"; when the start exceeds the limit it is not set
            // at all.
            for (long long k = с; k <= по; ++k) {
                м.переменные[v] = k;
                Бейсик_от(м, строки, i + 1, конец);
            }
            i = конец;
        } else if (р.Есть("IF")) {
            // IF cond THEN statement: the test is read up to THEN.
            const qsizetype then = строка.indexOf(" THEN ");
            ++м.шагов;
            // In "IF b > 9 THEN c = 1" `then` is 8: the condition is the 6 characters after IF,
            // and the statement starts at 14, past the six characters of " THEN ". It runs as a
            // one-line program and counts its own step beside the one for the test.
            if (Целое(м.Вычислить(строка.mid(2, then - 2))) != 0) Бейсик_от(м, {строка.mid(then + 6)}, 0, 1);
        } else {
            Присвоить(м, р, "=");
        }
    }
}

void Алгоритм_от(Машина& м, const QStringList& строки, size_t от, size_t до) {
    for (size_t i = от; i < до; ++i) {
        const QString строка = строки[qsizetype(i)].trimmed();
        if (строка.startsWith("пока")) {
            const QString условие = строка.mid(4);
            // value() gives an empty string past the end, so a пока on the last line also ends in
            // this error.
            if (строки.value(qsizetype(i + 1)).trimmed() != "нц") throw std::runtime_error("пока without нц");
            const size_t конец = Конец_блока(строки, i + 1, "нц", "кц");
            // The condition is evaluated anew before every pass, and its checks add nothing to
            // шагов. The body lies between нц at i + 1 and кц at `конец`.
            for (int круг = 0; Целое(м.Вычислить(условие)) != 0; ++круг) {
                if (круг > 100000) throw std::runtime_error("endless loop");
                Алгоритм_от(м, строки, i + 2, конец);
            }
            i = конец;
        } else {
            Разбор р(м, Разбить(строка));
            Присвоить(м, р, ":=");
        }
    }
}

}  // namespace

// Quoted text is converted as well as names. After Пройти, variables are therefore stored under
// Cyrillic look-alikes, and presets or reads must spell them so.
QString По_виду(const QString& текст) {
    QString в;
    for (QChar c : текст) в += Слить_вид(c);
    return в;
}

long long Машина::Число(const QString& имя) const { return Целое(переменные.at(имя)); }
QString Машина::Строка(const QString& имя) const { return Текст(переменные.at(имя)); }
// Looks up with find, so reading an element does not create it.
long long Машина::Элемент(const QString& массив, std::vector<long long> индексы) const {
    auto м = массивы.find(массив);
    if (м == массивы.end()) return 0;
    auto э = м->second.find(индексы);
    return э == м->second.end() ? 0 : э->second;
}

Значение Машина::Вычислить(const QString& выражение) {
    Разбор р(*this, Разбить(выражение));
    Значение з = р.Выражение();
    if (!р.В_конце()) throw std::runtime_error(("left over in " + выражение).toStdString());
    return з;
}

void Машина::Бейсик(const QStringList& строки) { Бейсик_от(*this, строки, 0, size_t(строки.size())); }
void Машина::Алгоритм(const QStringList& строки) { Алгоритм_от(*this, строки, 0, size_t(строки.size())); }

// Follows arrows from the way in until one leads to no block, its `к` being empty. A box or join
// point must have exactly one way out; a diamond takes the arrow whose label, in lower case, is
// "да" or "нет".
void Машина::Пройти(const шаблоны::блок_схема::Схема& схема) {
    using шаблоны::блок_схема::Фигура;
    const auto* вход = схема.Вход();
    if (!вход) throw std::runtime_error("no way in");
    QString где = вход->к;
    for (int шаг = 0; !где.isEmpty(); ++шаг) {
        if (шаг > 100000) throw std::runtime_error("endless loop");
        const auto* блок = схема.Найти(где);
        if (!блок) throw std::runtime_error(("no block " + где).toStdString());
        const auto выходы = схема.Выходы(где);
        const шаблоны::блок_схема::Стрелка* дальше = nullptr;
        if (блок->фигура == Фигура::Условие) {
            const QString ответ = Целое(Вычислить(По_виду(блок->текст))) != 0 ? "да" : "нет";
            for (const auto* с : выходы)
                if (с->подпись.toLower() == ответ) дальше = с;
        } else {
            // Each line of a box is one assignment; a join point has nothing to run and just
            // passes control on.
            if (блок->фигура == Фигура::Блок)
                for (const QString& строка : блок->текст.split('\n')) {
                    Разбор р(*this, Разбить(По_виду(строка)));
                    Присвоить(*this, р, ":=");
                }
            if (выходы.size() == 1) дальше = выходы[0];
        }
        if (!дальше) throw std::runtime_error(("no way on from " + где).toStdString());
        где = дальше->к;
    }
}

}  // namespace трасса

// ---- The interpreter itself, on fragments whose outcome is known ----
#include <gtest/gtest.h>

namespace {

TEST(Интерпретатор, Бейсик_деление_остаток_циклы_массивы) {
    трасса::Машина м;
    // MOD binds looser than * and \\: b = 17 \\ 5 + 17 MOD 10.
    м.Бейсик({"a = 17", "b = a \\ 5 + a MOD 5 * 2", "' a comment", "FOR i = 1 TO 3", "FOR j = i TO 3",
              "S( i , j ) = i * 10 + j", "NEXT j", "NEXT i", "IF b > 9 THEN c = 1", "IF b < 9 THEN c = 2"});
    EXPECT_EQ(м.Число("b"), 3 + 7);
    EXPECT_EQ(м.Элемент("S", {2, 3}), 23);
    // The inner loop starts at i, so the row 3, column 2 element is not assigned and reads as 0.
    EXPECT_EQ(м.Элемент("S", {3, 2}), 0);
    EXPECT_EQ(м.Число("c"), 1);
    EXPECT_EQ(м.Число("i"), 3);
}

TEST(Интерпретатор, Алгоритмический_язык_строки) {
    трасса::Машина м;
    м.переменные["s"] = QString("КОТ");
    // i runs 3, 2, 1, adding 'Т', 'О' and 'К' in turn.
    м.Алгоритм({"i:= Длина(s)", "r:= ''", "пока i > 0", "нц", "r:= Склеить (r, Извлечь (s, i))", "i:= i - 1", "кц"});
    EXPECT_EQ(м.Строка("r"), "ТОК");
    EXPECT_THROW(м.Алгоритм({"пока 1 = 1", "нц", "кц"}), std::runtime_error);
}

TEST(Интерпретатор, Блок_схема_и_буквы_по_виду) {
    using namespace шаблоны::блок_схема;
    // a := 3 (Latin a), then while a > 0: a := a − 1, counting in c.
    const Схема с = {.блоки = {{"Начало", Фигура::Блок, "a := 3\nc := 0"},
                               {"Пока", Фигура::Условие, "а > 0"},
                               {"Шаг", Фигура::Блок, "a := a − 1\nc := c + 1"}},
                     .стрелки = {{.к = "Начало", .через = {{0, 0}}},
                                 {.от = "Начало", .к = "Пока"},
                                 {.от = "Пока", .к = "Шаг", .подпись = "Да"},
                                 {.от = "Шаг", .к = "Пока"},
                                 {.от = "Пока", .подпись = "нет", .через = {{0, 0}}}}};
    трасса::Машина м;
    м.Пройти(с);
    EXPECT_EQ(м.Число("а"), 0);   // the Latin a and the Cyrillic а are one letter
    // Three passes bring the first variable from 3 to 0, each adding 1 to the counter; the label
    // "Да" also shows that case does not matter.
    EXPECT_EQ(м.Число("с"), 3);
    EXPECT_EQ(трасса::По_виду("b:= 'A'"), "b:= 'А'");
}

}  // namespace
