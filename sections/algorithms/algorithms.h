// The algorithms-and-programming section: the list АП and the questions Ап1–Ап16.
#pragma once

#include "templates/flowchart.h"
#include "templates/templates.h"

#include <utility>
#include <vector>

namespace алгоритмы {

const шаблоны::Раздел& Алгоритмизация();   // Открыто_Ап, Был_Ап, 16; list АП

// A text whose parts each begin a line of a fixed-width label: every part followed by its run of
// blanks, which the label's line breaking swallows at the line's end.
QString Через_пробелы(const std::vector<std::pair<QString, int>>& части);

// A program fragment as the statements show it: white Arial 12 pt on dark blue, wrapped at its width.
формы::Описание Программа(const QString& caption, double ширина, double высота);

// The layout of Ап6, Ап7 and Ап15: the statement, the program under it, the answer row under the program.
extern const шаблоны::Раскладка Под_программой;

// The three leaving buttons in their colours (&HBBGGRR), added to the screen's controls; "Далее"
// with its tool tip where asked.
void Уход(шаблоны::Вопрос& в, uint32_t вопросы, uint32_t далее, uint32_t результат, bool подсказка_далее = false);
// The screen's rows, then the leaving buttons at another height than 0.9 of the screen.
шаблоны::Раскладка С_уходом_на(const QString& top, шаблоны::Раскладка ряды);

// The flowcharts of the statements, also walked by the tests.
const шаблоны::блок_схема::Схема& Схема_Ап2();
const шаблоны::блок_схема::Схема& Схема_Ап3();
const шаблоны::блок_схема::Схема& Схема_Ап4();
const шаблоны::блок_схема::Схема& Схема_Ап5();
const шаблоны::блок_схема::Схема& Схема_Ап14();

// Registers АП and its questions.
void Зарегистрировать();

}  // namespace алгоритмы
