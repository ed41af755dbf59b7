// Small labels standing in the blank gaps of a statement label, lowered like the bases of the
// numbers before them: a statement "10    + 10    " with a small "2" and "8" in its gaps reads
// 10 in base 2 plus 10 in base 8.
//
// The statement leaves a run of two or more blanks after each such number (blanks at its start do
// not count); the n-th small label goes into the n-th run. Its Left is where the text before the
// gap ends, measured in the statement's font on the line where the statement draws it (its
// wrapping and alignment included); its Top is that line's top lowered by half a line. So each base
// stays in its gap whatever the fonts measure, and travels with the statement's frame.
#pragma once

#include "platform/forms.h"

#include <vector>

namespace шаблоны {

// The small labels, styled by the caller (name, text, font, colour, auto-size), placed in the gaps
// of `строка` and put into its frame. A label for which the statement has no gap keeps the place
// its description gives.
std::vector<формы::Описание> Индексы_в_пропусках(const формы::Описание& строка, std::vector<формы::Описание> индексы);

// Where the statement draws the start of its n-th gap (0-based), relative to the statement's own
// top left corner: x at the end of the text before it, y the top of its line. For tests and for
// screens that place something else there. A statement drawn on whole pixels (`По_пикселям`) is
// measured so.
struct Место_пропуска {
    double x = 0, y = 0;
    double ширина = 0;        // of the blanks, as drawn
    double высота_строки = 0;
    bool найден = false;
};
Место_пропуска Пропуск(const формы::Описание& строка, int номер);

// `метка` laid into the n-th gap of `строка` and into its frame: at the start of the gap, `сдвиг`
// twips below the top of the gap's line (negative: raised, as an exponent). Where the statement has
// no such gap the label keeps the place its description gives.
формы::Описание В_пропуске(const формы::Описание& строка, int номер, формы::Описание метка, double сдвиг = 0);
// `метка` right after the end of `строка`'s text, on its last line.
формы::Описание В_конце(const формы::Описание& строка, формы::Описание метка);

}  // namespace шаблоны
