// A sign strip: a long transparent picture that draws one sign at its right end. Laid at a negative
// Left inside a frame, it puts the sign into a gap that a label's caption leaves (the logic signs
// that are not characters of the captions: ¬, ≤, ≥, &); moved with its Left out of the frame that
// clips it, the sign is gone.
#pragma once

#include "platform/forms.h"

#include <QString>

namespace шаблоны {

// The strip's size and where its sign stands, in twips of the strip.
inline constexpr double Ширина_полосы = 9360, Высота_полосы = 225;
inline constexpr double Знак_от = 9230, Знак_до = 9345;

// A strip named `имя` in `рамка` at (left, top) drawing `знак` in Arial of `кегль` points and
// `цвет` (&HBBGGRR). Strips of one sign, size and colour share one picture.
формы::Описание Полоса_знака(const QString& имя, const QString& знак, double left, double top, const QString& рамка,
                             uint32_t цвет = 0xC00000, double кегль = 9.75);

// Moves the strip `полоса` so that its sign stands in the run of blanks before `перед` in the drawn
// lines of the label `метка` (centred in the run; where the text before it leaves no blank, just
// left of it), `выше` twips above the line's middle: a sign stays in its gap wherever the
// label's lines break and however wide the font draws. Nothing moves when `перед` is not found.
void Знак_в_промежутке(формы::Экран& экран, const QString& метка, const QString& полоса, const QString& перед,
                       double выше = 0);

// The negation sign, as the logic tasks draw it.
inline формы::Описание Полоса_не(const QString& имя, double left, double top, const QString& рамка) {
    return Полоса_знака(имя, QStringLiteral("¬"), left, top, рамка);
}

}  // namespace шаблоны
