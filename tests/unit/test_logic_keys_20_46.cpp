// Answer keys of the second logic section, Ло20–Ло46, each worked out here on its own (a search
// over the puzzle's cases, the executor's programs, the truth tables, a simulation of the robot)
// and compared with what the built screen accepts. Where the statement's data can be read from
// the screen (button captions, table cells, the strings shown), it is read from there.
#include "screen_probe.h"

#include "sections/logic/logic.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <vector>

namespace {

using проба::Верная_подпись;
using проба::Верные_кнопки;
using проба::Единственный;
using проба::Ожидать_вариант;
using проба::Подпись;
using проба::Подписи_ответов;
using проба::Принимает;

// Every program of at most `длина` commands that turns `из` into `в`, as its command numbers.
QStringList Программы(int из, int в, int длина, const std::vector<std::function<long(long)>>& команды) {
    QStringList найдены;
    std::function<void(long, QString)> шаг = [&](long число, QString программа) {
        if (число == в && !программа.isEmpty()) найдены << программа;
        if (программа.size() == длина) return;
        for (size_t k = 0; k < команды.size(); ++k) шаг(команды[k](число), программа + QString::number(k + 1));
    };
    шаг(из, {});
    return найдены;
}

// The four ways the executor questions take a program: "12211", "1 2 2 1 1", "1,2,2,1,1", "1, 2, 2, 1, 1".
QStringList Записи(const QString& программа) {
    QStringList цифры;
    for (QChar c : программа) цифры << QString(c);
    return {программа, цифры.join(' '), цифры.join(','), цифры.join(", ")};
}

void Ожидать_программу(const QString& экран, const QStringList& программы) {
    ASSERT_EQ(программы.size(), 1) << qPrintable(экран) << ": " << программы.join(' ').toStdString();
    for (const QString& запись : Записи(программы[0])) EXPECT_TRUE(Принимает(экран, запись)) << запись.toStdString();
    EXPECT_FALSE(Принимает(экран, программы[0] + " "));
    EXPECT_FALSE(Принимает(экран, "21211"));  // the statement's example
}

// A formula over named truth values, as the captions write it: "X \/ ¬Y \/ Z", "¬A /\ B /\ ¬C".
bool Вычислить(const QString& формула, const std::map<QChar, bool>& значения) {
    QString ф = формула;
    ф.replace("\\/", "|").replace("/\\", "&").remove(' ');
    const bool или = ф.contains('|');
    bool итог = !или;
    for (const QString& член : ф.split(или ? '|' : '&')) {
        const bool не = член.startsWith(QChar(0x00AC));
        const bool v = значения.at(член.back()) != не;
        итог = или ? (итог || v) : (итог && v);
    }
    return итог;
}

// ---- Ло20: one boy lied twice, the other two told the truth ----
TEST(КлючиЛогики20_46, Ло20_кто_разбил_вазу) {
    const QStringList мальчики = {"Саша", "Ваня", "Коля"};
    std::set<QString> виновные;
    for (const QString& разбил : мальчики)
        for (bool саша_играл : {false, true})
            for (bool уроки_сделаны : {false, true}) {
                const bool К = разбил == "Коля", В = разбил == "Ваня";
                // Each boy's two statements.
                const std::vector<std::array<bool, 2>> слова = {
                    {!К, В},                 // Саша: Коля did not kick the ball; Ваня did it
                    {К, !саша_играл},        // Ваня: Коля broke it; Саша did not play indoors
                    {!В, !уроки_сделаны},    // Коля: not Ваня; I have not done my lessons
                };
                int лгунов = 0, честных = 0;
                for (const auto& с : слова) {
                    лгунов += !с[0] && !с[1];
                    честных += с[0] && с[1];
                }
                if (лгунов == 1 && честных == 2) виновные.insert(разбил);
            }
    ASSERT_EQ(виновные.size(), 1u);
    EXPECT_TRUE(Принимает("Ло20", *виновные.begin()));

    // Both explanations write each boy's words as one expression of А (Коля broke it), В (Ваня
    // did) and С (Саша played indoors), Коля's lessons standing as 1: each must be true exactly when
    // both of his claims are, in every case, or the solution drawn from it does not follow.
    формы::Экран& э = проба::Показанный("Ло20");
    for (const char* имя : {"Image1", "Image2"}) {
        const формы::Элемент& карточка = э(имя);
        const QString текст =
            формы::Строки_карточки(*карточка.Picture(), QRectF(0, 0, карточка.Width() / 15, карточка.Height() / 15))
                .join(' ');
        const QRegularExpression выражения(QStringLiteral("1\\) (.+?); +2\\) (.+?); +3\\) (.+?) \\("));
        const QRegularExpressionMatch м = выражения.match(текст);
        ASSERT_TRUE(м.hasMatch()) << qPrintable(текст);
        for (const QString& разбил : мальчики)
            for (bool саша_играл : {false, true}) {
                const bool К = разбил == "Коля", В = разбил == "Ваня";
                const std::map<QChar, bool> значения = {{u'А', К}, {u'В', В}, {u'С', саша_играл}, {u'1', true}};
                const bool слова[3] = {!К && В, К && !саша_играл, !В};
                for (int i = 0; i < 3; ++i) {
                    QString ф = м.captured(i + 1);
                    ф.replace(QStringLiteral("∨"), QStringLiteral("\\/")).replace(QStringLiteral("∧"), QStringLiteral("/\\"));
                    EXPECT_EQ(Вычислить(ф, значения), слова[i]) << имя << " " << qPrintable(м.captured(i + 1));
                }
            }
    }
    for (const QString не_так : {"коля", "Коля ", "Kоля"}) EXPECT_FALSE(Принимает("Ло20", не_так)) << не_так.toStdString();
}

// ---- Ло21, Ло32, Ло43: the executors' programs ----
TEST(КлючиЛогики20_46, Программы_исполнителей) {
    Ожидать_программу("Ло21", Программы(3, 16, 5, {[](long x) { return x - 1; }, [](long x) { return x * 3; }}));
    // Ло32 takes its one program written without separators only.
    const QStringList калькулятор = Программы(0, 28, 6, {[](long x) { return x + 2; }, [](long x) { return x * 3; }});
    ASSERT_EQ(калькулятор.size(), 1) << калькулятор.join(' ').toStdString();
    EXPECT_TRUE(Принимает("Ло32", калькулятор[0]));
    EXPECT_FALSE(Принимает("Ло32", Записи(калькулятор[0])[1]));
    Ожидать_программу("Ло43", Программы(11, 13, 5, {[](long x) { return x - 2; }, [](long x) { return x * 3; }}));
}

// ---- Ло22, Ло35: which of 1–4 makes the statement true ----
TEST(КлючиЛогики20_46, Для_какого_числа_истинно) {
    const auto импл = [](bool a, bool b) { return !a || b; };
    std::vector<bool> ло22, ло35;
    for (int X = 1; X <= 4; ++X) {
        ло22.push_back(импл(X > 3 || X < 3, X < 1));
        ло35.push_back(импл(X < 5, X < 3) && импл(X < 2, X < 1));
    }
    Ожидать_вариант("Ло22", Единственный(ло22));
    Ожидать_вариант("Ло35", Единственный(ло35));
}

// ---- Ло23, Ло36: the option equivalent to the given expression ----
// Truth functions of A, B, C and, for the lower-case c that the fourth option of Ло23 writes, c.
using Функция = std::function<bool(bool, bool, bool, bool)>;
bool Равносильны(const Функция& f, const Функция& g) {
    for (int код = 0; код < 16; ++код)
        if (f(код & 8, код & 4, код & 2, код & 1) != g(код & 8, код & 4, код & 2, код & 1)) return false;
    return true;
}
int Равносильный_вариант(const Функция& выражение, const std::vector<Функция>& варианты) {
    std::vector<bool> подходит;
    for (const Функция& в : варианты) подходит.push_back(Равносильны(выражение, в));
    return Единственный(подходит);
}

TEST(КлючиЛогики20_46, Равносильные_выражения) {
    Ожидать_вариант("Ло23", Равносильный_вариант([](bool A, bool B, bool C, bool) { return !(A && B) && !C; },
        {[](bool A, bool B, bool C, bool) { return !A || B || !C; },
         [](bool A, bool B, bool C, bool) { return (!A || !B) && !C; },
         [](bool A, bool B, bool C, bool) { return (!A || !B) && C; },
         [](bool A, bool B, bool, bool c) { return !(A && B) && !c; }}));
    Ожидать_вариант("Ло36", Равносильный_вариант([](bool A, bool B, bool C, bool) { return !(A || !B || C); },
        {[](bool A, bool B, bool C, bool) { return !A || B || !C; },
         [](bool A, bool B, bool C, bool) { return A && !B && C; },
         [](bool A, bool B, bool C, bool) { return !A || !B || !C; },
         [](bool A, bool B, bool C, bool) { return !A && B && !C; }}));
}

// ---- Ло24: the expression that agrees with three rows of a truth table ----
TEST(КлючиЛогики20_46, Ло24_выражение_по_фрагменту_таблицы) {
    const std::vector<std::array<bool, 4>> строки = {{0, 1, 0, 0}, {1, 1, 0, 1}, {1, 0, 1, 0}};
    const QStringList варианты = {"¬X \\/ Y \\/ ¬Z", "X /\\ Y /\\ ¬Z", "¬X /\\ ¬Y /\\ Z", "X \\/ ¬Y \\/ Z"};
    std::vector<bool> подходит;
    for (const QString& в : варианты) {
        bool все = true;
        for (const auto& с : строки) все = все && Вычислить(в, {{'X', с[0]}, {'Y', с[1]}, {'Z', с[2]}}) == с[3];
        подходит.push_back(все);
    }
    Ожидать_вариант("Ло24", Единственный(подходит));
}

// ---- Ло25: the cheapest journey from A to B in each fare table ----
TEST(КлючиЛогики20_46, Ло25_таблица_где_проезд_не_дороже_6) {
    // The fares between neighbouring stations of the four tables.
    const std::vector<std::map<QString, int>> таблицы = {
        {{"AC", 3}, {"AD", 1}, {"BC", 4}, {"BE", 2}, {"CE", 2}},
        {{"AC", 3}, {"AD", 1}, {"AE", 1}, {"BC", 4}, {"CE", 2}},
        {{"AC", 3}, {"AD", 1}, {"BC", 4}, {"BE", 1}, {"CE", 2}},
        {{"AD", 1}, {"BC", 4}, {"BE", 1}, {"CD", 4}, {"CE", 2}},
    };
    std::vector<bool> подходит;
    std::vector<int> цены;
    for (const auto& т : таблицы) {
        // Floyd–Warshall over A..E.
        const QString станции = "ABCDE";
        std::array<std::array<int, 5>, 5> d;
        for (auto& строка : d) строка.fill(1000);
        for (int i = 0; i < 5; ++i) d[size_t(i)][size_t(i)] = 0;
        for (const auto& [пара, цена] : т) {
            const auto a = size_t(станции.indexOf(пара[0])), b = size_t(станции.indexOf(пара[1]));
            d[a][b] = d[b][a] = цена;
        }
        for (size_t k = 0; k < 5; ++k)
            for (size_t i = 0; i < 5; ++i)
                for (size_t j = 0; j < 5; ++j) d[i][j] = std::min(d[i][j], d[i][k] + d[k][j]);
        цены.push_back(d[0][1]);
        подходит.push_back(d[0][1] <= 6);
    }
    EXPECT_EQ(цены, (std::vector<int>{7, 7, 6, 8}));  // as the explanations reckon them
    Ожидать_вариант("Ло25", Единственный(подходит));
}

// ---- Ло26, Ло38: the bead chains, read from the buttons ----
TEST(КлючиЛогики20_46, Цепочки_бусин_по_правилам) {
    const QString гласные = "АЕИ";
    const auto ло26 = [&](const QString& ц) {
        if (ц.size() != 3 || !QString("АЕИ").contains(ц[0]) || ц[2] == QChar(u'А')) return false;
        for (int i = 0; i + 1 < 3; ++i)
            if (гласные.contains(ц[i]) == гласные.contains(ц[i + 1])) return false;
        return QString("АБВЕИ").contains(ц[1]) && QString("АБВЕИ").contains(ц[2]);
    };
    const auto ло38 = [](const QString& ц) {
        // Last: one of P, N, T, O (the statement writes P and T of this list in Cyrillic look-alikes,
        // the same beads); first: one of P, R, T, O not standing third; third: one of O, P, T, not last.
        if (ц.size() != 4) return false;
        if (!QString("PNTO").contains(ц[3])) return false;
        if (!QString("PRTO").contains(ц[0]) || ц[0] == ц[2]) return false;
        return QString("OPT").contains(ц[2]) && ц[2] != ц[3];
    };
    for (const auto& [экран, правило] : std::vector<std::pair<QString, std::function<bool(const QString&)>>>{
             {"Ло26", ло26}, {"Ло38", ло38}}) {
        QStringList по_правилу;
        for (const QString& ц : Подписи_ответов(экран))
            if (правило(ц)) по_правилу << ц;
        ASSERT_EQ(по_правилу.size(), 1) << qPrintable(экран) << ": " << по_правилу.join(' ').toStdString();
        EXPECT_EQ(Верная_подпись(экран), по_правилу[0]);
    }
}

// ---- Ло27: the query that finds the winner in every table ----
TEST(КлючиЛогики20_46, Ло27_запрос_находит_победителя) {
    struct Участник { int A, B, C; };
    const auto баллы = [](const Участник& у) { return у.A + 2 * у.B + 3 * у.C; };
    // The queries: sort by a key ascending or descending, take the first row.
    const std::vector<std::pair<std::function<int(const Участник&)>, bool>> запросы = {
        {[](const Участник& у) { return у.C; }, false},
        {[](const Участник& у) { return у.C; }, true},
        {баллы, true},
        {баллы, false},
    };
    std::vector<bool> всегда(4, true);
    srand(7);
    for (int таблица = 0; таблица < 300; ++таблица) {
        std::vector<Участник> строки;
        std::set<int> суммы;
        while (строки.size() < 6) {
            Участник у{rand() % 6, rand() % 6, rand() % 6};
            if (суммы.insert(баллы(у)).second) строки.push_back(у);  // every total differs
        }
        const auto победитель = *std::max_element(строки.begin(), строки.end(),
                                                  [&](auto& a, auto& b) { return баллы(a) < баллы(b); });
        for (size_t q = 0; q < запросы.size(); ++q) {
            auto отсортированы = строки;
            const auto& [ключ, убывание] = запросы[q];
            std::stable_sort(отсортированы.begin(), отсортированы.end(),
                             [&](auto& a, auto& b) { return убывание ? ключ(a) > ключ(b) : ключ(a) < ключ(b); });
            if (баллы(отсортированы.front()) != баллы(победитель)) всегда[q] = false;
        }
    }
    Ожидать_вариант("Ло27", Единственный(всегда));
}

// ---- Ло28: which claim the two diagrams allow ----
TEST(КлючиЛогики20_46, Ло28_утверждение_по_диаграммам) {
    const std::map<int, int> по_разрядам = {{2, 25}, {3, 40}, {4, 20}, {5, 15}};
    int всего = 0;
    for (const auto& [р, n] : по_разрядам) всего += n;
    const std::map<QString, int> по_специальностям = {{"Т", всего / 2}, {"С", всего / 4}, {"Ф", всего / 4}};
    // "All workers of grade g can be of speciality s" when they fit into it, and "all of s can be of
    // grade g" when s fits into g.
    const std::vector<bool> можно = {
        по_разрядам.at(3) <= по_специальностям.at("Т"),
        по_разрядам.at(3) <= по_специальностям.at("Ф"),
        по_специальностям.at("С") <= по_разрядам.at(5),
        по_специальностям.at("Т") <= по_разрядам.at(4),
    };
    const int номер = Единственный(можно);
    ASSERT_NE(номер, 0);
    EXPECT_EQ(Верная_подпись("Ло28"), QStringList({"А", "Б", "В", "Г"})[номер - 1]);
}

// ---- Ло29: the largest whole X ----
TEST(КлючиЛогики20_46, Ло29_наибольшее_целое) {
    int наибольшее = -100000;
    for (int X = -1000; X <= 1000; ++X)
        if (!(90 < X * X) || X < X - 1) наибольшее = std::max(наибольшее, X);
    EXPECT_TRUE(Принимает("Ло29", QString::number(наибольшее)));
    for (const QString не_так : {" 9", "9 ", "09", "+9", "9.0"}) EXPECT_FALSE(Принимает("Ло29", не_так)) << не_так.toStdString();
}

// ---- Ло30: ГБВА in two-bit codes, written in hexadecimal ----
TEST(КлючиЛогики20_46, Ло30_код_в_шестнадцатеричной_записи) {
    const QString буквы = "АБВГ";
    int код = 0;
    for (QChar б : QString("ГБВА")) код = код * 4 + int(буквы.indexOf(б));
    EXPECT_EQ(Верная_подпись("Ло30"), QString::number(код, 16).toUpper());
}

// ---- Ло31, Ло46: queries ordered by the pages they find ----
// A query is its words and one operation; every page mentions some set of the words, and each
// set occurs once, so a query's count is the number of sets it matches.
struct Запрос {
    QString буква;
    QStringList слова;
    bool и = false;
};
QString По_возрастанию(const std::vector<Запрос>& запросы) {
    QStringList все;
    for (const Запрос& з : запросы)
        for (const QString& с : з.слова)
            if (!все.contains(с)) все << с;
    std::vector<std::pair<int, QString>> счёт;
    for (const Запрос& з : запросы) {
        int n = 0;
        for (int набор = 0; набор < (1 << все.size()); ++набор) {
            int есть = 0;
            for (const QString& с : з.слова) есть += (набор >> все.indexOf(с)) & 1;
            n += з.и ? есть == з.слова.size() : есть > 0;
        }
        счёт.push_back({n, з.буква});
    }
    std::sort(счёт.begin(), счёт.end());
    QString порядок;
    for (size_t i = 0; i < счёт.size(); ++i) {
        if (i > 0 && счёт[i].first == счёт[i - 1].first) return {};  // no strict order
        порядок += счёт[i].second;
    }
    return порядок;
}

TEST(КлючиЛогики20_46, Запросы_к_поисковому_серверу) {
    const QString ло31 = По_возрастанию({{"А", {"волейбол", "баскетбол", "подача"}},
                                         {"Б", {"волейбол", "баскетбол", "подача", "блок"}},
                                         {"В", {"волейбол", "баскетбол"}},
                                         {"Г", {"волейбол", "баскетбол", "подача"}, true}});
    EXPECT_TRUE(Принимает("Ло31", ло31)) << ло31.toStdString();

    // Ло46: the words of each query read from its cell; the signs laid over the cells are & in
    // rows Б and В and | in row Г.
    const auto слова = [](const QString& метка) { return Подпись("Ло46", метка).split(' ', Qt::SkipEmptyParts); };
    const QString ло46 = По_возрастанию({{"А", слова("Label6")},
                                         {"Б", слова("Label7"), true},
                                         {"В", слова("Label9"), true},
                                         {"Г", слова("Label11")}});
    EXPECT_EQ(ло46.size(), 4);
    EXPECT_TRUE(Принимает("Ло46", ло46)) << ло46.toStdString();
    for (const QString не_так : {"BВАГ", "БBАГ", "бваг", "БВАГ "}) EXPECT_FALSE(Принимает("Ло46", не_так)) << не_так.toStdString();
}

// ---- Ло33, Ло44: the fans' guesses, each fan right once ----
// Every arrangement of places 1–4 over the names in which each fan has exactly one of his two
// guesses right; a guess is a name and a place.
QStringList Расстановки(const QStringList& имена, const std::vector<std::array<std::pair<QString, int>, 2>>& болельщики) {
    std::vector<int> места = {1, 2, 3, 4};
    QStringList найдены;
    do {
        bool годится = true;
        for (const auto& догадки : болельщики) {
            int верно = 0;
            for (const auto& [имя, место] : догадки) верно += места[size_t(имена.indexOf(имя))] == место;
            годится = годится && верно == 1;
        }
        if (годится) {
            QString ответ;
            for (int м : места) ответ += QString::number(м);
            найдены << ответ;
        }
    } while (std::next_permutation(места.begin(), места.end()));
    return найдены;
}

TEST(КлючиЛогики20_46, Ло33_места_в_турнире_по_тенису) {
    const QStringList расстановки = Расстановки(
        {"Наташа", "Маша", "Люда", "Рита"},
        {{{{"Наташа", 1}, {"Маша", 2}}}, {{{"Люда", 1}, {"Рита", 4}}}, {{{"Рита", 3}, {"Наташа", 2}}}});
    ASSERT_EQ(расстановки.size(), 1) << расстановки.join(' ').toStdString();
    EXPECT_TRUE(Принимает("Ло33", расстановки[0]));
    // The stored key leaves the second fan with no right guess.
    EXPECT_FALSE(Принимает("Ло33", "1423"));
}

TEST(КлючиЛогики20_46, Ло44_места_в_турнире_четырёх) {
    // The names in the order the answer asks for them.
    const QStringList имена = {"Джон", "Ник", "Билл", "Макс"};
    const QStringList расстановки =
        Расстановки(имена, {{{{"Макс", 1}, {"Билл", 2}}}, {{{"Билл", 3}, {"Ник", 1}}}, {{{"Макс", 4}, {"Джон", 1}}}});
    ASSERT_EQ(расстановки.size(), 1) << расстановки.join(' ').toStdString();
    EXPECT_TRUE(Принимает("Ло44", расстановки[0]));
    // The names' numbers in the order of the places is not what the statement asks.
    EXPECT_FALSE(Принимает("Ло44", "2314"));
    // The names as the statement lists them.
    const QString условие = Подпись("Ло44", "Вопрос");
    EXPECT_TRUE(условие.contains("заняли " + имена.join(", ") + "?")) << условие.toStdString();
}

// ---- Ло34, Ло45: the strings built by a rule, checked against those the statement shows ----
TEST(КлючиЛогики20_46, Строки_по_правилу) {
    // Ло34: the previous string twice, then the string's own number.
    std::vector<QString> ло34 = {"1"};
    for (int i = 2; i <= 8; ++i) ло34.push_back(ло34.back() + ло34.back() + QString::number(i));
    // Ло45: the string's own number, then the previous string twice.
    std::vector<QString> ло45 = {"1"};
    for (int i = 2; i <= 7; ++i) ло45.push_back(QString::number(i) + ло45.back() + ло45.back());

    const auto показанные = [](const QString& экран) {
        std::map<int, QString> строки;
        auto всё = QRegularExpression(QStringLiteral("\\((\\d)\\)[ \\t]+(\\d+)")).globalMatch(Подпись(экран, "Вопрос"));
        while (всё.hasNext()) {
            const auto m = всё.next();
            строки[m.captured(1).toInt()] = m.captured(2);
        }
        return строки;
    };
    for (const auto& [экран, строки] : {std::pair{QString("Ло34"), ло34}, std::pair{QString("Ло45"), ло45}}) {
        const auto п = показанные(экран);
        ASSERT_EQ(п.size(), 4u) << qPrintable(экран);
        for (const auto& [номер, строка] : п) EXPECT_EQ(строка, строки[size_t(номер - 1)]) << qPrintable(экран);
    }

    const QString восьмая = ло34[7];
    EXPECT_EQ(восьмая.size(), 255);
    const int чётных = int(std::count_if(восьмая.begin(), восьмая.end(), [](QChar c) { return c.digitValue() % 2 == 0; }));
    EXPECT_TRUE(Принимает("Ло34", QString::number(чётных)));
    EXPECT_FALSE(Принимает("Ло34", "085"));

    int единиц = 0;
    for (const QString& с : ло45) единиц += int(с.count('1'));
    EXPECT_TRUE(Принимает("Ло45", QString::number(единиц)));
    EXPECT_FALSE(Принимает("Ло45", " " + QString::number(единиц)));
}

// ---- Ло37: the truth table and the options read from the screen's labels ----
TEST(КлючиЛогики20_46, Ло37_выражение_по_сетке_надписей) {
    std::vector<std::array<bool, 4>> строки;
    for (int r = 0; r < 3; ++r) {
        std::array<bool, 4> с{};
        for (int k = 0; k < 4; ++k) с[size_t(k)] = Подпись("Ло37", QStringLiteral("Label%1").arg(7 + 4 * r + k)).trimmed() == "1";
        строки.push_back(с);
    }
    QStringList шапка;
    for (int k = 0; k < 4; ++k) шапка << Подпись("Ло37", QStringLiteral("Label%1").arg(3 + k)).trimmed();
    ASSERT_EQ(шапка, (QStringList{"X", "Y", "Z", "F"}));

    std::vector<bool> подходит;
    for (int i = 0; i < 4; ++i) {
        const QString вариант = Подпись("Ло37", QStringLiteral("Label%1").arg(19 + i));
        ASSERT_TRUE(вариант.startsWith(QStringLiteral("%1) ").arg(i + 1))) << вариант.toStdString();
        bool все = true;
        for (const auto& с : строки) все = все && Вычислить(вариант.mid(3), {{'X', с[0]}, {'Y', с[1]}, {'Z', с[2]}}) == с[3];
        подходит.push_back(все);
    }
    Ожидать_вариант("Ло37", Единственный(подходит));
}

// ---- Ло39: the results table read from its cells ----
TEST(КлючиЛогики20_46, Ло39_победитель_по_таблице_результатов) {
    struct Спортсмен { QString фамилия; double вес, сумма; };
    const auto число = [](const QString& метка) { return Подпись("Ло39", метка).trimmed().replace(',', '.').toDouble(); };
    std::vector<Спортсмен> все;
    for (int k = 1; k <= 6; ++k) {
        const int имя = k == 6 ? 41 : 10 + k, первое = k == 6 ? 42 : 16 + 5 * (k - 1);
        const auto л = [&](int i) { return QStringLiteral("Label%1").arg(первое + i); };
        все.push_back({Подпись("Ло39", QStringLiteral("Label%1").arg(имя)).trimmed().section(' ', 0, 0), число(л(0)),
                       число(л(1)) + число(л(3))});
    }
    // The highest total; of equal totals the lower body weight.
    std::sort(все.begin(), все.end(), [](auto& a, auto& b) { return a.сумма != b.сумма ? a.сумма > b.сумма : a.вес < b.вес; });
    ASSERT_LT(все[0].вес, все[1].вес);  // decided without the third rule
    EXPECT_EQ(все[0].сумма, 350);
    EXPECT_EQ(Верная_подпись("Ло39"), все[0].фамилия);
}

// ---- Ло40: the robot's program run from every cell of the maze ----
TEST(КлючиЛогики20_46, Ло40_клетки_возврата_робота) {
    using шаблоны::рисунок::Клетка_лабиринта;
    const auto& л = логика::Лабиринт_Ло40();
    const auto прогнать = [&](const шаблоны::рисунок::Лабиринт& лаб, Клетка_лабиринта к) {
        for (auto [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{-1, 0}, std::pair{0, -1}})
            while (!лаб.Стена(к, {к.столбец + dc, к.строка + dr})) к = {к.столбец + dc, к.строка + dr};
        return к;
    };
    const auto возвраты = [&](const шаблоны::рисунок::Лабиринт& лаб) {
        QStringList клетки;
        for (int c = 1; c <= лаб.столбцов; ++c)
            for (int r = 1; r <= лаб.строк; ++r)
                if (прогнать(лаб, {c, r}) == Клетка_лабиринта{c, r}) клетки << QString(QChar('A' + c - 1)) + QString::number(r);
        return клетки;
    };
    ASSERT_EQ(л.столбцов, 6);
    ASSERT_EQ(л.строк, 6);
    const QStringList клетки = возвраты(л);
    EXPECT_EQ(клетки, (QStringList{"A1", "A6", "C1", "C4"}));
    // The same whether or not the border that Line2 covers, D5–D4, is a wall.
    auto с_линией = л;
    с_линией.стены.push_back({{4, 5}, {4, 4}});
    EXPECT_EQ(возвраты(с_линией), клетки);
    EXPECT_EQ(Верная_подпись("Ло40"), QString::number(клетки.size()));
}

// ---- Ло41: the shortest travel time ----
TEST(КлючиЛогики20_46, Ло41_наименьшее_время_велосипедиста) {
    // Hours between the places: dirt road at 20 km/h, the highway А–С at 40 km/h.
    const std::map<QString, double> часы = {{"АВ", 80 / 20.0}, {"ВС", 50 / 20.0}, {"СD", 10 / 20.0}, {"АС", 40 / 40.0}};
    const QString пункты = "АВСD";
    std::array<std::array<double, 4>, 4> d;
    for (auto& с : d) с.fill(1e9);
    for (size_t i = 0; i < 4; ++i) d[i][i] = 0;
    for (const auto& [пара, ч] : часы) {
        const auto a = size_t(пункты.indexOf(пара[0])), b = size_t(пункты.indexOf(пара[1]));
        d[a][b] = d[b][a] = ч;
    }
    for (size_t k = 0; k < 4; ++k)
        for (size_t i = 0; i < 4; ++i)
            for (size_t j = 0; j < 4; ++j) d[i][j] = std::min(d[i][j], d[i][k] + d[k][j]);
    EXPECT_DOUBLE_EQ(d[0][1], 3.5);
    EXPECT_EQ(Верная_подпись("Ло41").section(' ', 0, 0).toDouble(), d[0][1]);
}

// ---- Ло42: the number of solutions ----
TEST(КлючиЛогики20_46, Ло42_число_решений_уравнения) {
    int решений = 0;
    for (int код = 0; код < 16; ++код) {
        const bool K = код & 8, L = код & 4, M = код & 2, N = код & 1;
        решений += ((!(K || L)) || (L && M && N)) == false;
    }
    EXPECT_TRUE(Принимает("Ло42", QString::number(решений)));
    EXPECT_FALSE(Принимает("Ло42", "010"));
}

// ---- The cards of the section hold their text at a readable size ----
TEST(КлючиЛогики20_46, Карточки_вмещают_текст) { проба::Карточки_вмещают_текст("Ло", 46, 8.0, 20); }

}  // namespace
