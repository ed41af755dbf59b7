// The program's own input layout and the key-for-key table from the US layout to the standard
// Russian ЙЦУКЕН layout.
#include "platform/keyboard_layout.h"

#include <QStringView>

namespace формы {

namespace {

// Each character of the US row stands on the same key as the character at the same place in
// the Russian row. Keys that print the same on both layouts (digits, "-", "=", "\" and most
// shifted digits) are left out: they map to themselves anyway.
constexpr QStringView клавиши_US =
    u"`qwertyuiop[]asdfghjkl;'zxcvbnm,./"
    u"~@#$^&|QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>?";
constexpr QStringView клавиши_RU =
    u"ёйцукенгшщзхъфывапролджэячсмитьбю."
    u"Ё\"№;:?/ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ,";
static_assert(клавиши_US.size() == клавиши_RU.size());

}  // namespace

Раскладка& Раскладка::Текущая() {
    static Раскладка раскладка;
    return раскладка;
}

void Раскладка::Задать(bool русская) {
    русская_ = русская;
    if (При_смене) При_смене(русская_);
}

QChar Раскладка::Перевести(QChar символ) const {
    if (!русская_) return символ;
    if (символ.isLetter()) система_русская_ = символ.script() == QChar::Script_Cyrillic;
    return система_русская_ ? символ : Русский_символ_клавиши(символ);
}

QChar Раскладка::Русский_символ_клавиши(QChar символ_US) {
    const qsizetype место = клавиши_US.indexOf(символ_US);
    return место < 0 ? символ_US : клавиши_RU[место];
}

}  // namespace формы
