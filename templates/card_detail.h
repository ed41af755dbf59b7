// Inside the text cards: the markup parser and a look at a card's layout, for the tests.
#pragma once

#include "platform/forms.h"

#include <QRectF>
#include <QString>
#include <vector>

namespace шаблоны {

// A run of text in one style. `сдвиг`: +1 superscript, -1 subscript, 0 on the line.
struct Кусок_текста {
    QString текст;
    bool жирный = false;
    bool подчёркнутый = false;
    int сдвиг = 0;
    bool operator==(const Кусок_текста&) const = default;
};
// One line of a card (between "\n"); an empty line is the half-line gap.
using Строка_текста = std::vector<Кусок_текста>;

// Splits the card markup into lines of styled runs. Bold and underline run on across line breaks
// until they are closed; "^{" and "_{" without a closing "}" on the same line are plain text.
std::vector<Строка_текста> Разобрать_разметку(const QString& текст);

// The point size a card or table card chose when drawn into `куда` (without the drawing scale),
// and whether its text fitted there.
double Кегль_изображения(const формы::Изображение& карточка, const QRectF& куда);
bool Текст_поместился(const формы::Изображение& карточка, const QRectF& куда);
// The inner rectangles of a table card's cells (row by row) when drawn into `куда`.
std::vector<QRectF> Клетки_таблицы(const формы::Изображение& карточка, const QRectF& куда);

}  // namespace шаблоны
