// The keys of Ап2–Ап16, each worked out anew from what the built screen shows: its flowchart
// walked block by block, its program fragment traced line by line, its array filled and counted,
// its running time scaled by the steps the program takes. The result is compared with the answer
// the screen accepts.
#include "algorithms_interpreter.h"
#include "screen_probe.h"
#include "sections/algorithms/algorithms.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>
#include <set>

namespace {

using проба::Верная_подпись;
using проба::Подпись;
using проба::Подписи_ответов;

// The statements of a program caption: its parts between runs of blanks.
QStringList Строки_программы(const QString& экран) {
    QStringList строки;
    for (const QString& с : Подпись(экран, "Вопрос2").split(QRegularExpression(" {3,}"), Qt::SkipEmptyParts))
        if (!с.trimmed().isEmpty()) строки << с.trimmed();
    return строки;
}

// "a=71, b=189" → {a: 71, b: 189}.
std::map<QString, long long> Значения(const QString& подпись) {
    std::map<QString, long long> з;
    const QRegularExpression пара("(\\w+)\\s*=\\s*(-?\\d+)");
    for (auto it = пара.globalMatch(подпись); it.hasNext();) {
        const auto m = it.next();
        з[m.captured(1)] = m.captured(2).toLongLong();
    }
    return з;
}

// The one answer caption that every traced variable it names agrees with.
QString Подпись_по_трассе(const QString& экран, const трасса::Машина& м) {
    QStringList подходят;
    for (const QString& подпись : Подписи_ответов(экран)) {
        const auto з = Значения(подпись);
        const bool да = !з.empty() && std::all_of(з.begin(), з.end(), [&](const auto& п) {
            return м.переменные.count(п.first) && м.Число(п.first) == п.second;
        });
        if (да) подходят << подпись;
    }
    EXPECT_EQ(подходят.size(), 1) << qPrintable(экран) << ": " << qPrintable(подходят.join(" | "));
    return подходят.value(0);
}

// The number an answer caption begins with: "1.5 сек." → 1.5.
double Число_подписи(const QString& подпись) {
    return QRegularExpression("^\\d+(\\.\\d+)?").match(подпись).captured(0).toDouble();
}

// The answer caption that reads as the number.
QString Подпись_числа(const QString& экран, double число) {
    for (const QString& подпись : Подписи_ответов(экран))
        if (qFuzzyCompare(Число_подписи(подпись), число)) return подпись;
    ADD_FAILURE() << qPrintable(экран) << ": no answer reads " << число;
    return {};
}

// The variable the statement asks about: "переменной х …" (read as it looks).
QString Искомая(const QString& экран, const QString& элемент = "Вопрос") {
    const auto m = QRegularExpression("переменной (\\w+)", QRegularExpression::UseUnicodePropertiesOption)
                       .match(Подпись(экран, элемент));
    EXPECT_TRUE(m.hasMatch()) << qPrintable(экран);
    return трасса::По_виду(m.captured(1));
}

// ---- Flowcharts ----

using шаблоны::блок_схема::Схема;
using шаблоны::блок_схема::Фигура;

// The blocks reachable from a block without passing `кроме`.
std::set<QString> Достижимые(const Схема& с, const QString& от, const QString& кроме = {}) {
    std::set<QString> видели;
    std::vector<QString> очередь{от};
    while (!очередь.empty()) {
        const QString б = очередь.back();
        очередь.pop_back();
        if (б.isEmpty() || б == кроме || !видели.insert(б).second) continue;
        for (const auto* стрелка : с.Выходы(б)) очередь.push_back(стрелка->к);
    }
    return видели;
}

bool Есть_цикл(const Схема& с) {
    for (const auto& б : с.блоки)
        for (const auto* стрелка : с.Выходы(б.имя))
            if (!стрелка->к.isEmpty() && Достижимые(с, стрелка->к).count(б.имя)) return true;
    return false;
}

struct Ветвление {
    QString имя;
    std::set<QString> да = {}, нет = {};   // the blocks of each branch, up to where they join
    bool Полное(const Схема& с) const {
        auto с_командами = [&](const std::set<QString>& ветвь) {
            return std::any_of(ветвь.begin(), ветвь.end(), [&](const QString& б) { return с.Найти(б)->фигура != Фигура::Узел; });
        };
        return с_командами(да) && с_командами(нет);
    }
};

// A condition's two branches: what each exit reaches before the point where they meet.
Ветвление Ветви(const Схема& с, const QString& условие) {
    QString в_да, в_нет;
    for (const auto* стрелка : с.Выходы(условие))
        (стрелка->подпись.toLower() == "да" ? в_да : в_нет) = стрелка->к;
    const auto из_да = Достижимые(с, в_да, условие), из_нет = Достижимые(с, в_нет, условие);
    // Where they meet: the common block from which every other common block is reached.
    QString слияние;
    for (const QString& б : из_да)
        if (из_нет.count(б)) {
            const auto дальше = Достижимые(с, б, условие);
            if (std::all_of(из_да.begin(), из_да.end(), [&](const QString& д) { return !из_нет.count(д) || дальше.count(д); }))
                слияние = б;
        }
    const auto после = слияние.isEmpty() ? std::set<QString>{} : Достижимые(с, слияние, условие);
    Ветвление в{условие};
    for (const QString& б : из_да) if (!после.count(б)) в.да.insert(б);
    for (const QString& б : из_нет) if (!после.count(б)) в.нет.insert(б);
    return в;
}

TEST(Ключи_алгоритмов, Ап2_вид_конструкции_по_схеме) {
    const Схема& с = алгоритмы::Схема_Ап2();
    // A condition whose both branches hold commands and meet again, and no way back: a branching.
    ASSERT_FALSE(Есть_цикл(с));
    int условий = 0;
    for (const auto& б : с.блоки)
        if (б.фигура == Фигура::Условие) {
            ++условий;
            EXPECT_TRUE(Ветви(с, б.имя).Полное(с));
        }
    ASSERT_EQ(условий, 1);
    EXPECT_EQ(Верная_подпись("Ап2"), "разветвляющаяся");
}

TEST(Ключи_алгоритмов, Ап4_формы_вложенных_ветвлений) {
    const Схема& с = алгоритмы::Схема_Ап4();
    ASSERT_FALSE(Есть_цикл(с));
    // The outer branching is the one the fragment enters; the inner lies on one of its branches.
    const QString внешнее = с.Вход()->к;
    ASSERT_EQ(с.Найти(внешнее)->фигура, Фигура::Условие);
    const Ветвление в = Ветви(с, внешнее);
    QString внутреннее;
    for (const auto& б : с.блоки)
        if (б.фигура == Фигура::Условие && б.имя != внешнее) {
            EXPECT_TRUE(в.да.count(б.имя) || в.нет.count(б.имя)) << "the second branching is not nested";
            внутреннее = б.имя;
        }
    ASSERT_FALSE(внутреннее.isEmpty());
    const bool внешнее_полное = в.Полное(с), внутреннее_полное = Ветви(с, внутреннее).Полное(с);

    // The four descriptions of the statement, read from it: the outer form, then the inner one.
    auto форма = [](const QString& слово) { return слово.startsWith("полн"); };
    int подходит = 0, подходящих = 0;
    const QString условие = Подпись("Ап4", "Вопрос");
    for (int n = 1; n <= 4; ++n) {
        const auto m = QRegularExpression(QString::number(n) + "\\) ([^)]*?)(?= +\\d\\)|\\r|$)").match(условие);
        ASSERT_TRUE(m.hasMatch()) << n;
        const QString описание = m.captured(1);
        bool внеш, внутр;
        if (const auto две = QRegularExpression("^две команды ветвления в (\\S+) форме").match(описание); две.hasMatch()) {
            внеш = внутр = форма(две.captured(1));
        } else {
            const auto м2 = QRegularExpression("^команду ветвления в (\\S+) форме, в которую вложена команда ветвления в (\\S+) форме")
                                .match(описание);
            ASSERT_TRUE(м2.hasMatch()) << qPrintable(описание);
            внеш = форма(м2.captured(1));
            внутр = форма(м2.captured(2));
        }
        if (внеш == внешнее_полное && внутр == внутреннее_полное) подходит = n, ++подходящих;
    }
    ASSERT_EQ(подходящих, 1);
    EXPECT_EQ(Верная_подпись("Ап4"), QString::number(подходит));
    // What the explanations say: the inner branching full, the outer short.
    EXPECT_TRUE(внутреннее_полное);
    EXPECT_FALSE(внешнее_полное);
}

TEST(Ключи_алгоритмов, Циклы_блок_схем) {
    struct Случай { const char* экран; const Схема& схема; };
    for (const auto& [экран, схема] : {Случай{"Ап3", алгоритмы::Схема_Ап3()}, Случай{"Ап5", алгоритмы::Схема_Ап5()},
                                        Случай{"Ап14", алгоритмы::Схема_Ап14()}}) {
        SCOPED_TRACE(экран);
        EXPECT_TRUE(Есть_цикл(схема));
        трасса::Машина м;
        м.Пройти(схема);
        const QString искомая = Искомая(экран);
        ASSERT_TRUE(м.переменные.count(искомая)) << qPrintable(искомая);
        EXPECT_EQ(Верная_подпись(экран), QString::number(м.Число(искомая)));
    }
}

// ---- Program fragments ----

TEST(Ключи_алгоритмов, Присваивания_на_Бейсике) {
    for (const char* экран : {"Ап6", "Ап7", "Ап8", "Ап15"}) {
        SCOPED_TRACE(экран);
        трасса::Машина м;
        м.Бейсик(Строки_программы(экран));
        EXPECT_EQ(Верная_подпись(экран), Подпись_по_трассе(экран, м));
    }
}

// Ап9: the program's steps for N and for the new N; the time grows as they do.
TEST(Ключи_алгоритмов, Ап9_время_двойного_цикла) {
    const QString вопрос = Подпись("Ап9", "Вопрос3");
    const auto m = QRegularExpression("при N=(\\d+) работала (\\d+) секунд.*при N=(\\d+)").match(вопрос);
    ASSERT_TRUE(m.hasMatch()) << qPrintable(вопрос);
    const long long N1 = m.captured(1).toLongLong(), N2 = m.captured(3).toLongLong();
    const double время1 = m.captured(2).toDouble();
    // The steps at a twentieth of both N, and again at a fortieth: the same ratio, so the real N
    // give it too.
    auto шагов = [](long long N) {
        трасса::Машина м;
        м.переменные["N"] = N;
        м.переменные["max"] = 0LL;
        for (long long i = 1; i <= N; ++i)
            for (long long j = 1; j <= N; ++j) м.массивы["Dist"][{i, j}] = (i * 7 + j * 3) % 11;
        м.шагов = 0;
        м.Бейсик(Строки_программы("Ап9"));
        EXPECT_EQ(м.Число("max"), 10);
        return м.шагов;
    };
    const double отношение = double(шагов(N2 / 20)) / double(шагов(N1 / 20));
    EXPECT_NEAR(отношение, double(шагов(N2 / 40)) / double(шагов(N1 / 40)), 0.1);
    const double время2 = время1 * отношение;
    // The nearest answer.
    QString ближайший;
    double лучше = 1e9;
    for (const QString& подпись : Подписи_ответов("Ап9")) {
        const double x = Число_подписи(подпись);
        if (std::abs(x - время2) < лучше) лучше = std::abs(x - время2), ближайший = подпись;
    }
    EXPECT_LT(лучше, 2.5) << время2;
    EXPECT_EQ(Верная_подпись("Ап9"), ближайший);
}

TEST(Ключи_алгоритмов, Ап10_сколько_единиц) {
    трасса::Машина м;
    м.Бейсик(Строки_программы("Ап10"));
    int единиц = 0;
    for (long long n = 1; n <= 10; ++n)
        for (long long k = 1; k <= 10; ++k) единиц += м.Элемент("A", {n, k}) == 1;
    EXPECT_EQ(Верная_подпись("Ап10"), QString::number(единиц));
}

TEST(Ключи_алгоритмов, Ап11_сколько_положительных) {
    трасса::Машина м;
    м.Бейсик(Строки_программы("Ап11"));
    int положительных = 0;
    for (long long n = 1; n <= 100; ++n) положительных += м.Элемент("B", {n}) > 0;
    EXPECT_EQ(Верная_подпись("Ап11"), QString::number(положительных));
}

TEST(Ключи_алгоритмов, Ап16_наибольший_элемент) {
    трасса::Машина м;
    м.Бейсик(Строки_программы("Ап16"));
    long long номер = 1;
    int таких = 0;
    for (long long n = 1; n <= 100; ++n) {
        if (м.Элемент("B", {n}) > м.Элемент("B", {номер})) номер = n, таких = 0;
        if (м.Элемент("B", {n}) == м.Элемент("B", {номер})) ++таких;
    }
    EXPECT_EQ(таких, 1) << "the greatest element is not the only one";
    EXPECT_EQ(Верная_подпись("Ап16"), "B[" + QString::number(номер) + "]");
}

// Ап12: the algorithm as the frame shows it, line by line from the top, each line's labels from
// the left (a label's leading blanks put its text after its neighbour's).
TEST(Ключи_алгоритмов, Ап12_строки_алгоритма) {
    формы::Экран& э = проба::Показанный("Ап12");
    const формы::Элемент& легенда = э("Label1");
    std::vector<const формы::Элемент*> надписи;
    for (const auto& e : э.Элементы())
        if (e->Parent() && e->Parent()->Name() == "Frame1" && e->Top() >= легенда.Top() + легенда.Height())
            надписи.push_back(e.get());
    auto начало = [](const формы::Элемент* н) {
        return н->Left() + 100.0 * (н->Caption().size() - н->Caption().trimmed().size());
    };
    std::sort(надписи.begin(), надписи.end(), [](auto* a, auto* b) { return a->Top() < b->Top(); });
    QStringList строки;
    double верх = -1e9;
    std::vector<const формы::Элемент*> ряд;
    auto закрыть = [&] {
        std::sort(ряд.begin(), ряд.end(), [&](auto* a, auto* b) { return начало(a) < начало(b); });
        QStringList части;
        for (auto* н : ряд) части << н->Caption().trimmed();
        if (!части.isEmpty()) строки << трасса::По_виду(части.join(" "));
        ряд.clear();
    };
    for (auto* н : надписи) {
        if (н->Top() - верх > 100) закрыть(), верх = н->Top();
        ряд.push_back(н);
    }
    закрыть();
    ASSERT_EQ(строки.first(), "i:= Длина(а)");

    const auto m = QRegularExpression("'([^']+)'").match(э("Вопрос3").Caption());
    ASSERT_TRUE(m.hasMatch());
    трасса::Машина машина;
    машина.переменные[трасса::По_виду("а")] = трасса::По_виду(m.captured(1));
    машина.Алгоритм(строки);
    const QString b = машина.Строка("b");
    QString совпадает;
    for (const QString& подпись : Подписи_ответов("Ап12"))
        if (трасса::По_виду(подпись) == "'" + b + "'") совпадает = подпись;
    EXPECT_EQ(Верная_подпись("Ап12"), совпадает) << qPrintable(b);
}

// Ап13: the standard averaging passes over the array once; its steps for both lengths scale the time.
TEST(Ключи_алгоритмов, Ап13_время_среднего) {
    const QString условие = Подпись("Ап13", "Вопрос1");
    const auto m = QRegularExpression("из миллиона элементов (\\d+),(\\d+) сек.*длина массива (\\d+) миллиона").match(условие);
    ASSERT_TRUE(m.hasMatch()) << qPrintable(условие);
    const double время1 = (m.captured(1) + "." + m.captured(2)).toDouble();
    auto шагов = [](long long длина) {
        std::vector<int> массив(size_t(длина), 1);
        long long шаги = 0;
        double сумма = 0;
        for (int x : массив) сумма += x, ++шаги;
        EXPECT_DOUBLE_EQ(сумма / double(длина), 1.0);
        return шаги;
    };
    const double время2 = время1 * double(шагов(m.captured(3).toLongLong() * 1000000)) / double(шагов(1000000));
    EXPECT_EQ(Верная_подпись("Ап13"), Подпись_числа("Ап13", время2));
}

}  // namespace
