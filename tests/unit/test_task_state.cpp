// The demo's draws and number readings, each a plain function of the generator or the text.
#include <gtest/gtest.h>

#include "platform/services.h"
#include "templates/demo/task.h"

#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <cmath>
#include <set>
#include <string>

using namespace шаблоны;

namespace {

// A generator that serves the given values, then keeps serving the last one.
struct Последовательность : формы::Источник_случая {
    std::vector<double> значения;
    size_t i = 0;
    void Засеять_от_таймера() override {}
    double Следующее() override { return значения[std::min(i++, значения.size() - 1)]; }
};

double Доля(int k, int n) { return (k - 0.5) / n; }

}  // namespace

TEST(Жребий, Вариант_не_повторяется_и_цикл_проходит_все) {
    формы::Заданный_случай случай(7);
    for (const int N : {4, 6, 7, 8, 10, 12}) {
        for (const bool правило : {false, true}) {
            Жребий ж;
            int прежний = 0;
            for (int цикл = 0; цикл < 20; ++цикл) {
                std::set<int> выпавшие;
                for (int k = 0; k < N; ++k) {
                    Вытянуть_вариант(ж, N, правило, случай);
                    ASSERT_GE(ж.вариант, 1);
                    ASSERT_LE(ж.вариант, N);
                    ASSERT_NE(ж.вариант, прежний) << "N " << N;
                    прежний = ж.вариант;
                    выпавшие.insert(ж.вариант);
                }
                ASSERT_EQ(int(выпавшие.size()), N) << "cycle " << цикл << ", N " << N;
            }
        }
    }
}

TEST(Жребий, Правило_четырёх) {
    // Variant 4 never comes first with the ±4 rule (the previous variant is 0).
    Последовательность с;
    с.значения = {Доля(4, 8), Доля(4, 8), Доля(2, 8)};
    Жребий ж;
    Вытянуть_вариант(ж, 8, true, с);
    EXPECT_EQ(ж.вариант, 2);
    // In mid-cycle a try refused by its mark becomes the comparison: after 1, a marked 2 and then
    // 5 (1 + 4) is taken.
    Жребий в_цикле;
    в_цикле.выпавшие = {1, 2, 0, 0, 0, 0, 0, 0};
    в_цикле.вариант = в_цикле.прежний = 1;
    Последовательность с2;
    с2.значения = {Доля(2, 8), Доля(5, 8)};
    Вытянуть_вариант(в_цикле, 8, true, с2);
    EXPECT_EQ(в_цикле.вариант, 5);
    // Right after a cycle reset it cannot come: the first try compares with the variant shown last.
    Жребий полный;
    полный.выпавшие = {1, 2, 3, 4, 5, 6, 7, 8};
    полный.вариант = полный.прежний = 1;
    Последовательность с3;
    с3.значения = {Доля(5, 8), Доля(3, 8)};
    Вытянуть_вариант(полный, 8, true, с3);
    EXPECT_EQ(полный.вариант, 3);
    EXPECT_EQ(полный.выпавшие, (std::vector<uint8_t>{0, 0, 3, 0, 0, 0, 0, 0}));
}

TEST(Жребий, Сброс_цикла_на_следующем_показе_и_не_вариантом_последним) {
    // N = 5 shown 1..5: the sixth showing resets the marks and still refuses 5.
    Жребий ж;
    Последовательность с;
    for (int k = 1; k <= 5; ++k) с.значения.push_back(Доля(k, 5));
    for (int k = 0; k < 5; ++k) Вытянуть_вариант(ж, 5, false, с);
    EXPECT_EQ(ж.вариант, 5);
    EXPECT_EQ(ж.выпавшие, (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    Последовательность с2;
    с2.значения = {Доля(5, 5), Доля(2, 5)};
    Вытянуть_вариант(ж, 5, false, с2);
    EXPECT_EQ(ж.вариант, 2);
    EXPECT_EQ(ж.выпавшие, (std::vector<uint8_t>{0, 2, 0, 0, 0}));
}

TEST(Жребий, Сломанный_генератор_не_вешает_программу) {
    // A generator stuck on one value: the draw ends all the same, and never repeats the last one.
    Последовательность с;
    с.значения = {Доля(3, 4)};
    Жребий ж;
    for (int k = 0; k < 6; ++k) {
        const int прежний = ж.вариант;
        Вытянуть_вариант(ж, 4, false, с);
        EXPECT_NE(ж.вариант, прежний);
        const int место = ж.место;
        Вытянуть_место(ж, с);
        EXPECT_NE(ж.место, место);
    }
    EXPECT_EQ(Вытянуть_число(с, 1, 30, [](int v) { return v != 29; }), 29);
}

TEST(Жребий, Место_и_числа) {
    Последовательность с;
    с.значения = {Доля(2, 4), Доля(2, 4), Доля(4, 4)};
    Жребий ж;
    Вытянуть_место(ж, с);
    EXPECT_EQ(ж.место, 2);
    Вытянуть_место(ж, с);
    EXPECT_EQ(ж.место, 4);
    // A value of r just below 1 rounds up in single precision: the number stays in its range.
    Последовательность почти_один;
    почти_один.значения = {0.99999997};
    EXPECT_EQ(Вытянуть_число(почти_один, 50, 80), 129);
    EXPECT_EQ(Вытянуть_число(почти_один, 1, 30), 30);
}

namespace {

// The two readings' cases, checked under the C locale and again under a Russian one.
void Проверить_нестрогое() {
    const double NaN = std::nan("");
    const struct {
        const char* текст;
        double значение;
    } случаи[] = {
        {"5", 5},     {" 5", 5},      {"05", 5},        {"5.0", 5},        {"5abc", 5},   {"5,0", 5},
        {"+5", 5},    {"5e0", 5},     {"5.5", 5.5},     {"1 5", 15},       {"\t1\n5", 15}, {"-5", -5},
        {"", 0},      {"abc", 0},     {"-", 0},         {".", 0},          {".5", 0.5},   {"5e", 5},
        {"5e+", 5},   {"2D2", 200},   {"2d-1", 0.2},    {"&H1F", 31},      {"&h1f", 31},  {"&O17", 15},
        {"&o8", 0},   {"&H", 0},      {"&HFFFFFFFF", 4294967295.0},         {"&H100000000", NaN},
        {"1e999", NaN},               {"-1e999", NaN},  {"1e-999", 0},
        // A point is the separator, a comma ends the number, whatever the C library's locale says.
        {"3750.5", 3750.5},           {"17.9999", 17.9999},                 {"6.6e1", 66},
        {"16.99999999999999999", 17}, {"5,25", 5},      {"1.5,5", 1.5},
    };
    for (const auto& с : случаи) {
        const double v = Число_нестрогое(QString::fromUtf8(с.текст));
        if (std::isnan(с.значение)) EXPECT_TRUE(std::isnan(v)) << с.текст;
        else EXPECT_EQ(v, с.значение) << с.текст;
    }
    // Hundreds of digits: beyond double precision there is no value, below it the number.
    EXPECT_TRUE(std::isnan(Число_нестрогое(QString(400, u'9'))));
    EXPECT_EQ(Число_нестрогое(QString(300, u'0') + "7"), 7);
    EXPECT_FALSE(Сравнение_числа_нестрогое("1e999", 5));
    EXPECT_TRUE(Сравнение_числа_нестрогое(" 5", 5));
    EXPECT_EQ(Число_нестрогое_текстом("05.50"), "5.5");
    EXPECT_EQ(Число_нестрогое_текстом("22211.7"), "22211.7");
    EXPECT_EQ(Число_нестрогое_текстом("1e999"), "");
}

void Проверить_строгое() {
    const struct {
        const char* текст;
        Итог_сравнения итог;
    } случаи[] = {
        {"4", Итог_сравнения::Верно},      {"04", Итог_сравнения::Верно},    {"4.0", Итог_сравнения::Верно},
        {" 4 ", Итог_сравнения::Верно},    {"+4", Итог_сравнения::Верно},    {"4.", Итог_сравнения::Верно},
        {"4.5", Итог_сравнения::Неверно},  {"40", Итог_сравнения::Неверно},  {"-4", Итог_сравнения::Неверно},
        {"4.0000001", Итог_сравнения::Неверно},
        {"-", Итог_сравнения::Не_число},   {".", Итог_сравнения::Не_число},  {"1-2", Итог_сравнения::Не_число},
        {"2..5", Итог_сравнения::Не_число}, {"4 4", Итог_сравнения::Не_число}, {"4e0", Итог_сравнения::Не_число},
        {"abc", Итог_сравнения::Не_число}, {"", Итог_сравнения::Не_число},  {"4,0", Итог_сравнения::Не_число},
    };
    for (const auto& с : случаи) EXPECT_EQ(Сравнение_числа_строгое(QString::fromUtf8(с.текст), 4), с.итог) << с.текст;
    EXPECT_EQ(Сравнение_числа_строгое("-08", -8), Итог_сравнения::Верно);
    EXPECT_EQ(Сравнение_числа_строгое(".5", 0.5), Итог_сравнения::Верно);
    EXPECT_EQ(Сравнение_числа_строгое("3750.5", 3750), Итог_сравнения::Неверно);
    EXPECT_EQ(Сравнение_числа_строгое("22211.7", 22211.7), Итог_сравнения::Верно);
    EXPECT_EQ(Сравнение_числа_строгое(QString(400, u'9'), 4), Итог_сравнения::Не_число);
}

// LC_NUMERIC of a Russian school's computer (ru_RU.UTF-8: the comma is the decimal separator) for
// the test's length. Where the system has no such locale, one is made with localedef into a
// private folder (LOCPATH); where that cannot be done, the test is skipped with a message.
class Русская_локаль : public ::testing::Test {
protected:
    void SetUp() override {
        прежняя_ = std::setlocale(LC_NUMERIC, nullptr);
        if (!std::setlocale(LC_NUMERIC, "ru_RU.UTF-8")) {
            ASSERT_TRUE(папка_.isValid());
            const QString путь = папка_.filePath(QStringLiteral("ru_RU.UTF-8"));
            const int код = QProcess::execute(QStringLiteral("localedef"),
                                              {QStringLiteral("-i"), QStringLiteral("ru_RU"), QStringLiteral("-f"),
                                               QStringLiteral("UTF-8"), путь});
            if (код != 0) GTEST_SKIP() << "no ru_RU.UTF-8 locale, and localedef could not make one (exit " << код << ")";
            прежний_путь_ = qgetenv("LOCPATH");
            qputenv("LOCPATH", папка_.path().toLocal8Bit());
            путь_задан_ = true;
            if (!std::setlocale(LC_NUMERIC, "ru_RU.UTF-8")) GTEST_SKIP() << "the ru_RU.UTF-8 locale made by localedef does not load";
        }
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override {
        std::setlocale(LC_NUMERIC, прежняя_.c_str());
        if (!путь_задан_) return;
        if (прежний_путь_.isNull()) qunsetenv("LOCPATH");
        else qputenv("LOCPATH", прежний_путь_);
    }

private:
    std::string прежняя_;
    QTemporaryDir папка_;
    QByteArray прежний_путь_;
    bool путь_задан_ = false;
};

}  // namespace

TEST(Чтение_чисел, Нестрогое) { Проверить_нестрогое(); }

TEST(Чтение_чисел, Строгое) { Проверить_строгое(); }

TEST_F(Русская_локаль, Чтения_те_же) {
    Проверить_нестрогое();
    Проверить_строгое();
}
