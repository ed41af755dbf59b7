// The typed tasks Д14, Д16, Д18, Д19: every variant (every drawn number of Д18) solved from what its
// screen shows, the screen takes exactly that answer; the two number readings as each task reads
// an answer, texts that are no number included.
#include "tests/unit/demo_probe.h"

#include <QRegularExpression>
#include <cmath>

namespace {

using проба::Задание;

QString Подпись(шаблоны::Экран_задания& з, const QString& имя) { return з(имя).Caption(); }

// Types `текст` into the box (as pasted: no key filter) and confirms it; whether it was taken as right.
bool Принят(шаблоны::Экран_задания& з, const QString& текст) {
    з("Ответ").SetText(текст);
    з("ОК").Нажать();
    return з("КакойОтвет").Caption().trimmed() == QStringLiteral("Ответ правильный! Продолжим?");
}

const QStringList& Звуки() { return dynamic_cast<формы::Записывающий_звук&>(*формы::Службы().звук).сыгранные; }

// Cyrillic look-alikes of the cell names read as the Latin letters they show.
QString Латиницей(QString s) {
    const QString кир = "АВСЕ", лат = "ABCE";
    for (int i = 0; i < кир.size(); ++i) s.replace(кир[i], лат[i]);
    return s;
}

// ---- Д14: count the records that satisfy the condition ----
TEST(Демо_Д14, Каждый_вариант_сосчитан_по_сетке) {
    // The grid's rows: the labels of Пол and the four subjects, in the header's order.
    const QStringList строки[] = {{"Label7", "Label8", "Label9", "Label11", "Label10"},
                                  {"Label13", "Label14", "Label15", "Label17", "Label16"},
                                  {"Label19", "Label20", "Label21", "Label23", "Label22"},
                                  {"Label25", "Label26", "Label27", "Label29", "Label28"},
                                  {"Label34", "Label35", "Label36", "Label38", "Label37"},
                                  {"Label40", "Label41", "Label42", "Label44", "Label43"}};
    const QStringList шапка = {"Label32", "Label31", "Label2", "Label4", "Label3"};
    for (int в = 1; в <= 6; ++в) {
        SCOPED_TRACE(в);
        auto& з = Задание("Д14", в);
        EXPECT_EQ(з("Label2").ForeColor(), 0x0000FFu);
        EXPECT_EQ(з("Label2").Font().Size, 11);
        const auto м = QRegularExpression("^Пол = (.) ИЛИ (\\S+)>(\\S+)\\?$").match(Подпись(з, "зад2"));
        ASSERT_TRUE(м.hasMatch()) << qPrintable(Подпись(з, "зад2"));
        QStringList предметы;
        for (const QString& ш : шапка) предметы << Подпись(з, ш);
        const int первый = int(предметы.indexOf(м.captured(2))), второй = int(предметы.indexOf(м.captured(3)));
        ASSERT_GT(первый, 0);
        ASSERT_GT(второй, 0);
        int записей = 0;
        for (const QStringList& r : строки) {
            const bool пол = Подпись(з, r[0]) == м.captured(1);
            if (пол || Подпись(з, r[первый]).toInt() > Подпись(з, r[второй]).toInt()) ++записей;
        }
        // The explanation names the condition's sex first, the other second, and the comparison.
        const bool мужской = м.captured(1) == "м";
        EXPECT_EQ(Подпись(з, "пояс1"), мужской ? "мужского" : "женского");
        EXPECT_EQ(Подпись(з, "пояс2"), мужской ? "женского" : "мужского");
        EXPECT_EQ(Подпись(з, "пояс3"), м.captured(2) + ">" + м.captured(3));
        EXPECT_FALSE(Принят(з, QString::number(записей + 1)));
        EXPECT_FALSE(Принят(з, "x" + QString::number(записей)));
        EXPECT_TRUE(Принят(з, "0" + QString::number(записей) + "abc"));
    }
}

// ---- Д19: run the loop the flowchart shows ----
struct След {
    std::vector<int> b, c;   // at the start of each iteration
    int итог_c = 0;
    bool кончился = false;
};

// b := 0, c := 0; while b ≠ предел: the two assignments of `тело` ("x := x + y"), in their order.
След Выполнить(int предел, const QString& тело) {
    const QStringList части = тело.trimmed().split(QRegularExpression(" {2,}"));
    std::map<QString, int> п = {{"b", 0}, {"c", 0}};
    След с;
    for (int шаг = 0; шаг < 1000 && п["b"] != предел; ++шаг) {
        с.b.push_back(п["b"]);
        с.c.push_back(п["c"]);
        for (const QString& ч : части) {
            const auto м = QRegularExpression("^(\\w) := (\\w) \\+ (\\w+)$").match(ч);
            EXPECT_TRUE(м.hasMatch()) << qPrintable(ч);
            bool число = false;
            const int слагаемое = м.captured(3).toInt(&число);
            п[м.captured(1)] = п[м.captured(2)] + (число ? слагаемое : п[м.captured(3)]);
        }
    }
    с.кончился = п["b"] == предел;
    с.итог_c = п["c"];
    return с;
}

TEST(Демо_Д19, Каждый_вариант_выполнен_по_блок_схеме) {
    for (int в = 1; в <= 7; ++в) {
        SCOPED_TRACE(в);
        auto& з = Задание("Д19", в);
        const auto м = QRegularExpression("^b=(\\d+)$").match(Подпись(з, "зад2"));
        ASSERT_TRUE(м.hasMatch());
        const int предел = м.captured(1).toInt();
        const След с = Выполнить(предел, Подпись(з, "зад3"));
        ASSERT_TRUE(с.кончился);
        EXPECT_EQ(Подпись(з, "пояс1"), м.captured(1));
        // The trace table's six columns are the first six iterations.
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(Подпись(з, QString("Label%1").arg(21 + k)), QString::number(с.b[size_t(k)])) << "b " << k + 1;
            EXPECT_EQ(Подпись(з, QString("Label%1").arg(27 + k)), QString::number(с.c[size_t(k)])) << "c " << k + 1;
        }
        EXPECT_FALSE(Принят(з, QString::number(с.итог_c + 1)));
        EXPECT_FALSE(Принят(з, "c" + QString::number(с.итог_c)));
        EXPECT_TRUE(Принят(з, "00" + QString::number(с.итог_c))) << с.итог_c;
    }
}

// ---- Д16: the average's cells times the average, less the given sum ----
// The cells of a range "B1:B3" or "C1:E1".
int Клеток(const QString& диапазон) {
    const auto м = QRegularExpression("^([A-Z])(\\d+):([A-Z])(\\d+)$").match(Латиницей(диапазон));
    EXPECT_TRUE(м.hasMatch()) << qPrintable(диапазон);
    return (м.captured(3)[0].unicode() - м.captured(1)[0].unicode() + 1) * (м.captured(4).toInt() - м.captured(2).toInt() + 1);
}

TEST(Демо_Д16, Каждый_вариант_решён_по_формулам) {
    for (int в = 1; в <= 8; ++в) {
        SCOPED_TRACE(в);
        auto& з = Задание("Д16", в);
        const auto м = QRegularExpression("=СУММ\\((\\S+)\\) равно (-?\\d+)\\..*=СРЗНАЧ\\((\\S+)\\) равно (-?\\d+)\\?")
                           .match(Подпись(з, "зад1"));
        ASSERT_TRUE(м.hasMatch()) << qPrintable(Подпись(з, "зад1"));
        const int сумма = м.captured(2).toInt(), среднее = м.captured(4).toInt(), клеток = Клеток(м.captured(3));
        ASSERT_EQ(Клеток(м.captured(1)), клеток - 1);
        const int ответ = среднее * клеток - сумма;
        // The explanation's equations: the sum, the average over as many cells, multiplied out.
        auto без_пробелов = [](QString s) { return s.remove(' '); };
        EXPECT_TRUE(без_пробелов(Подпись(з, "о1")).endsWith("=" + QString::number(сумма)));
        EXPECT_TRUE(без_пробелов(Подпись(з, "о2")).endsWith(QString(")/%1=%2").arg(клеток).arg(среднее)))
            << qPrintable(Подпись(з, "о2"));
        EXPECT_TRUE(без_пробелов(Подпись(з, "о12")).endsWith("=" + QString::number(среднее * клеток)));
        EXPECT_EQ(Латиницей(без_пробелов(Подпись(з, "о11"))), Латиницей(без_пробелов(Подпись(з, "о1"))));
        EXPECT_FALSE(Принят(з, QString::number(-ответ)));
        EXPECT_FALSE(Принят(з, QString::number(ответ) + "0"));
        // Blanks at both ends, a leading zero and a point after the digits read as the same number.
        EXPECT_TRUE(Принят(з, QString(ответ < 0 ? " -0" : " 0") + QString::number(std::abs(ответ)) + ".0 ")) << ответ;
    }
}

// ---- Д18: the least number of three-state lamps for N signals, every N ----
// The value r that Int(r × 250 + 8) turns into N.
double Доля_N(int N) { return (N - 8 + 0.5) / 250; }

// Д18 shown from Дем09 in a fresh program, drawing N signals.
шаблоны::Экран_задания& Д18(int N) {
    проба::Свежая_программа();
    auto& з = dynamic_cast<шаблоны::Экран_задания&>(формы::Screens("Д18"));
    проба::Случай().очередь.push_back(Доля_N(N));
    формы::Screens(шаблоны::кДем09).Show();
    з.Show();
    EXPECT_EQ(з.Ход().Вариант(), N);
    return з;
}

// The next showing through Повтор, after the right answer, drawing N.
void Показать_N(шаблоны::Экран_задания& з, int N) {
    Принят(з, з.Ход().Ожидаемый());
    проба::Случай().очередь.push_back(Доля_N(N));
    з("Повтор").Нажать();
}

TEST(Демо_Д18, Каждое_N_от_8_до_257) {
    auto& з = Д18(8);
    for (int N = 8; N <= 257; ++N) {
        SCOPED_TRACE(N);
        if (N > 8) Показать_N(з, N);
        ASSERT_EQ(з.Ход().Вариант(), N);
        ASSERT_EQ(Подпись(з, "зад1"), QString::number(N));
        int ламп = 0;
        for (double сигналов = 1; сигналов < N; сигналов *= 3) ++ламп;
        EXPECT_FALSE(Принят(з, QString::number(ламп - 1)));
        EXPECT_TRUE(Принят(з, QString::number(ламп)));
    }
}

TEST(Демо_Д18, N_не_повторяет_прежнее) {
    auto& з = Д18(50);
    // The first value gives the previous N and is drawn again; the second gives 100.
    проба::Случай().очередь.push_back(Доля_N(50));
    Показать_N(з, 100);
    EXPECT_EQ(з.Ход().Вариант(), 100);
    EXPECT_EQ(з.Ход().Ожидаемый(), "5");
}

// ---- The readings as each task reads an answer: texts that are no number are ordinary wrong
// attempts with the task's cue and explanation, never right, never a crash ----
TEST(Демо_чтение_ответа, Не_число_и_огромные_числа_обычная_ошибка) {
    const QString цифры400(400, u'9');
    struct Случай_ {
        const char* экран;
        int вариант;
        QString текст;
        bool верно;
    } случаи[] = {
        // Д16 variant 2 expects -8, variant 8 14: the strict reading.
        {"Д16", 2, "-8", true},   {"Д16", 2, "-08", true},  {"Д16", 2, "8", false},   {"Д16", 8, "014", true},
        {"Д16", 8, "14.", true},  {"Д16", 8, ".", false},   {"Д16", 8, "-", false},   {"Д16", 8, "1-4", false},
        {"Д16", 8, "1..4", false}, {"Д16", 8, "1e1", false}, {"Д16", 8, цифры400, false},
        {"Д16", 8, "14abc", false},
        // Д18 draws N = 20 (3 lamps).
        {"Д18", 0, "3", true},    {"Д18", 0, "-", false},   {"Д18", 0, цифры400, false}, {"Д18", 0, "3.0.", false},
        // Д14 variant 1 expects 4, Д19 variant 1 55: the lenient reading, written back and read again.
        {"Д14", 1, "4", true},    {"Д14", 1, "04", true},   {"Д14", 1, "3", false},   {"Д14", 1, "four", false},
        {"Д14", 1, цифры400, false}, {"Д14", 1, "1" + QString(16, u'0'), false}, {"Д14", 1, "4e0", true},
        {"Д19", 1, "55", true},   {"Д19", 1, "055", true},  {"Д19", 1, "56", false},  {"Д19", 1, "55 ab", true},
        {"Д19", 1, цифры400, false}, {"Д19", 1, "12345678901234567", false}, {"Д19", 1, "1" + QString(20, u'0'), false},
        {"Д19", 1, "5.5e1", true},
    };
    for (const Случай_& с : случаи) {
        SCOPED_TRACE(qPrintable(QString(с.экран) + " «" + с.текст.left(30) + "»"));
        auto& з = QString(с.экран) == "Д18" ? Д18(20) : Задание(с.экран, с.вариант);
        EXPECT_EQ(Принят(з, с.текст), с.верно);
        if (с.верно) continue;
        EXPECT_EQ(з.Ход().Неверных(), 1);
        const bool нет = QString(с.экран) == "Д14" || QString(с.экран) == "Д19";
        EXPECT_EQ(Звуки().back(), нет ? "нет" : "error");
        EXPECT_TRUE(з(з.Данные_задания().имя == "Д14" || з.Данные_задания().имя == "Д19" ? "Пояснение" : "Пояснение1").Visible());
        EXPECT_EQ(з("Ответ").Text(), с.текст);
    }
}

TEST(Демо_Д14, Повтор_пишет_пробел_перед_неверной_а_вопросы_и_результат_нет) {
    // Повтор: " Д14/1 "; Вопросы and Результат book Запись_демо as it is: "Д14/1 ".
    for (const char* кнопка : {"Повтор", "Вопросы", "Результат"}) {
        SCOPED_TRACE(кнопка);
        auto& з = Задание("Д14", 1);
        Принят(з, "1");
        Принят(з, "4");
        з(кнопка).Нажать();
        EXPECT_EQ(Модуль1::Список_неверных, QString(кнопка) == "Повтор" ? " Д14/1 " : "Д14/1 ");
    }
}

}  // namespace
