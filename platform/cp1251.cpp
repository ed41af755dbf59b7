// Windows-1251: codes 0x00–0x7F are ASCII, 0xC0–0xFF the Russian alphabet А–я in order;
// the table below gives the rest of the upper half.
#include "platform/cp1251.h"

namespace формы {

namespace {

constexpr char16_t нет_символа = 0;   // 0x98 has no character

// Codes 0x80 to 0xBF.
constexpr char16_t верх[64] = {
    u'Ђ',      u'Ѓ',      u'\u201A', u'ѓ',      u'\u201E', u'\u2026', u'\u2020', u'\u2021',  // 80–87
    u'\u20AC', u'\u2030', u'Љ',      u'\u2039', u'Њ',      u'Ќ',      u'Ћ',      u'Џ',       // 88–8F
    u'ђ',      u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',  // 90–97
    нет_символа, u'\u2122', u'љ',    u'\u203A', u'њ',      u'ќ',      u'ћ',      u'џ',       // 98–9F
    u'\u00A0', u'Ў',      u'ў',      u'Ј',      u'\u00A4', u'Ґ',      u'\u00A6', u'\u00A7',  // A0–A7
    u'Ё',      u'\u00A9', u'Є',      u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'Ї',       // A8–AF
    u'\u00B0', u'\u00B1', u'І',      u'і',      u'ґ',      u'\u00B5', u'\u00B6', u'\u00B7',  // B0–B7
    u'ё',      u'\u2116', u'є',      u'\u00BB', u'ј',      u'Ѕ',      u'ѕ',      u'ї',       // B8–BF
};

}  // namespace

int Код_1251(QChar символ) {
    const char16_t c = символ.unicode();
    if (c < 0x80) return c;
    if (c >= u'А' && c <= u'я') return c - u'А' + 0xC0;
    for (int i = 0; i < 64; ++i)
        if (верх[i] != нет_символа && верх[i] == c) return 0x80 + i;
    return -1;
}

QChar Символ_1251(int код) {
    if (код < 0 || код > 0xFF) return QChar::ReplacementCharacter;
    if (код < 0x80) return QChar(char16_t(код));
    if (код >= 0xC0) return QChar(char16_t(u'А' + (код - 0xC0)));
    const char16_t c = верх[код - 0x80];
    return c == нет_символа ? QChar(QChar::ReplacementCharacter) : QChar(c);
}

QByteArray В_1251(const QString& текст) {
    QByteArray байты;
    байты.reserve(текст.size());
    for (qsizetype i = 0; i < текст.size(); ++i) {
        const int код = Код_1251(текст[i]);
        байты.append(код < 0 ? '?' : static_cast<char>(код));
        // A character beyond the 16-bit range is one character, one '?'.
        if (текст[i].isHighSurrogate() && i + 1 < текст.size() && текст[i + 1].isLowSurrogate()) ++i;
    }
    return байты;
}

QString Из_1251(const QByteArray& байты) {
    QString текст;
    текст.reserve(байты.size());
    for (const char байт : байты) текст.append(Символ_1251(static_cast<unsigned char>(байт)));
    return текст;
}

}  // namespace формы
