// The logic sections: the lists ЛО (Ло1–Ло19) and ЛОГ2 (Ло20–Ло46), which share one counter and
// one opened-array.
#pragma once

#include "templates/drawing/maze.h"
#include "templates/question/question.h"

namespace логика {

// Открыто_Ло, Был_Ло; lists ЛО and ЛОГ2; the defaults of its questions.
const шаблоны::Раздел& Логика();

// Cards of these sections: statements on a plain card, explanations outlined in red.
inline const шаблоны::Оформление_карточки Простая{.скруглённая = false};
inline const шаблоны::Оформление_карточки Красная_рамка{.цвет_рамки = 0x0000FF};

// A run of blanks inside a caption: the labels break their lines where a long run does not fit.
inline QString Пробелы(int n) { return QString(n, u' '); }
// A run longer than any line of a statement: what follows it always starts a new line. Where the
// stored runs were sized for the original font and break no line in ours, this one stands for them.
inline const QString Пробелы_до_конца_строки = Пробелы(250);

// The statement picture of the search-query questions Ло31 and Ло46: the task, with | for OR and
// & for AND.
std::shared_ptr<формы::Изображение> Условие_запросов(int номер);

// The tab order of Ло23 and Ло36: Вопросы Отв2 Отв3 Отв4 Отв1 Далее Результат Не_знаю.
extern const QStringList Таб_с_Вопросов_и_Отв2;

// The maze of Ло40, as its picture draws it.
const шаблоны::рисунок::Лабиринт& Лабиринт_Ло40();

// Registers ЛО, ЛОГ2 and their questions with the program.
void Зарегистрировать();

}  // namespace логика
