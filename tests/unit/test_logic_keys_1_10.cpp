// The keys of Ло1–Ло10, each worked out anew from its statement and compared with what the
// screen accepts: which answer button it takes as right, and what that button's caption says.
#include "screen_probe.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

using проба::Подпись;
using проба::Подписи_ответов;
using проба::Верная_подпись;
using проба::Единственный;
using проба::Ожидать_вариант;

// The number of the one button the screen accepts, or 0.
int Верный(const QString& экран) {
    const auto верные = проба::Верные_кнопки(экран);
    return верные.size() == 1 ? верные[0] : 0;
}

QString Подпись_на_списке(int n) { return Подпись("ЛО", "Label" + QString::number(n)); }

bool Следует(bool a, bool b) { return !a || b; }

using Формула2 = std::function<bool(bool, bool)>;
using Формула3 = std::function<bool(bool, bool, bool)>;

// The list shows Label1..Label19, each captioned with its own question's number.
TEST(Ключи_Ло1_Ло10, Метки_списка_названы_по_своим_вопросам) {
    for (int n = 1; n <= 19; ++n) {
        const QString caption = Подпись_на_списке(n);
        EXPECT_TRUE(caption.startsWith("Ло" + QString::number(n) + ". ")) << n << ": " << qPrintable(caption);
    }
}

// ---------------------------------------------------------------------------------------------
// Ло1: ¬(first letter a vowel ⇒ fourth letter a consonant), on the names of the buttons.
TEST(Ключи_Ло1_Ло10, Ло1_имя_по_гласным_и_согласным) {
    const QString гласные = "АЕЁИОУЫЭЮЯ";
    auto гласная = [&](QChar c) { return гласные.contains(c.toUpper()); };
    auto согласная = [&](QChar c) { return c.isLetter() && !гласная(c) && c != u'Ь' && c != u'Ъ'; };
    std::vector<bool> истинно;
    for (const QString& имя : Подписи_ответов("Ло1")) {
        ASSERT_GE(имя.size(), 4) << qPrintable(имя);
        истинно.push_back(!Следует(гласная(имя[0]), согласная(имя[3])));
    }
    EXPECT_EQ(Единственный(истинно), Верный("Ло1"));
}

// Ло2: the option equivalent to ¬(A ∨ ¬B) on all four assignments.
TEST(Ключи_Ло1_Ло10, Ло2_равносильное_выражение) {
    const Формула2 выражение = [](bool A, bool B) { return !(A || !B); };
    const std::vector<Формула2> варианты = {
        [](bool A, bool B) { return A || B; },
        [](bool A, bool B) { return A && B; },
        [](bool A, bool B) { return !A || !B; },
        [](bool A, bool B) { return !A && B; },
    };
    std::vector<bool> равносильно;
    for (const Формула2& f : варианты) {
        bool все = true;
        for (int m = 0; m < 4; ++m) все = все && f(m & 1, m & 2) == выражение(m & 1, m & 2);
        равносильно.push_back(все);
    }
    Ожидать_вариант("Ло2", Единственный(равносильно));
}

// Ло3: the formula that agrees with the three rows of the truth-table fragment.
TEST(Ключи_Ло1_Ло10, Ло3_формула_по_таблице_истинности) {
    struct Строка { bool X, Y, Z, F; };
    const std::vector<Строка> таблица = {{0, 0, 0, 1}, {0, 0, 1, 0}, {0, 1, 0, 1}};
    const std::vector<Формула3> формулы = {
        [](bool X, bool Y, bool Z) { return !X && !Y && Z; },
        [](bool X, bool Y, bool Z) { return !X || !Y || Z; },
        [](bool X, bool Y, bool Z) { return X || Y || !Z; },
        [](bool X, bool Y, bool Z) { return X || Y || Z; },
    };
    std::vector<bool> подходит;
    for (const Формула3& f : формулы) {
        bool все = true;
        for (const Строка& с : таблица) все = все && f(с.X, с.Y, с.Z) == с.F;
        подходит.push_back(все);
    }
    Ожидать_вариант("Ло3", Единственный(подходит));
}

// Ло4: first А, Б or В; second Б, В or Г; third А, В or Г not standing first or second.
TEST(Ключи_Ло1_Ло10, Ло4_цепочка_бусин_по_правилу) {
    auto по_правилу = [](const QString& ц) {
        return ц.size() == 3 && QString("АБВ").contains(ц[0]) && QString("БВГ").contains(ц[1]) &&
               QString("АВГ").contains(ц[2]) && ц[2] != ц[0] && ц[2] != ц[1];
    };
    std::vector<bool> подходит;
    for (const QString& ц : Подписи_ответов("Ло4")) подходит.push_back(по_правилу(ц));
    EXPECT_EQ(Единственный(подходит), Верный("Ло4"));
}

// Ло5: the wishes are read from the list label ("М - 1 или 2, ..."), the schedules from the buttons.
TEST(Ключи_Ло1_Ло10, Ло5_расписание_по_пожеланиям_учителей) {
    std::map<QChar, std::set<int>> пожелания;
    QRegularExpression re("([А-ЯЁ]) - (\\d) или (\\d)");
    for (auto it = re.globalMatch(Подпись_на_списке(5)); it.hasNext();) {
        const auto m = it.next();
        пожелания[m.captured(1)[0]] = {m.captured(2).toInt(), m.captured(3).toInt()};
    }
    ASSERT_EQ(пожелания.size(), 4u);
    std::vector<bool> устраивает;
    for (const QString& расписание : Подписи_ответов("Ло5")) {
        bool все = расписание.size() == 4;
        for (int урок = 1; все && урок <= 4; ++урок) {
            auto i = пожелания.find(расписание[урок - 1]);
            все = i != пожелания.end() && i->second.count(урок);
        }
        устраивает.push_back(все);
    }
    EXPECT_EQ(Единственный(устраивает), Верный("Ло5"));
}

// Ло6: the records with Место <= 5 И (В > 4 ИЛИ МЗ > 12) counted in the tournament table.
TEST(Ключи_Ло1_Ло10, Ло6_число_записей_турнирной_таблицы) {
    struct Запись { int место, В, Н, П, О, МЗ, МП; };
    const std::vector<Запись> таблица = {
        {1, 5, 3, 1, 18, 9, 5},  {2, 6, 0, 3, 18, 13, 7}, {3, 4, 1, 4, 16, 13, 7},
        {4, 3, 6, 0, 15, 5, 2},  {5, 3, 3, 3, 12, 14, 17}, {6, 3, 2, 4, 11, 13, 7}};
    int число = 0;
    for (const Запись& з : таблица) число += з.место <= 5 && (з.В > 4 || з.МЗ > 12);
    EXPECT_EQ(Верная_подпись("Ло6"), QString::number(число));
    EXPECT_EQ(Подписи_ответов("Ло6").count(QString::number(число)), 1);
}

// Ло7: the rows shown in the frame follow the doubling rule; the place and the row asked for are
// read from the list label; the digit there is the right caption.
TEST(Ключи_Ло1_Ло10, Ло7_цифра_строки_по_правилу_удвоения) {
    QStringList строки = {"0"};
    for (int i = 1; i <= 9; ++i) строки << строки.last() + строки.last() + QString::number(i);

    QRegularExpression вид_строки("^\\((\\d)\\) (\\d+)$");
    int показано = 0;
    проба::Свежая_программа();
    for (const auto& о : формы::Screens("Ло7").Элементы()) {
        if (!о->Parent() || о->Parent()->Name() != "Frame1") continue;
        const auto m = вид_строки.match(о->Caption());
        ASSERT_TRUE(m.hasMatch()) << qPrintable(о->Caption());
        EXPECT_EQ(m.captured(2), строки[m.captured(1).toInt()]) << "row " << qPrintable(m.captured(1));
        ++показано;
    }
    EXPECT_EQ(показано, 4);

    const auto m = QRegularExpression("на (\\d+) месте в \"(\\d)\" строке").match(Подпись_на_списке(7));
    ASSERT_TRUE(m.hasMatch());
    const int место = m.captured(1).toInt(), строка = m.captured(2).toInt();
    EXPECT_TRUE(Подпись("Ло7", "Label1").contains(QString::number(место) + "-м месте"));
    EXPECT_EQ(строки[строка].size(), 63);
    ASSERT_LE(место, строки[строка].size());
    EXPECT_EQ(Верная_подпись("Ло7"), QString(строки[строка][место - 1]));
}

// Ло8: each query evaluated on every page made of the words цветы, Тайвань, Хонсю, остров; the
// right one selects exactly the pages on flowers of Taiwan or Honshu.
TEST(Ключи_Ло1_Ло10, Ло8_запрос_поиска) {
    const QStringList слова = {"цветы", "Тайвань", "Хонсю", "остров"};
    const QStringList запросы = {
        "цветы & (Тайвань | Хонсю)",
        "цветы & Тайвань & Хонсю",
        "цветы | Тайвань| Хонсю",
        "цветы & (остров | Тайвань | Хонсю)",
    };
    // A small evaluator: | binds looser than &, brackets group.
    struct Разбор {
        QStringList лексемы;
        int i = 0;
        std::set<QString> страница = {};
        bool Или() {
            bool v = И();
            while (i < лексемы.size() && лексемы[i] == "|") { ++i; v = И() || v; }
            return v;
        }
        bool И() {
            bool v = Первичное();
            while (i < лексемы.size() && лексемы[i] == "&") { ++i; v = Первичное() && v; }
            return v;
        }
        bool Первичное() {
            if (лексемы[i] == "(") { ++i; bool v = Или(); ++i; return v; }
            return страница.count(лексемы[i++]) > 0;
        }
    };
    auto лексемы = [](QString запрос) {
        for (const char* знак : {"(", ")", "&", "|"}) запрос.replace(знак, QString(" ") + знак + " ");
        return запрос.split(' ', Qt::SkipEmptyParts);
    };
    std::vector<bool> верен;
    for (const QString& запрос : запросы) {
        bool все = true;
        for (int m = 0; m < 16; ++m) {
            Разбор р{лексемы(запрос)};
            for (int k = 0; k < 4; ++k)
                if (m & (1 << k)) р.страница.insert(слова[k]);
            const bool нужна = р.страница.count("цветы") && (р.страница.count("Тайвань") || р.страница.count("Хонсю"));
            все = все && р.Или() == нужна && р.i == р.лексемы.size();
        }
        верен.push_back(все);
    }
    Ожидать_вариант("Ло8", Единственный(верен));
}

// Ло9: X > 1 ∧ ((X < 5) ⇒ (X < 3)) on the numbers of the buttons.
TEST(Ключи_Ло1_Ло10, Ло9_число_X) {
    std::vector<bool> истинно;
    for (const QString& п : Подписи_ответов("Ло9")) {
        const int X = п.toInt();
        истинно.push_back(X > 1 && Следует(X < 5, X < 3));
    }
    EXPECT_EQ(Единственный(истинно), Верный("Ло9"));
}

// Ло10: the scheme whose edges and costs are those of the table, no more and no fewer.
TEST(Ключи_Ло1_Ло10, Ло10_схема_по_таблице_стоимостей) {
    using Рёбра = std::map<QString, int>;
    const Рёбра таблица = {{"AB", 4}, {"AD", 5}, {"BC", 3}, {"BD", 6}};
    auto ребро = [](QString a, QString b) { return a < b ? a + b : b + a; };
    struct Р { QString a, b; int цена; };
    const std::vector<std::vector<Р>> схемы = {
        {{"A", "B", 4}, {"B", "C", 3}, {"C", "D", 5}, {"A", "D", 6}},
        {{"B", "C", 5}, {"A", "B", 4}, {"B", "D", 6}, {"A", "D", 3}},
        {{"A", "B", 4}, {"A", "D", 6}, {"B", "D", 5}, {"C", "D", 3}},
        {{"A", "B", 4}, {"B", "C", 3}, {"B", "D", 6}, {"D", "A", 5}},
    };
    std::vector<bool> совпадает;
    for (const auto& схема : схемы) {
        Рёбра р;
        for (const Р& е : схема) р[ребро(е.a, е.b)] = е.цена;
        совпадает.push_back(р == таблица);
    }
    Ожидать_вариант("Ло10", Единственный(совпадает));
}

}  // namespace
