// Text cards: pictures of a stored size that hold styled lines of text and, between them, a
// ruled table. The templates build the content from their card markup; the layer lays it out and
// draws it.
//
// The text is written for a size (`кегль`). Where it fits there with room to spare, it grows in
// half points, up to `наибольший_кегль`, while it still fits and no line breaks that did not
// break at its own size: the card is filled, the lines stay as written. Where it does not fit,
// it shrinks in half points down to 7 points; what still does not fit then is cut off at the
// bottom. A table held down by its width gives its rows the height left in the card. A line
// never breaks next to a sign of relation or operation ("N =" / "1"), so a formula stays whole.
// The logic signs ∧ ∨ ⇒ ⇔ ⊕, which the text fonts lack, are drawn at the size and weight of the
// text around them.
#pragma once

#include "platform/forms.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace формы {

// A run of text in one style. `сдвиг`: +1 superscript, -1 subscript, 0 on the line.
struct Кусок_текста {
    QString текст;
    bool жирный = false;
    bool подчёркнутый = false;
    int сдвиг = 0;
    bool operator==(const Кусок_текста&) const = default;
};
// One line of a card; an empty line is a gap of half a line.
using Строка_текста = std::vector<Кусок_текста>;

struct Содержимое_карточки {
    std::vector<Строка_текста> выше;
    std::vector<std::vector<std::vector<Строка_текста>>> таблица;  // rows of cells of lines; row 0 is the heading
    std::vector<Строка_текста> ниже;
};

struct Оформление_карточки {
    uint32_t фон = 0xC0FFFF;          // light yellow, &HBBGGRR
    uint32_t цвет_текста = 0x800000;  // dark blue
    uint32_t цвет_рамки = 0x808080;
    bool скруглённая = true;          // rounded corners (explanations); false: a plain bitmap-like card
    bool рамка = true;
    double кегль = 12;                // the size the text is written for, in points
    Выравнивание выравнивание = Выравнивание::Слева;
    bool по_центру_вертикально = false;
    double наибольший_кегль = 14;     // the largest it may grow to filling the card (кегль or less: it never grows)
};

// A card of `ширина` × `высота` twips.
std::shared_ptr<Изображение> Текстовая_карточка(double ширина, double высота, Содержимое_карточки содержимое,
                                               const Оформление_карточки& оформление = {});

// For tests, of a card drawn into `куда` (on whole pixels, as a paint without a transform does):
// the point size it chose (without the drawing scale), whether its text fitted, its lines as laid
// out (text, table cells, text below, in order), and the inner rectangles of its table's cells
// row by row.
double Кегль_изображения(const Изображение& карточка, const QRectF& куда);
bool Текст_поместился(const Изображение& карточка, const QRectF& куда);
QStringList Строки_карточки(const Изображение& карточка, const QRectF& куда);
std::vector<QRectF> Клетки_таблицы(const Изображение& карточка, const QRectF& куда);

}  // namespace формы
