// Tasks Д1, Д2 and Д4: every drawn number and every variant solved from what the screen shows, and
// the screen takes exactly that answer; the draws of Д1 and Д2 stay in their ranges.
#include "tests/unit/demo_probe.h"

#include "shell/state.h"

#include <QRegularExpression>
#include <vector>

namespace {

using проба::Принят;
using проба::Число;
using шаблоны::Экран_задания;

// Task `экран` shown from Дем09 in a fresh program, its generator giving `доли` first.
Экран_задания& Показ(const QString& экран, const std::vector<double>& доли) {
    проба::Свежая_программа();
    auto& з = dynamic_cast<Экран_задания&>(формы::Screens(экран));
    for (double д : доли) проба::Случай().очередь.push_back(д);
    формы::Screens(шаблоны::кДем09).Show();
    з.Show();
    return з;
}

// The next showing, from the task's button on Дем09.
void Снова(Экран_задания& з, const std::vector<double>& доли = {}) {
    for (double д : доли) проба::Случай().очередь.push_back(д);
    формы::Screens(шаблоны::кДем09)(з.Данные_задания().кнопка).Нажать();
}

// ---- Д1: the bits a message lost when each character went from 16 bits to 8 ----

TEST(Демо_Д1, Каждое_число_решено_по_условию) {
    for (int k = 1; k <= 30; ++k) {
        SCOPED_TRACE(k);
        auto& з = Показ("Д1", {проба::Доля_для(k, 30)});
        ASSERT_TRUE(з("Label1").Caption().contains("16-битном") && з("Label1").Caption().contains("8-битную"));
        const int бит = Число(з, "зад2");
        EXPECT_EQ(бит, 8 * k);
        // Each character saved 16 − 8 bits.
        ASSERT_EQ(бит % (16 - 8), 0);
        const int символов = бит / (16 - 8);
        EXPECT_FALSE(Принят(з, QString::number(символов + 1)));
        EXPECT_EQ(з("Ответ").Text(), "");
        EXPECT_TRUE(Принят(з, QString::number(символов)));
        EXPECT_FALSE(з("ОК").Visible());
        EXPECT_FALSE(з("Ответ").Enabled());
        // The number stands in the statement's gap: on its third line, right of the middle of the
        // centred text, inside the label.
        const формы::Элемент& л = з("Label1");
        EXPECT_GT(з("зад2").Left(), л.Left() + л.Width() / 2);
        EXPECT_LT(з("зад2").Left() + з("зад2").Width(), л.Left() + л.Width());
        EXPECT_GT(з("зад2").Top(), л.Top() + 1.5 * з("зад2").Height());
    }
}

TEST(Демо_Д1, Нестрогое_чтение_ответа) {
    // 40 bits: the answer is 5.
    const struct {
        const char* текст;
        bool верно;
    } случаи[] = {
        {"5", true},    {" 5", true},   {"05", true},   {"5.0", true},  {"5abc", true}, {"5,0", true},
        {"+5", true},   {"5e0", true},  {"&H5", true},  {"5.5", false}, {"50", false},  {"-5", false},
        {"1 5", false}, {" ", false},   {"abc", false}, {"1e999", false}, {"&H100000005", false},
    };
    for (const auto& с : случаи) {
        auto& з = Показ("Д1", {проба::Доля_для(5, 30)});
        ASSERT_EQ(з.Ход().Вариант(), 40);
        EXPECT_EQ(Принят(з, QString::fromUtf8(с.текст)), с.верно) << с.текст;
        EXPECT_EQ(з.Ход().Неверных(), с.верно ? 0 : 1) << с.текст;
    }
}

TEST(Демо_Д1, Неверные_попытки_не_переполняются) {
    auto& з = Показ("Д1", {проба::Доля_для(3, 30)});
    for (int i = 0; i < 32800; ++i) {
        з("Ответ").SetText("7");
        з("ОК").Нажать();
    }
    EXPECT_EQ(з.Ход().Неверных(), 32767);
    EXPECT_TRUE(Принят(з, "3"));
    з("Повтор").Нажать();
    EXPECT_EQ(Модуль1::Список_неверных, "Д1/32767 ");
}

// ---- Д2: bits of a participant's number times the participants that passed ----

// The fewest bits that write every number 1 … участников: the digits of the largest in base 2.
int Бит(int участников) { return int(QString::number(участников, 2).size()); }

double Доля_участников(int v) { return (v - 50 + 0.5) / 80; }
double Доля_прошедших(int v) { return (v - 42 + 0.5) / 80; }

TEST(Демо_Д2, Края_полос_и_решение) {
    const struct {
        int участников, прошедших, ответ;
    } случаи[] = {
        {50, 42, 252}, {63, 50, 300}, {64, 50, 350}, {127, 100, 700}, {128, 100, 800}, {129, 121, 968}, {119, 70, 490},
    };
    for (const auto& с : случаи) {
        SCOPED_TRACE(с.участников);
        auto& з = Показ("Д2", {Доля_участников(с.участников), Доля_прошедших(с.прошедших)});
        const int участников = Число(з, "зад2"), прошедших = Число(з, "зад3");
        ASSERT_EQ(участников, с.участников);
        ASSERT_EQ(прошедших, с.прошедших);
        const int ответ = Бит(участников) * прошедших;
        EXPECT_EQ(ответ, с.ответ);
        EXPECT_FALSE(Принят(з, QString::number(ответ - прошедших)));
        EXPECT_TRUE(з("Пояснение1").Visible());
        EXPECT_FALSE(з("Пояснение2").Visible());
        EXPECT_FALSE(Принят(з, QString::number(ответ + прошедших)));
        EXPECT_TRUE(з("Пояснение2").Visible());
        EXPECT_TRUE(Принят(з, QString::number(ответ)));
    }
}

TEST(Демо_Д2, Числа_в_своих_пределах_и_не_повторяются) {
    // A value just below 1 becomes 130 and 122 in single precision: the draws stay at 129 and 121.
    auto& з = Показ("Д2", {0.99999997, 0.99999997});
    EXPECT_EQ(Число(з, "зад2"), 129);
    EXPECT_EQ(Число(з, "зад3"), 121);
    // The same values again are drawn anew; and over many showings every rule holds.
    Снова(з, {0.99999997, 0.99999997});
    int прежние_участники = 129, прежние_прошедшие = 121;
    for (int показ = 0; показ < 400; ++показ) {
        const int участников = Число(з, "зад2"), прошедших = Число(з, "зад3");
        ASSERT_GE(участников, 50);
        ASSERT_LE(участников, 129);
        ASSERT_GE(прошедших, 42);
        ASSERT_LT(прошедших, участников);
        ASSERT_NE(участников, прежние_участники) << показ;
        ASSERT_NE(прошедших, прежние_прошедшие) << показ;
        ASSERT_EQ(з.Ход().Ожидаемый(), QString::number(Бит(участников) * прошедших));
        прежние_участники = участников;
        прежние_прошедшие = прошедших;
        Снова(з);
    }
}

TEST(Демо_Д2, Прошедших_меньше_участников_и_не_столько_же_как_прежде) {
    auto& з = Показ("Д2", {Доля_участников(50), Доля_прошедших(45)});
    ASSERT_EQ(Число(з, "зад2"), 50);
    ASSERT_EQ(Число(з, "зад3"), 45);
    // 45 again is refused, 60 is not below 51: 46 is taken.
    Снова(з, {Доля_участников(51), Доля_прошедших(45), Доля_прошедших(60), Доля_прошедших(46)});
    EXPECT_EQ(Число(з, "зад2"), 51);
    EXPECT_EQ(Число(з, "зад3"), 46);
}

TEST(Демо_Д1_Д2, Застрявший_генератор_не_вешает_показ) {
    // A generator that gives one value for ever: every showing still ends, with new numbers.
    struct Застрявший : формы::Источник_случая {
        void Засеять_от_таймера() override {}
        double Следующее() override { return 0.5; }
    };
    for (const char* экран : {"Д1", "Д2"}) {
        SCOPED_TRACE(экран);
        auto& з = Показ(экран, {});
        формы::Службы().случай = std::make_unique<Застрявший>();
        QString прежнее;
        for (int показ = 0; показ < 3; ++показ) {
            Снова(з);
            const QString числа = з("зад2").Caption() + "/" + (з.Найти("зад3") ? з("зад3").Caption() : QString());
            EXPECT_NE(числа, прежнее);
            if (QString(экран) == "Д2") {
                EXPECT_LT(Число(з, "зад3"), Число(з, "зад2"));
            }
            прежнее = числа;
        }
    }
}

// ---- Д4: an octal plus a hexadecimal number, and the one option of that value ----

TEST(Демо_Д4, Каждый_вариант_решён_по_основаниям_экрана) {
    for (int в = 1; в <= 8; ++в) {
        SCOPED_TRACE(в);
        // Variant 4 never comes first (the ±4 rule against no variant, 0): it follows variant 2.
        auto& з = проба::Задание("Д4", в == 4 ? 2 : в);
        if (в == 4) Снова(з, {проба::Доля_для(4, 8)});
        ASSERT_EQ(з.Ход().Вариант(), в);
        const int сумма = проба::В_системе(з("зад2").Caption(), Число(з, "Label28")) +
                          проба::В_системе(з("зад3").Caption(), Число(з, "Label26"));
        // The addends with their bases stand in the gaps after "чисел" and "и", right of the middle
        // of the centred sentence, one after the other.
        EXPECT_GT(з("зад2").Left(), з("Label1").Left() + з("Label1").Width() / 2);
        EXPECT_GE(з("Label28").Left(), з("зад2").Left() + з("зад2").Width());
        EXPECT_GT(з("зад3").Left(), з("Label28").Left() + з("Label28").Width());
        EXPECT_GE(з("Label26").Left(), з("зад3").Left() + з("зад3").Width());
        EXPECT_LT(з("Label26").Left() + з("Label26").Width(), з("Label1").Left() + з("Label1").Width());
        // Отв4's digits stand a blank (4 pixels) or more off its left border, also where the
        // variant's number starts without a blank.
        const QString& двоичное = з("Отв4").Caption();
        const qsizetype первая = двоичное.indexOf(QRegularExpression("\\S"));
        EXPECT_GE(з("Отв4").Где_нарисовано(первая, первая + 1).слева, 4 * формы::Твипов_в_пикселе) << qPrintable(двоичное);
        std::vector<bool> верно;
        for (int k = 1; k <= 4; ++k)
            верно.push_back(проба::В_системе(з(QString("Отв%1").arg(k)).Caption(), Число(з, QString("Отв1%1").arg(k))) == сумма);
        SCOPED_TRACE(QString("sum %1").arg(сумма).toStdString());
        проба::Ответить_зная(з, верно);
    }
    auto& з = Показ("Д4", {проба::Доля_для(4, 8), проба::Доля_для(4, 8), проба::Доля_для(6, 8)});
    EXPECT_EQ(з.Ход().Вариант(), 6);
}

}  // namespace
