// Answer keys of the second coding section, Ки25–Ки42, each worked out here from the numbers of
// the built screen's own statement (number systems, information volumes, transfer times) and
// compared with what the screen accepts.
#include "screen_probe.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using проба::Верная_подпись;
using проба::Подпись;
using проба::Подписи_ответов;
using проба::Принимает;

namespace {

// The whole numbers of a text, in order ("640х480" gives 640 and 480).
std::vector<int64_t> Числа(const QString& текст) {
    std::vector<int64_t> числа;
    static const QRegularExpression цифры(QStringLiteral("\\d+"));
    for (auto it = цифры.globalMatch(текст); it.hasNext();) числа.push_back(it.next().captured().toLongLong());
    return числа;
}

int64_t Число_после(const QString& текст, const QString& перед) {
    const qsizetype i = текст.indexOf(перед);
    EXPECT_GE(i, 0) << qPrintable(перед);
    const auto числа = Числа(текст.mid(i + перед.size()));
    return числа.empty() ? -1 : числа.front();
}

// The value of a digit 0–9 or a letter A–Z (Latin or the Cyrillic А, В, С, Е look-alikes).
int Цифра(QChar c) {
    if (c.isDigit()) return c.digitValue();
    const QString латинские = QStringLiteral("ABCE"), кириллические = QStringLiteral("АВСЕ");
    if (const qsizetype i = кириллические.indexOf(c.toUpper()); i >= 0) c = латинские[i];
    return c.toUpper().unicode() - 'A' + 10;
}

int64_t Значение(const QString& запись, int основание) {
    int64_t v = 0;
    for (QChar c : запись) {
        const int d = Цифра(c);
        EXPECT_LT(d, основание) << qPrintable(запись) << " in base " << основание;
        v = v * основание + d;
    }
    return v;
}

QString Запись(int64_t v, int основание) {
    if (v == 0) return QStringLiteral("0");
    QString s;
    for (; v > 0; v /= основание) s.prepend(QStringLiteral("0123456789ABCDEF")[int(v % основание)]);
    return s;
}

// The fewest places of `состояний` states that give at least `сигналов` different signals.
int Наименьшее_число_мест(int сигналов, int состояний) {
    int места = 0;
    for (int64_t вариантов = 1; вариантов < сигналов; вариантов *= состояний) ++места;
    return места;
}

int Бит_на_значение(int значений) { return Наименьшее_число_мест(значений, 2); }

// A caption such as "70 байт", "384 бита", "600 бит" as a number of bits.
int64_t В_битах(const QString& подпись) {
    const auto ч = Числа(подпись);
    EXPECT_EQ(ч.size(), 1u) << qPrintable(подпись);
    if (подпись.contains(QStringLiteral("байт"))) return ч.front() * 8;
    EXPECT_TRUE(подпись.contains(QStringLiteral("бит"))) << qPrintable(подпись);
    return ч.front();
}

// The caption of the one answer of `экран` that equals `верно`, or empty when none or several.
QString Единственная(const QString& экран, const std::function<bool(const QString&)>& верно) {
    QStringList подходят;
    for (const QString& п : Подписи_ответов(экран))
        if (верно(п)) подходят << п;
    EXPECT_EQ(подходят.size(), 1) << qPrintable(экран) << ": " << qPrintable(подходят.join(" | "));
    return подходят.size() == 1 ? подходят[0] : QString();
}

void Ожидать_ответ(const QString& экран, const std::function<bool(const QString&)>& верно) {
    const QString ответ = Единственная(экран, верно);
    ASSERT_FALSE(ответ.isEmpty());
    EXPECT_EQ(Верная_подпись(экран), ответ) << qPrintable(экран);
}

// ---------------------------------------------------------------------------------------------
// Typed questions: the number systems.

// Ки25: the base in which the statement's number is written as the statement's notation.
TEST(Ключи_Ки2, Ки25_основание_по_записи_числа) {
    const QString у = Подпись("Ки25", "Вопрос");
    const int64_t число = Число_после(у, QStringLiteral("число "));
    const QString запись = QString::number(Число_после(у, QStringLiteral("в виде ")));
    std::vector<int> основания;
    for (int b = 2; b <= 36; ++b) {
        bool можно = true;
        for (QChar c : запись) можно = можно && Цифра(c) < b;
        if (можно && Значение(запись, b) == число) основания.push_back(b);
    }
    ASSERT_EQ(основания.size(), 1u);
    EXPECT_TRUE(Принимает("Ки25", QString::number(основания[0])));
    EXPECT_FALSE(Принимает("Ки25", QString::number(основания[0] + 1)));
    EXPECT_FALSE(Принимает("Ки25", " " + QString::number(основания[0])));
    EXPECT_FALSE(Принимает("Ки25", QString::number(основания[0]) + " "));
}

// Ки27, Ки33: every base in which the number ends in the given digit, both accepted spellings,
// and the spellings the exact comparison refuses.
TEST(Ключи_Ки2, Ки27_Ки33_все_основания_с_последней_цифрой) {
    for (const QString экран : {"Ки27", "Ки33"}) {
        SCOPED_TRACE(qPrintable(экран));
        const QString у = Подпись(экран, "Вопрос");
        const int64_t число = Число_после(у, QStringLiteral("числа "));
        const int64_t цифра = Число_после(у, QStringLiteral("оканчивается на "));
        QStringList основания;
        for (int b = 2; b <= число + 1; ++b)
            if (цифра < b && число % b == цифра) основания << QString::number(b);
        ASSERT_GE(основания.size(), 2);
        EXPECT_TRUE(Принимает(экран, основания.join(", ")));
        EXPECT_TRUE(Принимает(экран, основания.join(",")));
        QStringList наоборот = основания;
        std::reverse(наоборот.begin(), наоборот.end());
        for (const QString& неверный : {наоборот.join(", "), наоборот.join(","), основания.join("; "),
                                        основания.join(" ,"), основания.join(" , "), " " + основания.join(", "),
                                        основания.join(", ") + " ",
                                        основания[0] + ", " + основания.mid(1).join(",")})
            EXPECT_FALSE(Принимает(экран, неверный)) << qPrintable(неверный);
    }
}

// Ки26: the seconds to send the picture: width · height · bytes a pixel · 8 over the rate.
TEST(Ключи_Ки2, Ки26_время_передачи_изображения) {
    const QString у = Подпись("Ки26", "Вопрос");
    ASSERT_TRUE(у.contains(QStringLiteral("тремя байтами")));
    const int64_t скорость = Число_после(у, QStringLiteral("скоростью "));
    const auto размер = Числа(у.mid(у.indexOf(QStringLiteral("размером"))));
    const int64_t бит = размер[0] * размер[1] * 3 * 8;
    ASSERT_EQ(бит % скорость, 0);
    EXPECT_TRUE(Принимает("Ки26", QString::number(бит / скорость)));
    EXPECT_FALSE(Принимает("Ки26", QString::number(бит / скорость) + " "));
}

// Ки34, Ки42: the file's size in kilobytes: rate · seconds / 8 / 1024.
TEST(Ключи_Ки2, Ки34_Ки42_размер_файла_в_килобайтах) {
    for (const QString экран : {"Ки34", "Ки42"}) {
        SCOPED_TRACE(qPrintable(экран));
        const QString у = Подпись(экран, "Вопрос");
        const int64_t скорость = Число_после(у, QStringLiteral("равна "));
        const qsizetype заняла = у.indexOf(QStringLiteral("заняла "));
        ASSERT_GE(заняла, 0);
        const QString время = у.mid(заняла + 7);
        const int64_t секунд = Числа(время).front() * (время.contains(QRegularExpression("^\\d+ минут")) ? 60 : 1);
        const int64_t бит = скорость * секунд;
        ASSERT_EQ(бит % (8 * 1024), 0);
        const QString кб = QString::number(бит / 8 / 1024);
        EXPECT_TRUE(Принимает(экран, кб));
        EXPECT_FALSE(Принимает(экран, кб + " Кбайт"));
        EXPECT_FALSE(Принимает(экран, " " + кб));
    }
}

// ---------------------------------------------------------------------------------------------
// Choice questions.

// Ки28, Ки36: the fewest lamps of the statement's number of states for its number of signals.
TEST(Ключи_Ки2, Ки28_Ки36_наименьшее_число_лампочек) {
    for (const QString экран : {"Ки28", "Ки36"}) {
        SCOPED_TRACE(qPrintable(экран));
        const QString у = Подпись(экран, "Вопрос");
        const int состояний = int(Число_после(у, QStringLiteral("находиться в ")));
        const int сигналов = int(Число_после(у, QStringLiteral("передать ")));
        const int ламп = Наименьшее_число_мест(сигналов, состояний);
        Ожидать_ответ(экран, [&](const QString& п) { return п == QString::number(ламп); });
    }
}

// Ки29: readings 0–100 in the fewest bits each, times the number of readings.
TEST(Ключи_Ки2, Ки29_объём_измерений) {
    const QString у = Подпись("Ки29", "Вопрос");
    const auto диапазон = Числа(у.mid(у.indexOf(QStringLiteral("число от"))));
    const int значений = int(диапазон[1] - диапазон[0] + 1);
    const int64_t измерений = Число_после(у, QStringLiteral("сделала "));
    const int64_t бит = Бит_на_значение(значений) * измерений;
    Ожидать_ответ("Ки29", [&](const QString& п) { return В_битах(п) == бит; });
}

// Ки30, Ки37: the ones of the base-2 notation, the fraction of Ки37 converted by doubling.
TEST(Ключи_Ки2, Ки30_Ки37_единицы_двоичной_записи) {
    auto единиц = [](const QString& число) {
        const QStringList части = число.split(u'.');
        int n = int(Запись(части[0].toLongLong(), 2).count(u'1'));
        if (части.size() > 1) {
            double дробь = ("0." + части[1]).toDouble();
            for (int шаг = 0; дробь > 0 && шаг < 64; ++шаг) {
                дробь *= 2;
                if (дробь >= 1) ++n, дробь -= 1;
            }
            EXPECT_EQ(дробь, 0.0) << "the fraction has no finite base-2 notation";
        }
        return n;
    };
    static const QRegularExpression число(QStringLiteral("числа ?(\\d+(\\.\\d+)?)\\?"));
    for (const QString экран : {"Ки30", "Ки37"}) {
        SCOPED_TRACE(qPrintable(экран));
        const auto m = число.match(Подпись(экран, "Вопрос"));
        ASSERT_TRUE(m.hasMatch());
        const int n = единиц(m.captured(1));
        Ожидать_ответ(экран, [&](const QString& п) { return п == QString::number(n); });
    }
    EXPECT_EQ(Запись(194, 2), "11000010");  // as the second explanation of Ки37 shows it
}

// Ки31: 10 (base 16) + 10 (base 8) · 10 (base 2), the product first, read from the frame's text
// and its base labels.
TEST(Ключи_Ки2, Ки31_значение_выражения) {
    const QString у = Подпись("Ки31", "Label1");
    static const QRegularExpression выражение(QStringLiteral("выражения (\\d+) +\\+ (\\d+) +\\* (\\d+) "));
    const auto m = выражение.match(у);
    ASSERT_TRUE(m.hasMatch()) << qPrintable(у);
    const int a = Подпись("Ки31", "Label3").toInt(), b = Подпись("Ки31", "Label4").toInt(),
              c = Подпись("Ки31", "Label5").toInt();
    ASSERT_EQ(std::vector<int>({a, b, c}), std::vector<int>({16, 8, 2}));
    const int64_t v = Значение(m.captured(1), a) + Значение(m.captured(2), b) * Значение(m.captured(3), c);
    Ожидать_ответ("Ки31", [&](const QString& п) { return п == Запись(v, 2); });
    // The first explanation's figures.
    EXPECT_EQ(Запись(Значение("10", 16), 2), "10000");
    EXPECT_EQ(Запись(Значение("10", 8), 2), "1000");
}

// Ки32, Ки41: the colour depth is the memory over the pixels; the colours 2 to that power.
TEST(Ключи_Ки2, Ки32_Ки41_число_цветов_палитры) {
    static const QRegularExpression размер(QStringLiteral("(\\d+)[xх](\\d+) пиксел"));
    for (const QString экран : {"Ки32", "Ки41"}) {
        SCOPED_TRACE(qPrintable(экран));
        const QString у = Подпись(экран, "Вопрос");
        const auto m = размер.match(у);
        ASSERT_TRUE(m.hasMatch());
        const int64_t пикселей = m.captured(1).toLongLong() * m.captured(2).toLongLong();
        const auto память = Числа(у.mid(у.indexOf(QStringLiteral("отвели"))));
        const int64_t бит = память.front() * 8;
        ASSERT_EQ(бит % пикселей, 0);
        const int64_t цветов = int64_t(1) << (бит / пикселей);
        Ожидать_ответ(экран, [&](const QString& п) { return п == QString::number(цветов); });
    }
}

// Ки35: two bytes a character in Unicode.
TEST(Ключи_Ки2, Ки35_объём_слова_в_Unicode) {
    const QString у = Подпись("Ки35", "Вопрос");
    ASSERT_TRUE(у.contains(QStringLiteral("два байта")));
    const int64_t бит = Число_после(у, QStringLiteral("слова из ")) * 2 * 8;
    Ожидать_ответ("Ки35", [&](const QString& п) { return В_битах(п) == бит; });
}

// Ки38: ten decimal digits in the fewest bits each, times the message's length.
TEST(Ключи_Ки2, Ки38_объём_сообщения_из_цифр) {
    const QString у = Подпись("Ки38", "Вопрос");
    ASSERT_TRUE(у.contains(QStringLiteral("десятичных цифр")));
    ASSERT_TRUE(у.endsWith(QStringLiteral("\r\n")));
    const int64_t бит = Бит_на_значение(10) * Число_после(у, QStringLiteral("длиной в "));
    Ожидать_ответ("Ки38", [&](const QString& п) { return В_битах(п) == бит; });
    EXPECT_EQ(Запись(8, 2), "1000");  // the explanation's codes of 8 and 9
    EXPECT_EQ(Запись(9, 2), "1001");
}

// Ки39: х (base 16) + у (base 8) in base 2, read from the frame's text and its base labels.
TEST(Ключи_Ки2, Ки39_сумма_в_двоичной_системе) {
    const QString у = Подпись("Ки39", "Label1");
    static const QRegularExpression числа(QStringLiteral("х = (\\S+) +и у =(\\S+) "));
    const auto m = числа.match(у);
    ASSERT_TRUE(m.hasMatch()) << qPrintable(у);
    const int a = Подпись("Ки39", "Label4").toInt(), b = Подпись("Ки39", "Label5").toInt();
    ASSERT_EQ(std::vector<int>({a, b}), std::vector<int>({16, 8}));
    const int64_t сумма = Значение(m.captured(1), a) + Значение(m.captured(2), b);
    Ожидать_ответ("Ки39", [&](const QString& п) { return п == Запись(сумма, 2); });
    EXPECT_EQ(Запись(Значение("A6", 16), 2), "10100110");  // the explanation's figures
    EXPECT_EQ(Запись(Значение("75", 8), 2), "111101");
}

// Ки40: А, Б, В, Г coded 00 to 11, the word's code written in hexadecimal.
TEST(Ключи_Ки2, Ки40_шестнадцатеричный_код_слова) {
    const QString у = Подпись("Ки40", "Вопрос");
    static const QRegularExpression слово(QStringLiteral("символов (\\S+) и"));
    const auto m = слово.match(у);
    ASSERT_TRUE(m.hasMatch());
    const QString буквы = QStringLiteral("АБВГ");
    int64_t код = 0;
    for (QChar c : m.captured(1)) {
        ASSERT_GE(буквы.indexOf(c), 0) << "not a Cyrillic letter of the code";
        код = код * 4 + буквы.indexOf(c);
    }
    EXPECT_EQ(Запись(код, 2), "11010010");  // as the explanation shows it
    Ожидать_ответ("Ки40", [&](const QString& п) { return п == Запись(код, 16); });
}

}  // namespace
