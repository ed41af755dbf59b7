// A sign strip: a long transparent picture that draws one sign at its right end. Laid at a negative
// Left inside a frame, it puts the sign into a gap that a label's caption leaves (the logic signs
// that are not characters of the captions: ¬, ≤, ≥, &); moved with its Left out of the frame that
// clips it, the sign is gone. A screen lists each strip among its overlays (overlays.h), which
// put the sign into its gap.
#pragma once

#include "platform/forms.h"

#include <QString>
#include <optional>

namespace шаблоны {

// The strip's width and where its sign stands across it, in twips of the strip.
inline constexpr double Ширина_полосы = 9360;
inline constexpr double Знак_от = 9230, Знак_до = 9345;

// A strip named `имя` in `рамка` at (left, top) drawing `знак` in Arial of `кегль` points (bold
// where asked) and `цвет` (&HBBGGRR), as tall as a line of that font. Strips of one sign, font and
// colour share one picture.
формы::Описание Полоса_знака(const QString& имя, const QString& знак, double left, double top, const QString& рамка,
                             uint32_t цвет = 0xC00000, double кегль = 9.75, bool жирный = false);

// What a strip draws, in twips from its Left and Top: the sign's left and right ends and its
// baseline; nothing for a control that is no sign strip.
struct Знак_полосы {
    double слева = 0, справа = 0, базовая = 0;
};
std::optional<Знак_полосы> Знак_на_полосе(const формы::Элемент& элемент);

// The negation sign, as the logic tasks draw it.
inline формы::Описание Полоса_не(const QString& имя, double left, double top, const QString& рамка) {
    return Полоса_знака(имя, QStringLiteral("¬"), left, top, рамка);
}

}  // namespace шаблоны
