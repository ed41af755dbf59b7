// Inside the text cards: the markup parser and a look at a card's layout, for the tests.
#pragma once

#include "platform/text_card.h"

#include <QString>
#include <vector>

namespace шаблоны {

using формы::Кусок_текста;
using формы::Строка_текста;

// Splits the card markup into lines of styled runs. Bold and underline run on across line breaks
// until they are closed; "^{" and "_{" without a closing "}" on the same line are plain text.
std::vector<Строка_текста> Разобрать_разметку(const QString& текст);

// The point size a card or table card chose when drawn into a rectangle, whether its text fitted
// there, its lines as laid out, and the inner rectangles of a table card's cells (row by row).
using формы::Кегль_изображения;
using формы::Клетки_таблицы;
using формы::Строки_карточки;
using формы::Текст_поместился;

}  // namespace шаблоны
