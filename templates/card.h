// Pictures made from text: statements, option lists and explanations drawn on a card of the
// picture's own stored size. One renderer serves every section.
//
// Text markup (kept small on purpose):
//   "\n"          a line break; an empty line leaves a gap of half a line
//   "**bold**"    bold
//   "__under__"   underlined
//   "^{2}"        superscript, "_{i}" subscript
// Formulas are written with the characters themselves: ¬ ∧ ∨ ⇒ ≡ ⊕ ≤ ≥ ≠ → …
#pragma once

#include "platform/forms.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace шаблоны {

struct Оформление_карточки {
    uint32_t фон = 0xC0FFFF;          // light yellow, &HBBGGRR
    uint32_t цвет_текста = 0x800000;  // dark blue
    uint32_t цвет_рамки = 0x808080;
    bool скруглённая = true;          // rounded corners (explanations); false: a plain bitmap-like card
    bool рамка = true;
    double кегль = 12;                // preferred size in points; shrunk until the text fits
    формы::Выравнивание выравнивание = формы::Выравнивание::Слева;
    bool по_центру_вертикально = false;
};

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
