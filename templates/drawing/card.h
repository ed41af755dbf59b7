// Pictures made from text: statements, option lists and explanations drawn on a card of the
// picture's own stored size. One renderer serves every section; the forms layer lays the text out
// and draws it (platform/text_card.h), at the largest size up to the card's `кегль` that fits.
//
// Text markup (kept small on purpose):
//   "\n"          a line break; an empty line leaves a gap of half a line
//   "**bold**"    bold
//   "__under__"   underlined
//   "^{2}"        superscript, "_{i}" subscript
// Formulas are written with the characters themselves: ¬ ∧ ∨ ⇒ ≡ ⊕ ≤ ≥ ≠ → …
#pragma once

#include "platform/forms.h"
#include "platform/text_card.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace шаблоны {

using Оформление_карточки = формы::Оформление_карточки;

// A text card of the given size in twips.
std::shared_ptr<формы::Изображение> Карточка(double ширина, double высота, const QString& текст,
                                             const Оформление_карточки& оформление = {});

// A table card: the first row is the heading; the text above and below may be empty.
std::shared_ptr<формы::Изображение> Таблица(double ширина, double высота,
                                            const std::vector<QStringList>& строки,
                                            const QString& текст_выше = {}, const QString& текст_ниже = {},
                                            const Оформление_карточки& оформление = {});

// The point size at which `текст` fits the card (for tests: a card is never cut off).
double Кегль_карточки(double ширина, double высота, const QString& текст,
                      const Оформление_карточки& оформление = {});

}  // namespace шаблоны
