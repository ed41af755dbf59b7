// Tasks 7, 11, 12 and 13 solved from what each showing puts on the screen, for every variant and
// every place of the right option: the statement is read back from the captions, solved here, and
// the screen must take exactly the option the solver finds true, at the drawn place.
#include <gtest/gtest.h>

#include "tests/unit/demo_probe.h"
#include "templates/drawing/sign_strip.h"
#include "tests/unit/logic_statement.h"

#include <QRegularExpression>
#include <functional>
#include <map>
#include <optional>

using namespace шаблоны;

namespace {

using проба::Латиницей;

// ---------------------------------------------------------------------------------------------
// Task 7: a statement about X with ¬, /\, \/, => and the comparisons X>n, X<n as its atoms.
using проба::Высказывание;

std::optional<Высказывание::Функция> Разобрать_7(const QString& текст) {
    return Высказывание::Разобрать(текст, [](const QString& т) -> std::optional<std::pair<qsizetype, Высказывание::Функция>> {
        static const QRegularExpression сравнение(QStringLiteral("^X([<>])(\\d+)"));
        const auto м = сравнение.match(т);
        if (!м.hasMatch()) return std::nullopt;
        const int n = м.captured(2).toInt();
        const bool больше = м.captured(1) == ">";
        return std::pair{м.capturedLength(), Высказывание::Функция([n, больше](int x) { return больше ? x > n : x < n; })};
    });
}

bool Верно_7(const Экран_задания& э, const QString& ответ) {
    // The "¬" strip is seen when it is shown and its sign falls inside the statement frame.
    const bool не = э.Э("Image2").Visible() && э.Э("Image2").Left() + Знак_от >= 0;
    const auto ф = Разобрать_7((не ? "¬" : "") + э.Э("зад2").Caption());
    EXPECT_TRUE(ф) << "variant " << э.Ход().Вариант() << ": " << qPrintable(э.Э("зад2").Caption());
    bool целое = false;
    const int x = ответ.toInt(&целое);
    EXPECT_TRUE(целое) << qPrintable(ответ);
    return ф && (*ф)(x);
}

// Task 11: А, Б, В, Г are 00, 01, 10, 11; the option is the sequence's code in base 16.
bool Верно_11(const Экран_задания& э, const QString& ответ) {
    QString двоичный;
    for (const QChar буква : э.Э("зад2").Caption()) {
        const int код = QStringLiteral("АБВГ").indexOf(буква);
        EXPECT_GE(код, 0) << qPrintable(э.Э("зад2").Caption());
        двоичный += QString::number(код, 2).rightJustified(2, u'0');
    }
    bool число = false;
    const int значение = Латиницей(ответ).toInt(&число, 16);
    return число && значение == двоичный.toInt(nullptr, 2);
}

// Task 12: the rule's three conditions read from the statement; places 0, 1, 2.
int Место_цепочки(const QString& слово) {
    static const std::map<QString, int> места = {{"начале", 0}, {"первом", 0}, {"середине", 1}, {"среднем", 1},
                                                 {"втором", 1}, {"конце", 2},  {"последнем", 2}, {"третьем", 2}};
    const auto м = места.find(слово);
    EXPECT_NE(м, места.end()) << qPrintable(слово);
    return м != места.end() ? м->second : -1;
}

bool Верно_12(const Экран_задания& э, const QString& ответ) {
    const QString правило = э.Э("зад2").Caption();
    const QString цепочка = Латиницей(ответ);
    if (цепочка.size() != 3) return false;
    auto буквы = [](const QString& список) { return Латиницей(список).remove(QRegularExpression("[^A-Z]")); };
    static const QRegularExpression стоит(QStringLiteral("В (\\S+) цепочки стоит одна из бусин ([^.]*)\\.")),
        нет(QStringLiteral("На (\\S+)\\s+месте одна из бусин ([^.]*?),? которой нет на (\\S+) месте")),
        не_стоящая(QStringLiteral("В (\\S+) - одна из бусин ([^.]*?),? не стоящая на (\\S+) месте"));
    const auto а = стоит.match(правило), б = нет.match(правило), в = не_стоящая.match(правило);
    EXPECT_TRUE(а.hasMatch() && б.hasMatch() && в.hasMatch()) << qPrintable(правило);
    if (!а.hasMatch() || !б.hasMatch() || !в.hasMatch()) return false;
    auto на = [&](const QString& слово) {
        const int м = Место_цепочки(слово);
        return м < 0 ? QChar(u'#') : цепочка[м];
    };
    return буквы(а.captured(2)).contains(на(а.captured(1))) &&
           буквы(б.captured(2)).contains(на(б.captured(1))) && на(б.captured(1)) != на(б.captured(3)) &&
           буквы(в.captured(2)).contains(на(в.captured(1))) && на(в.captured(1)) != на(в.captured(3));
}

// Task 13: "?" one character, "*" any run, the empty one too.
bool Подходит(const QString& маска, const QString& имя) {
    if (маска.isEmpty()) return имя.isEmpty();
    if (маска[0] == u'*') return Подходит(маска.mid(1), имя) || (!имя.isEmpty() && Подходит(маска, имя.mid(1)));
    return !имя.isEmpty() && (маска[0] == u'?' || маска[0] == имя[0]) && Подходит(маска.mid(1), имя.mid(1));
}

bool Верно_13(const Экран_задания& э, const QString& ответ) {
    return Подходит(э.Э("зад2").Caption().trimmed(), ответ.trimmed());
}

struct Задача {
    const char* экран;
    bool (*верно)(const Экран_задания&, const QString&);
};

class Задачи_7_13 : public ::testing::TestWithParam<Задача> {};

}  // namespace

// Every variant at every place: exactly one option is true, it stands at the drawn place, every
// other option is taken as a wrong attempt, and the true one as the right answer.
TEST_P(Задачи_7_13, Каждый_вариант_и_место_решены_независимо) {
    const Задача з = GetParam();
    проба::Свежая_программа();
    const int вариантов = dynamic_cast<Экран_задания&>(формы::Screens(з.экран)).Данные_задания().Вариантов();
    auto э_правило = [](const char* экран) {
        return dynamic_cast<Экран_задания&>(формы::Screens(экран)).Данные_задания().правило_4;
    };
    for (int вариант = 1; вариант <= вариантов; ++вариант)
        for (int место = 1; место <= 4; ++место) {
            // With the ±4 rule the first showing cannot be variant 4: variant 1 comes first.
            const bool через_повтор = вариант == 4 && э_правило(з.экран);
            Экран_задания& э = проба::Задание(з.экран, через_повтор ? 1 : вариант, через_повтор ? место % 4 + 1 : место);
            if (через_повтор) {
                э.Э("Отв" + QString::number(э.Ход().Место())).Нажать();
                проба::Случай().очередь = {проба::Доля_для(вариант, вариантов), проба::Доля_для(место, 4)};
                э.Э("Повтор").Нажать();
            }
            SCOPED_TRACE(QString("%1 variant %2 place %3").arg(з.экран).arg(вариант).arg(место).toStdString());
            if (э.Ход().Вариант() != вариант || э.Ход().Место() != место) {
                ADD_FAILURE() << "drawn " << э.Ход().Вариант() << "/" << э.Ход().Место();
                continue;
            }
            std::vector<int> истинные;
            for (int k = 1; k <= 4; ++k)
                if (з.верно(э, э.Э("Отв" + QString::number(k)).Caption())) истинные.push_back(k);
            EXPECT_EQ(истинные, std::vector<int>{место});
            if (истинные != std::vector<int>{место}) continue;
            for (int k = 1; k <= 4; ++k) {
                if (k == место) continue;
                э.Э("Отв" + QString::number(k)).Нажать();
                EXPECT_FALSE(э.Э("Вопросы").Visible()) << "Отв" << k << " taken as right";
            }
            const int до = Модуль1::Кол_вопросов;
            э.Э("Отв" + QString::number(место)).Нажать();
            EXPECT_TRUE(э.Э("Вопросы").Visible());
            EXPECT_EQ(Модуль1::Кол_вопросов, до + 1);
            EXPECT_EQ(э.Э("Какой_ответ").Caption(), "Ответ правильный с 4-й попытки. Продолжим?");
        }
}

INSTANTIATE_TEST_SUITE_P(Демо, Задачи_7_13,
                         ::testing::Values(Задача{"Де7", Верно_7}, Задача{"Д11", Верно_11}, Задача{"Д12", Верно_12},
                                           Задача{"Д13", Верно_13}),
                         [](const auto& и) { return "task" + std::to_string(и.index == 0 ? 7 : 10 + int(и.index)); });

// The solvers themselves catch what the mended data had: a statement with a parenthesis left open,
// and two options true at once.
TEST(Задача_7, Решатель_отвергает_открытую_скобку) {
    EXPECT_FALSE(Разобрать_7("((X>9) => (X>10)"));
    EXPECT_FALSE(Разобрать_7("((X>6) /\\ ((X>2)  => (X>5))"));
    const auto ф = Разобрать_7("((X>4) /\\ ((X<6)  => (X<4)))");
    ASSERT_TRUE(ф);
    EXPECT_TRUE((*ф)(6));
    EXPECT_TRUE((*ф)(7));   // the value the first place once offered beside the accepted 6
    EXPECT_FALSE((*ф)(5));
    const auto семь = Разобрать_7("¬((X<4) => (X<3)) /\\ (X<7)");
    ASSERT_TRUE(семь);
    EXPECT_TRUE((*семь)(3));
    EXPECT_FALSE((*семь)(5));
}

// A showing that comes to the front again before it is left draws a new place: when that place is
// a button already disabled, the answers are given back, so the right one can still be pressed.
TEST(Демо_выбор, Новое_место_на_неотвеченном_показе_не_запирает_ответ) {
    Экран_задания& э = проба::Задание("Д11", 2, 1);
    for (const char* имя : {"Отв2", "Отв3", "Отв4", "Не_знаю"}) э.Э(имя).Нажать();
    EXPECT_FALSE(э.Э("Отв2").Enabled());
    проба::Случай().очередь = {проба::Доля_для(5, 8), проба::Доля_для(3, 4)};
    формы::Screens(кДем09).Show();
    э.Show();
    ASSERT_EQ(э.Ход().Место(), 3);
    EXPECT_TRUE(э.Э("Отв3").Enabled());
    EXPECT_EQ(э.Ход().Неверных(), 4);
    э.Э("Отв3").Нажать();
    EXPECT_TRUE(э.Э("Вопросы").Visible());
}

// The first explanation states de Morgan's second rule as ¬(А ∨ В) = ¬А ∧ ¬В: no further sign
// over the В inside the brackets. Of its twelve sign strips the eleven of the text show; the
// twelfth stays hidden, whatever the variant and however often the pupil answers wrong.
TEST(Задача_7, Второе_правило_де_Моргана_без_лишнего_знака) {
    for (int вариант : {1, 3}) {
        Экран_задания& э = проба::Задание("Де7", вариант, 1);
        for (const char* ответ : {"Отв2", "Отв3"}) э.Э(ответ).Нажать();
        ASSERT_TRUE(э.Э("Пояснение1").Действительно_видим());
        EXPECT_FALSE(э.Э("Image13").Действительно_видим());
        int знаков = 0;
        for (const auto& к : э.Элементы())
            if (к->Parent() == &э.Э("Пояснение1") && шаблоны::Знак_на_полосе(*к) && к->Действительно_видим()) ++знаков;
        EXPECT_EQ(знаков, 11) << "variant " << вариант;
    }
}

// Every sign of Де7's explanations stands in a gap of its label's drawn line (or just before the
// line), not over a character, at the line it completes.
TEST(Задача_7, Знаки_пояснений_стоят_в_промежутках) {
    Экран_задания& э = проба::Задание("Де7", 1, 1);
    const std::pair<const char*, QStringList> метки[] = {
        {"Label3", {"Image9", "Image12", "Image11", "Image10", "Image5", "Image1", "Image3", "Image4", "Image6",
                    "Image7", "Image8"}},
        {"Label1", {"Image16", "Image24", "Image22", "Image14", "Image17", "Image18", "Image15", "Image21", "Image19"}}};
    for (const auto& [метка, полосы] : метки)
        for (const QString& полоса : полосы) {
            const проба::Место_на_надписи где = проба::Где_знак(э.Э(метка), э.Э(полоса));
            ASSERT_GE(где.строка, 0) << qPrintable(полоса);
            EXPECT_TRUE(где.в_промежутке) << qPrintable(полоса) << " stands over \"" << qPrintable(где.текст.mid(где.под, 6)) << "\"";
        }
}
