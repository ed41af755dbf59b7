// The Windows-1251 table and the program's keyboard layout.
#include <gtest/gtest.h>

#include <QSet>

#include "platform/cp1251.h"
#include "platform/forms.h"
#include "platform/keyboard_layout.h"
#include "platform/layout_indicator.h"

#include <QLabel>

using namespace формы;

namespace {

// Labels a character in failure messages by its code in at least four hex digits and by itself, so
// look-alikes can be told apart: the Cyrillic А prints as U+0410 'А', the Latin one as U+0041 'A'.
QString Показ(QChar c) { return QStringLiteral("U+%1 '%2'").arg(c.unicode(), 4, 16, QLatin1Char('0')).arg(c); }

}  // namespace

TEST(Кодовая_страница_1251, КаждыйОпределённыйКодВозвращаетсяКСебе) {
    QSet<char16_t> символы;
    for (int код = 0; код <= 0xFF; ++код) {
        // 0x98 is the one code with no character, so it cannot make the round trip; what it gives
        // is checked separately below.
        if (код == 0x98) continue;
        const QChar c = Символ_1251(код);
        EXPECT_NE(c, QChar(QChar::ReplacementCharacter)) << "код " << код;
        EXPECT_EQ(Код_1251(c), код) << "код " << код << " " << Показ(c).toStdString();
        символы.insert(c.unicode());
    }
    // 256 codes less the skipped one; the set drops duplicates, so a smaller size means a
    // collision.
    EXPECT_EQ(символы.size(), 255) << "two codes share a character";

    // The same codes again as one string, the zero byte included, so the string conversions must
    // agree with the single-character ones and must not stop at a zero.
    QByteArray все;
    for (int код = 0; код <= 0xFF; ++код)
        if (код != 0x98) все.append(static_cast<char>(код));
    EXPECT_EQ(В_1251(Из_1251(все)), все);
}

TEST(Кодовая_страница_1251, ОпорныеСимволы) {
    // Fixed pairs catch a table that is consistent with itself but wrong, which the round trip
    // would pass. Latin A (0x41) and Cyrillic А (0xC0) look the same here but are different
    // characters.
    const struct {
        char16_t символ;
        int код;
    } случаи[] = {
        {u'A', 0x41},      {u'z', 0x7A},      {u'~', 0x7E},      {u'\x7F', 0x7F},   {u'А', 0xC0},
        {u'П', 0xCF},      {u'Р', 0xD0},      {u'Я', 0xDF},      {u'а', 0xE0},      {u'п', 0xEF},
        {u'р', 0xF0},      {u'я', 0xFF},      {u'Ё', 0xA8},      {u'ё', 0xB8},      {u'№', 0xB9},
        {u'ї', 0xBF},      {u'Ї', 0xAF},      {u'І', 0xB2},      {u'і', 0xB3},      {u'Ґ', 0xA5},
        {u'ґ', 0xB4},      {u'Є', 0xAA},      {u'є', 0xBA},      {u'Ў', 0xA1},      {u'ў', 0xA2},
        {u'«', 0xAB},      {u'»', 0xBB},      {u'\u2013', 0x96}, {u'\u2014', 0x97}, {u'\u20AC', 0x88},
        {u'\u2116', 0xB9}, {u'\u00A0', 0xA0}, {u'\u2026', 0x85}, {u'\u2122', 0x99}, {u'Ђ', 0x80},
        {u'Ѓ', 0x81},      {u'Џ', 0x8F},      {u'џ', 0x9F},      {u'\u201E', 0x84}, {u'\u201C', 0x93},
        {u'\u00B0', 0xB0}, {u'\u00A7', 0xA7}, {u'\u00A9', 0xA9}, {u'\u00AE', 0xAE}, {u'\u00B1', 0xB1},
    };
    for (const auto& с : случаи) {
        EXPECT_EQ(Код_1251(QChar(с.символ)), с.код) << Показ(QChar(с.символ)).toStdString();
        EXPECT_EQ(Символ_1251(с.код), QChar(с.символ)) << "код " << с.код;
    }
}

TEST(Кодовая_страница_1251, ЧужиеСимволыИНеопределённыйКод) {
    // U+0098 and U+00FF have values that fit a byte, yet must not pass through as codes: 0xFF
    // belongs to я. U+FFFD, the answer for an undefined code, must not lead back to 0x98.
    for (const char16_t c : {u'Ω', u'中', u'\u0098', u'\u00FF', u'\u0501', u'\uFFFD'})
        EXPECT_EQ(Код_1251(QChar(c)), -1) << Показ(QChar(c)).toStdString();
    EXPECT_EQ(Символ_1251(0x98), QChar(QChar::ReplacementCharacter));
    EXPECT_EQ(Символ_1251(-1), QChar(QChar::ReplacementCharacter));
    EXPECT_EQ(Символ_1251(256), QChar(QChar::ReplacementCharacter));

    EXPECT_EQ(В_1251(QStringLiteral("aΩб")), QByteArray("a?\xE1"));
    // A character outside the 16-bit range is one character and becomes one '?'.
    EXPECT_EQ(В_1251(QStringLiteral("я\U0001F600я")), QByteArray("\xFF?\xFF"));
    EXPECT_EQ(В_1251(QString()), QByteArray());
}

TEST(Кодовая_страница_1251, ТекстЖурнала) {
    const QString текст = QStringLiteral("21.12.2026 19:30:05Ёжиков, вопросов 3 , правильные ответы:  Ло1, «№5» – ок\r\n");
    const QByteArray байты = В_1251(текст);
    EXPECT_EQ(байты.size(), текст.size());
    // The date and time take the first 19 characters, so at one byte per character the surname's
    // six letters start at offset 19.
    EXPECT_EQ(байты.mid(19, 6), QByteArray("\xA8\xE6\xE8\xEA\xEE\xE2"));
    EXPECT_TRUE(байты.endsWith("\r\n"));
    EXPECT_EQ(Из_1251(байты), текст);
}

// ---- Keyboard layout ----

namespace {

// The US layout row by row and the Russian characters on the same keys.
const char16_t* const клавиши_US =
    u"`1234567890-=qwertyuiop[]\\asdfghjkl;'zxcvbnm,./"
    u"~!@#$%^&*()_+QWERTYUIOP{}|ASDFGHJKL:\"ZXCVBNM<>?";
// Paired with the US string by position, unshifted keys first and then shifted ones, so both must
// be edited together: index 0 turns ` into ё, and the shifted 2 turns @ into ".
const char16_t* const клавиши_RU =
    u"ё1234567890-=йцукенгшщзхъ\\фывапролджэячсмитьбю."
    u"Ё!\"№;%:?*()_+ЙЦУКЕНГШЩЗХЪ/ФЫВАПРОЛДЖЭЯЧСМИТЬБЮ,";

// Restores the program-wide layout after a test that switches it.
struct Сохранённая_раскладка {
    bool русская = Раскладка::Текущая().Русская();
    std::function<void(bool)> при_смене = Раскладка::Текущая().При_смене;
    ~Сохранённая_раскладка() {
        // The listener goes back before the layout, because setting the layout calls whichever
        // listener is installed: the restored one hears the restored state, and the test's own is
        // no longer called.
        Раскладка::Текущая().При_смене = при_смене;
        Раскладка::Текущая().Задать(русская);
    }
};

}  // namespace

TEST(Раскладка_клавиатуры, КаждаяКлавишаUSДаётРусскийСимвол) {
    const QString us = QString::fromUtf16(клавиши_US);
    const QString ru = QString::fromUtf16(клавиши_RU);
    ASSERT_EQ(us.size(), 94);
    // Stops the test on a mismatch, since the loop indexes both strings with the same i.
    ASSERT_EQ(us.size(), ru.size());
    for (qsizetype i = 0; i < us.size(); ++i)
        EXPECT_EQ(Раскладка::Русский_символ_клавиши(us[i]), ru[i]) << Показ(us[i]).toStdString();
}

TEST(Раскладка_клавиатуры, ОстальныеСимволыНеМеняются) {
    QString прочие = QStringLiteral(" \t\r\n\x01\x1B\u00A0«»№\u2013€");
    // The range А to я holds 64 letters without Ё and ё, which are therefore added separately with
    // the Ukrainian ones.
    for (char16_t c = u'А'; c <= u'я'; ++c) прочие.append(QChar(c));
    прочие += QStringLiteral("ЁёїЇіІ");
    for (const QChar c : прочие)
        EXPECT_EQ(Раскладка::Русский_символ_клавиши(c), c) << Показ(c).toStdString();
}

TEST(Раскладка_клавиатуры, ПереводитТолькоРусская) {
    // The test switches the layout shared by the whole program, so the old state must return even
    // if an assertion fails.
    Сохранённая_раскладка сохранённая;
    Раскладка& р = Раскладка::Текущая();
    EXPECT_EQ(&р, &Раскладка::Текущая());

    const QString us = QString::fromUtf16(клавиши_US);
    const QString ru = QString::fromUtf16(клавиши_RU);
    р.Задать(false);
    for (const QChar c : us + QStringLiteral("жЖ ё")) EXPECT_EQ(р.Перевести(c), c) << Показ(c).toStdString();

    р.Включить_русскую();
    for (qsizetype i = 0; i < us.size(); ++i) EXPECT_EQ(р.Перевести(us[i]), ru[i]) << Показ(us[i]).toStdString();
    // Letters that are already Russian stay as they are with the Russian layout on, so input is
    // not translated twice.
    for (const QChar c : QStringLiteral("жЖ ёИванов")) EXPECT_EQ(р.Перевести(c), c) << Показ(c).toStdString();
}

TEST(Раскладка_клавиатуры, НачинаетЛатинскойИСообщаетОСмене) {
    // A separate object, so the shared layout is untouched and needs no restoring.
    Раскладка новая;
    EXPECT_FALSE(новая.Русская());
    новая.Переключить();   // no listener yet: nothing to call
    EXPECT_TRUE(новая.Русская());

    std::vector<bool> вызовы;
    новая.При_смене = [&](bool русская) { вызовы.push_back(русская); };
    новая.Переключить();
    новая.Включить_русскую();
    новая.Задать(true);
    новая.Задать(false);
    // The layout is Russian when the listener is attached, so the toggle reports false and the
    // next call true. Setting true again is reported too, though nothing changes: listeners must
    // accept repeated values.
    EXPECT_EQ(вызовы, (std::vector<bool>{false, true, true, false}));
    EXPECT_FALSE(новая.Русская());
}

// The corner the screens keep clear of is the one the indicator takes in the window.
TEST(Раскладка_клавиатуры, ИндикаторВСвоёмУглу) {
    auto& п = формы::Приложение::Текущее();
    for (const auto& [ширина, высота] : {std::pair{640, 480}, std::pair{1024, 768}}) {
        п.Сбросить();
        п.Задать_дисплей(ширина, высота);
        const QLabel* индикатор = формы::Индикатор_раскладки(п.Окно(), ширина, высота);
        const QRectF угол = формы::Экран::Угол_индикатора();
        // The corner is in twips and the label's geometry in pixels, at 15 twips to a pixel.
        EXPECT_EQ(QRectF(индикатор->geometry()), QRectF(угол.topLeft() / 15, угол.size() / 15)) << ширина;
    }
    п.Сбросить();
}
