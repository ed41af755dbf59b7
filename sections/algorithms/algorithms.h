// The algorithms-and-programming section: the list АП and the questions Ап1–Ап16.
#pragma once

#include "templates/drawing/flowchart.h"
#include "templates/question/question.h"

#include <utility>
#include <vector>

namespace алгоритмы {

const шаблоны::Раздел& Алгоритмизация();   // Открыто_Ап, Был_Ап; list АП

// A text whose parts each begin a line of a fixed-width label: every part followed by its run of
// blanks, which the label's line breaking swallows at the line's end.
QString Через_пробелы(const std::vector<std::pair<QString, int>>& части);

// A program fragment as the statements show it: white Arial 12 pt on dark blue, wrapped at its width.
формы::Описание Программа(const QString& caption, double ширина, double высота);

// The layout of Ап6, Ап7 and Ап15: the statement, the program under it, the answer row under the program.
extern const шаблоны::Раскладка Под_программой;

// The flowcharts of the statements, also walked by the tests.
const шаблоны::блок_схема::Схема& Схема_Ап2();
const шаблоны::блок_схема::Схема& Схема_Ап3();
const шаблоны::блок_схема::Схема& Схема_Ап4();
const шаблоны::блок_схема::Схема& Схема_Ап5();
const шаблоны::блок_схема::Схема& Схема_Ап14();

// Registers АП and its questions.
void Зарегистрировать();

}  // namespace алгоритмы
