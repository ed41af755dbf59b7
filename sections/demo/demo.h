// The demo-examination section: the list Дем09 and the 27 tasks of the 2009 demo paper (task 7 on
// the screen Де7), each a task template instance whose showings draw new data.
#pragma once

#include "templates/demo.h"

#include <QStringList>
#include <vector>

namespace демо {

// The section's table: `Демо().Ввод(5)` is task 5 with its name, its button on Дем09, its bag and
// the defaults of its template.
struct Демо_раздел {
    шаблоны::Задание_ввода Ввод(int номер) const;
    шаблоны::Задание_номера Номер(int номер) const;
    шаблоны::Задание_выбора Выбор(int номер) const;
};
const Демо_раздел& Демо();

// A row of a digit table in an explanation: its heading cell (2205 wide) at `left_заголовка`, then
// bordered cells 495 × 225 at a pitch of 480 from `left`, all at `top` in `рамка`. The heading is
// `имя` + "0" and the cells the control array `имя` from 1, or they bear the names given.
std::vector<формы::Описание> Строка_таблицы(const QString& рамка, const QString& имя, const QString& заголовок,
                                            double left_заголовка, double left, double top,
                                            const QStringList& клетки, const QStringList& имена = {});
// The binary numbers of `разрядов` digits in counting order ("000" … "111").
QStringList Двоичные(int разрядов);

// A variant table with a row per variant and place: variant k's own cells (`свои[k-1]`), then its
// options at place 1, 2, 3, 4 (`места[4(k-1)]` …).
шаблоны::Варианты По_местам(const QStringList& столбцы, const std::vector<QStringList>& свои,
                            const std::vector<QStringList>& места);

// A label of a task's statement, options or explanations: Arial 9.75 pt in dark blue, in `рамка`.
формы::Описание Надпись_задания(const QString& имя, const QString& caption, const QString& рамка, double left,
                                double top);

// The layout of a key-number task over the whole display: the statement frame, the rows
// `под_условием` below it, the answer box, the message, the explanations one under the other, the
// prompt and the leaving buttons.
шаблоны::Раскладка Раскладка_номера(const шаблоны::Раскладка& под_условием = {},
                                     const QStringList& объяснения = {"Пояснение1", "Пояснение2"});

// The four small labels зад2–зад5 "4", white on the statement frame `Задание` at `верх`, that the
// statements of Д16 and Д18 carry and nothing changes.
std::vector<формы::Описание> Белые_четвёрки(double верх);

// Registers Дем09 and the tasks with the program.
void Зарегистрировать();

}  // namespace демо
