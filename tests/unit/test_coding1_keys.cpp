// The keys of Ки1–Ки24, each worked out anew from the statement the screen shows (numbers read
// from its labels) and compared with the one answer the screen accepts.
#include "screen_probe.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>
#include <map>

namespace {

using проба::Верная_подпись;
using проба::Подпись;
using проба::Подписи_ответов;

// The numbers written in a text, in order.
std::vector<qint64> Числа(const QString& текст) {
    std::vector<qint64> числа;
    auto it = QRegularExpression("\\d+").globalMatch(текст);
    while (it.hasNext()) числа.push_back(it.next().captured().toLongLong());
    return числа;
}

QString Двоичное(qint64 n) { return QString::number(n, 2); }
qint64 Из_двоичного(const QString& s) { return s.toLongLong(nullptr, 2); }

// The value of digits written in a base.
qint64 В_основании(const QString& цифры, int основание) {
    qint64 v = 0;
    for (QChar c : цифры) v = v * основание + QString(c).toInt(nullptr, 36);
    return v;
}

// The base a number system's name in the answers stands for.
int Основание_по_названию(QString имя) {
    имя.remove(' ').remove('-');
    const std::pair<const char*, int> основания[] = {{"пят", 5}, {"сем", 7}, {"восьм", 8}, {"двенадцат", 12},
                                                     {"шестнадцат", 16}};
    for (const auto& [начало, основание] : основания)
        if (имя.startsWith(QString::fromUtf8(начало))) return основание;
    return 0;
}

// "106 бит", "1024 Мбайт": the number of bits.
qint64 Бит(const QString& объём) {
    const QStringList части = объём.split(' ');
    const qint64 n = части.value(0).toLongLong();
    const std::map<QString, qint64> единицы = {{"бит", 1}, {"бита", 1}, {"байт", 8}, {"Кбайт", 8LL << 10},
                                               {"Мбайт", 8LL << 20}, {"Гбайт", 8LL << 30}};
    const auto it = единицы.find(части.value(1));
    return it == единицы.end() ? -1 : n * it->second;
}

// The one caption among the answers that `годится` takes; empty when none or several do.
QString Единственная(const QString& экран, const std::function<bool(const QString&)>& годится) {
    QString найдена;
    int сколько = 0;
    for (const QString& п : Подписи_ответов(экран))
        if (годится(п)) {
            найдена = п;
            ++сколько;
        }
    EXPECT_EQ(сколько, 1) << qPrintable(экран) << ": " << сколько << " answers fit the statement";
    return сколько == 1 ? найдена : QString();
}

void Ожидать(const QString& экран, const std::function<bool(const QString&)>& годится) {
    const QString верная = Единственная(экран, годится);
    ASSERT_FALSE(верная.isEmpty()) << qPrintable(экран);
    EXPECT_EQ(Верная_подпись(экран), верная) << qPrintable(экран);
}

// The size of a text at one byte a character, blanks and signs included.
TEST(Ключи_Ки, Объём_текста_по_байту_на_символ) {
    for (const char* экран : {"Ки2", "Ки6"}) {
        const qint64 бит = 8LL * Подпись(экран, "Ответы").size();
        Ожидать(экран, [&](const QString& п) { return Бит(п) == бит; });
    }
    // Ки15: the quoted word, a byte a letter.
    const QString условие = Подпись("Ки15", "Вопрос");
    const QString слово = условие.section('"', 1, 1);
    ASSERT_EQ(слово, "информатика");
    Ожидать("Ки15", [&](const QString& п) { return п.toLongLong() == 8 * слово.size(); });
    // Ки1: 32 bits in bytes; Ки12: a character is one byte.
    Ожидать("Ки1", [&](const QString& п) { return п.toLongLong() * 8 == Числа(Подпись("Ки1", "Вопрос"))[1]; });
    Ожидать("Ки12", [](const QString& п) { return п.toLongLong() == Бит("1 байт"); });
}

TEST(Ключи_Ки, Единицы_и_степени_двойки) {
    // Ки3: the least I with 2^I at least the number of squares.
    const qint64 полей = Числа(Подпись("Ки3", "Вопрос"))[1];
    int I = 0;
    while ((1LL << I) < полей) ++I;
    Ожидать("Ки3", [&](const QString& п) { return п.toInt() == I; });
    // Ки9: sequences of two symbols, five long; Ки24: words of two letters, four long.
    Ожидать("Ки9", [](const QString& п) { return п.toInt() == 2 * 2 * 2 * 2 * 2; });
    Ожидать("Ки24", [](const QString& п) { return п.toInt() == 2 * 2 * 2 * 2; });
    // Ки11: one gigabyte.
    Ожидать("Ки11", [](const QString& п) { return Бит(п) == Бит("1 Гбайт"); });
    // Ки18: which option of the strip is eight megabytes in bytes.
    const std::vector<qint64> варианты = {3LL << 30, 3LL << 10, 1LL << 13, 1LL << 23};
    Ожидать("Ки18", [&](const QString& п) { return варианты[size_t(п.toInt() - 1)] * 8 == 8 * Бит("1 Мбайт"); });
    // Ки20: one binary digit holds one of two values.
    Ожидать("Ки20", [](const QString& п) { return Бит(п) == 1; });
    // Ки23: the bits of the memory over the pixels give the depth; the colours are 2^depth.
    const auto числа = Числа(Подпись("Ки23", "Вопрос"));
    const qint64 бит = числа[3] * 1024 * 8, пикселей = числа[1] * числа[2];
    ASSERT_EQ(бит % пикселей, 0);
    Ожидать("Ки23", [&](const QString& п) { return п.toLongLong() == (1LL << (бит / пикселей)); });
}

TEST(Ключи_Ки, Системы_счисления) {
    // Ки4, Ки7: a decimal number in base 2.
    for (const char* экран : {"Ки4", "Ки7"}) {
        const qint64 n = Числа(Подпись(экран, "Вопрос"))[1];
        Ожидать(экран, [&](const QString& п) { return п == Двоичное(n); });
    }
    // Ки5: 10 in the bases of the three small labels, summed, in base 2.
    qint64 сумма = 0;
    for (const char* основание : {"Label5", "Label3", "Label4"}) сумма += В_основании("10", Подпись("Ки5", основание).toInt());
    EXPECT_EQ(Числа(Подпись("Ки5", "Label1")), (std::vector<qint64>{5, 10, 10, 10}));
    Ожидать("Ки5", [&](const QString& п) { return п == Двоичное(сумма); });
    // Ки16: 123 in the base of its small label, as a decimal number.
    const qint64 число = Числа(Подпись("Ки16", "Label3"))[1];
    Ожидать("Ки16", [&](const QString& п) {
        return п.toLongLong() == В_основании(QString::number(число), Подпись("Ки16", "Label4").toInt());
    });
    // Ки17, Ки19: the base in which the decimal number is written with the given digits.
    for (const char* экран : {"Ки17", "Ки19"}) {
        const auto числа = Числа(Подпись(экран, "Вопрос"));
        Ожидать(экран, [&](const QString& п) {
            return В_основании(QString::number(числа[2]), Основание_по_названию(п)) == числа[1];
        });
    }
}

TEST(Ключи_Ки, Двоичная_арифметика) {
    const auto x = Числа(Подпись("Ки8", "Вопрос"));
    Ожидать("Ки8", [&](const QString& п) { return п == Двоичное(Из_двоичного(QString::number(x[1])) + Из_двоичного(QString::number(x[2]))); });
    const auto р = Числа(Подпись("Ки13", "Вопрос"));
    Ожидать("Ки13", [&](const QString& п) { return п == Двоичное(Из_двоичного(QString::number(р[1])) - Из_двоичного(QString::number(р[2]))); });
    const auto м = Числа(Подпись("Ки14", "Вопрос"));
    Ожидать("Ки14", [&](const QString& п) { return п == Двоичное(Из_двоичного(QString::number(м[1])) * Из_двоичного(QString::number(м[2]))); });
}

// Ки22: the answers whose letters, coded by the table in the frame, give the string of bits.
TEST(Ключи_Ки, Ки22_набор_букв_по_таблице_кодов) {
    std::map<QChar, QString> код;
    const QStringList буквы = {"Label3", "Label4", "Label5", "Label6", "Label12"};
    const QStringList коды = {"Label7", "Label8", "Label9", "Label10", "Label11"};
    // The table's А and Е are Cyrillic, the answers' Latin: a letter is taken by its look.
    auto латиница = [](QChar c) { return c == u'А' ? QChar('A') : c == u'Е' ? QChar('E') : c; };
    for (int i = 0; i < 5; ++i) код[латиница(Подпись("Ки22", буквы[i])[0])] = Подпись("Ки22", коды[i]);
    EXPECT_EQ(Подпись("Ки22", "Label3"), "А");
    EXPECT_EQ(Подпись("Ки22", "Label12"), "Е");
    const QString строка = QRegularExpression("[01]{6,}").match(Подпись("Ки22", "Label1")).captured();
    ASSERT_EQ(строка, "0110100011000");
    Ожидать("Ки22", [&](const QString& п) {
        QString закодировано;
        for (QChar c : п) закодировано += код.at(c);
        return закодировано == строка;
    });
}

// The mended Ки2: its line is 106 characters, 848 bits, and the numbers of all four answers follow it.
TEST(Ключи_Ки, Ки2_ответы_по_длине_строки) {
    const QString строка = Подпись("Ки2", "Ответы");
    EXPECT_EQ(строка.size(), 106);
    EXPECT_EQ(Подписи_ответов("Ки2"), (QStringList{"106 бит", "848 бит", "106 Кбайт", "848 Кбайт"}));
}

}  // namespace
