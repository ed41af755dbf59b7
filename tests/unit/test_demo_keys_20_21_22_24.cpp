// Tasks Д20, Д21, Д22 and Д24 solved from what their screens show: every variant's statement read
// back from the built screen, solved here (numbers in bases 3–5, the implication over whole X, the
// calculator's programs by brute force, the transfer times), and the screen asked what it takes.
#include <gtest/gtest.h>

#include "tests/unit/demo_probe.h"

#include <QRegularExpression>
#include <functional>
#include <optional>

using namespace шаблоны;

namespace {

// Typed into the task's answer box and confirmed with ОК: whether the task took it as right. A
// right answer disables the box and ОК; they are enabled again, so the next text can be asked.
bool Принимает(Экран_задания& з, const QString& текст) {
    з.Э("Ответ").SetText(текст);
    з.Э("ОК").Нажать();
    const bool верно = з.Э("Повтор").Visible();
    з.Э("Ответ").SetEnabled(true);
    з.Э("ОК").SetEnabled(true);
    з.Э("Повтор").SetVisible(false);
    return верно;
}

QString Подпись(const Экран_задания& з, const QString& имя) { return з.Э(имя).Caption(); }

QRegularExpressionMatch Найти(const QString& образец, const QString& текст) {
    const QRegularExpressionMatch м = QRegularExpression(образец).match(текст);
    EXPECT_TRUE(м.hasMatch()) << qPrintable(образец) << " in " << qPrintable(текст);
    return м;
}

QString В_системе(int n, int основание) {
    QString s;
    do {
        s.prepend(QChar(u'0' + n % основание));
        n /= основание;
    } while (n > 0);
    return s;
}

}  // namespace

TEST(Задания_20_24, Д20_все_числа_с_окончанием_по_возрастанию) {
    const std::map<QString, int> основания = {{"три", 3}, {"четыре", 4}, {"пять", 5}};
    for (int в = 1; в <= 8; ++в) {
        auto& з = проба::Задание("Д20", в);
        const auto м = Найти("не превосходящие (\\d+), запись которых в системе счисления с основанием (\\S+) "
                             "оканчивается на (\\d+)\\.$",
                             Подпись(з, "зад1"));
        const int граница = м.captured(1).toInt();
        const int основание = основания.at(м.captured(2));
        const QString окончание = м.captured(3);
        QStringList числа;
        for (int n = 0; n <= граница; ++n)
            if (В_системе(n, основание).endsWith(окончание)) числа << QString::number(n);
        const QString ответ = числа.join(u',');
        SCOPED_TRACE("variant " + std::to_string(в) + ": " + ответ.toStdString());
        EXPECT_EQ(з.Ход().Ожидаемый(), ответ);
        // The explanation names the same base and the three candidates the ending gives.
        const auto п = Найти("^(\\S+): +(\\d+), (\\d+), (\\d+)\\.$", Подпись(з, "пояс2"));
        EXPECT_EQ(п.captured(1), м.captured(2));
        EXPECT_EQ(п.captured(2), окончание);
        EXPECT_EQ(п.captured(3), "1" + окончание);
        EXPECT_EQ(п.captured(4), "2" + окончание);
        // Only the exact text: the same numbers spaced, padded, reversed or with another separator are
        // wrong attempts.
        for (const QString& почти : {числа.join(", "), " " + ответ, ответ + ".", числа.join(u';'),
                                     QStringList{числа.rbegin(), числа.rend()}.join(u',')})
            EXPECT_FALSE(Принимает(з, почти)) << qPrintable(почти);
        EXPECT_TRUE(Принимает(з, ответ));
    }
}

namespace {

// The implications of Д21, read as they are written: numbers, X (the Latin or the Cyrillic
// letter), + − *, a parenthesised group times the next one, < and >, and => between two of them.
class Выражение {
public:
    Выражение(const QString& текст, long x) : т_(QString(текст).remove(u' ')), x_(x) {}

    bool Импликация() {
        const bool a = Сравнение();
        EXPECT_TRUE(т_.mid(i_, 2) == "=>") << qPrintable(т_);
        i_ += 2;
        const bool b = Сравнение();
        EXPECT_EQ(i_, т_.size()) << qPrintable(т_);
        return !a || b;
    }

private:
    // "(" сравнение ")" or сумма "<" / ">" сумма.
    bool Сравнение() {
        EXPECT_EQ(т_[i_], u'(');
        ++i_;
        const long левая = Сумма();
        const QChar знак = т_[i_++];
        const long правая = Сумма();
        EXPECT_EQ(т_[i_], u')');
        ++i_;
        return знак == u'<' ? левая < правая : левая > правая;
    }
    long Сумма() {
        long v = Произведение();
        while (i_ < т_.size() && (т_[i_] == u'+' || т_[i_] == u'-')) {
            const bool плюс = т_[i_++] == u'+';
            const long б = Произведение();
            v = плюс ? v + б : v - б;
        }
        return v;
    }
    long Произведение() {
        long v = Множитель();
        while (i_ < т_.size() && (т_[i_] == u'*' || т_[i_] == u'(')) {
            if (т_[i_] == u'*') ++i_;
            v *= Множитель();
        }
        return v;
    }
    long Множитель() {
        if (т_[i_] == u'(') {
            ++i_;
            const long v = Сумма();
            EXPECT_EQ(т_[i_], u')');
            ++i_;
            return v;
        }
        if (т_[i_] == u'X' || т_[i_] == u'Х') {
            ++i_;
            return x_;
        }
        const qsizetype от = i_;
        while (i_ < т_.size() && т_[i_].isDigit()) ++i_;
        EXPECT_GT(i_, от) << qPrintable(т_) << " at " << от;
        return т_.mid(от, i_ - от).toLong();
    }

    QString т_;
    long x_;
    qsizetype i_ = 0;
};

}  // namespace

TEST(Задания_20_24, Д21_наибольшее_X_при_котором_импликация_истинна) {
    for (int в = 1; в <= 8; ++в) {
        auto& з = проба::Задание("Д21", в);
        const QString импликация = Подпись(з, "зад1");
        // Far out X·X exceeds every bound, the left part holds and the right one fails: the greatest
        // true X lies within ±1000.
        std::optional<long> наибольшее;
        for (long x = -1000; x <= 1000; ++x)
            if (Выражение(импликация, x).Импликация()) наибольшее = x;
        ASSERT_TRUE(наибольшее) << qPrintable(импликация);
        ASSERT_FALSE(Выражение(импликация, 100000).Импликация());
        const QString ответ = QString::number(*наибольшее);
        SCOPED_TRACE("variant " + std::to_string(в) + ": " + ответ.toStdString());
        EXPECT_EQ(з.Ход().Ожидаемый(), ответ);
        for (const QString& почти : {"0" + ответ, "+" + ответ, ответ + " ", ответ + ".0"})
            EXPECT_FALSE(Принимает(з, почти)) << qPrintable(почти);
        EXPECT_TRUE(Принимает(з, ответ));
    }
}

namespace {

// A calculator command as its statement line names it: "1. вычти 2", "2. умножь на три", …
std::function<long(long)> Команда(const QString& строка) {
    const std::map<QString, long> слова = {{"два", 2}, {"три", 3}, {"четыре", 4}};
    const auto м = Найти("^\\d\\. (вычти|прибавь|умножь на) (\\S+)$", строка);
    const QString число = м.captured(2);
    const long n = слова.count(число) ? слова.at(число) : число.toLong();
    if (м.captured(1) == "вычти") return [n](long x) { return x - n; };
    if (м.captured(1) == "прибавь") return [n](long x) { return x + n; };
    return [n](long x) { return x * n; };
}

// Every program of 1 to `длина` commands 1 and 2, as typed.
QStringList Программы(int длина) {
    QStringList все = {""}, новые;
    QStringList итог;
    for (int k = 1; k <= длина; ++k) {
        новые.clear();
        for (const QString& п : все) новые << п + "1" << п + "2";
        все = новые;
        итог += все;
    }
    return итог;
}

}  // namespace

TEST(Задания_20_24, Д22_принимает_ровно_программы_от_начала_к_цели) {
    for (int в = 1; в <= 10; ++в) {
        auto& з = проба::Задание("Д22", в);
        SCOPED_TRACE("variant " + std::to_string(в));
        // Exactly one statement frame shows: the group's.
        const bool первая = в <= 6;
        ASSERT_EQ(з.Э("Задание1").Visible(), первая);
        ASSERT_EQ(з.Э("Задание2").Visible(), !первая);
        const QStringList строки = Подпись(з, первая ? "Label1" : "Label6").split(u'\n');
        const auto команда1 = Команда(строки[1]), команда2 = Команда(строки[2]);
        const int длина = Найти("не более (\\d) команд", строки[3]).captured(1).toInt();
        // The numbers were laid into the statement's gaps, on one line, the start before the goal.
        const Элемент& н = з.Э(первая ? "зад2" : "зад4");
        const Элемент& ц = з.Э(первая ? "зад3" : "зад5");
        EXPECT_GT(н.Left(), 240);
        EXPECT_EQ(н.Top(), ц.Top());
        EXPECT_GT(ц.Left(), н.Left() + н.Width());
        const long начало = Подпись(з, первая ? "зад2" : "зад4").toLong();
        const long цель = Подпись(з, первая ? "зад3" : "зад5").toLong();
        QStringList ведут;
        for (const QString& п : Программы(длина)) {
            long x = начало;
            for (QChar c : п) x = c == u'1' ? команда1(x) : команда2(x);
            if (x == цель) ведут << п;
            EXPECT_EQ(Принимает(з, п), x == цель) << qPrintable(п) << " gives " << x;
        }
        ASSERT_FALSE(ведут.isEmpty()) << начало << " → " << цель;
        EXPECT_TRUE(ведут.contains(з.Ход().Ожидаемый()));
        // Read as a number: leading zeros, a zero fraction and blanks at the ends still right.
        const QString п = з.Ход().Ожидаемый();
        for (const QString& так_же : {"0" + п, п + ".0", "  " + п + " "}) EXPECT_TRUE(Принимает(з, так_же)) << qPrintable(так_же);
    }
}

TEST(Задания_20_24, Д24_время_и_размер_передачи) {
    for (int в = 1; в <= 12; ++в) {
        auto& з = проба::Задание("Д24", в);
        SCOPED_TRACE("variant " + std::to_string(в));
        const bool время = в <= 6;
        ASSERT_EQ(з.Э("Задание1").Visible(), время);
        ASSERT_EQ(з.Э("Задание2").Visible(), !время);
        // The values were laid into the statement's gaps.
        EXPECT_GT(з.Э(время ? "зад2" : "зад4").Left(), 240);
        EXPECT_GT(з.Э(время ? "зад3" : "зад5").Top(), з.Э(время ? "зад2" : "зад4").Top() - 1);
        const long скорость = Найти("^ ?(\\d+) бит/с\\.?$", Подпись(з, время ? "зад2" : "зад4")).captured(1).toLong();
        long ответ = 0;
        if (время) {
            const long килобайт = Найти("^(\\d+) килобайт\\.$", Подпись(з, "зад3")).captured(1).toLong();
            ASSERT_EQ(килобайт * 8192 % скорость, 0);
            ответ = килобайт * 8192 / скорость;
        } else {
            const auto м = Найти("^(\\d+) (минуты|минут|минуту|секунд)\\.$", Подпись(з, "зад5"));
            const long секунд = м.captured(1).toLong() * (м.captured(2) == "секунд" ? 1 : 60);
            ASSERT_EQ(скорость * секунд % 8192, 0);
            ответ = скорость * секунд / 8192;
        }
        EXPECT_EQ(з.Ход().Ожидаемый(), QString::number(ответ));
        // A wrong answer shows the explanation of the variant's half only.
        EXPECT_FALSE(Принимает(з, QString::number(ответ + 1)));
        EXPECT_EQ(з.Э("Пояснение1").Visible(), время);
        EXPECT_EQ(з.Э("Пояснение2").Visible(), !время);
        EXPECT_TRUE(Принимает(з, QString::number(ответ)));
    }
}

// Any character can be typed on Д22 and Д24: a text that is no number is an ordinary wrong attempt
// with the task's cue and explanation, counted, never a crash.
TEST(Задания_20_24, Не_число_неверная_попытка) {
    for (const char* экран : {"Д22", "Д24"}) {
        for (const QString текст : {"abc", "1 2", "--4", "+-1", "1e3", "1,5", ".", "99999999999999999999999999999999999"
                                     "9999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                                     "9999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                                     "9999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                                     "99999999999"}) {
            auto& з = проба::Задание(экран, 1);
            SCOPED_TRACE(std::string(экран) + " " + текст.left(10).toStdString());
            EXPECT_FALSE(Принимает(з, текст));
            EXPECT_EQ(з.Ход().Неверных(), 1);
            EXPECT_TRUE(з.Э("Пояснение1").Visible());
            EXPECT_EQ(Подпись(з, "КакойОтвет"), " Ответ неверный! Посмотрите пояснение и попробуйте ещё раз ");
            auto& звук = dynamic_cast<формы::Записывающий_звук&>(*формы::Службы().звук);
            EXPECT_EQ(звук.сыгранные.last(), "error");
            EXPECT_EQ(з.Э("Ответ").Text(), текст);
        }
    }
}
