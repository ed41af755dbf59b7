// The demo-examination section: the list Дем09 and the 27 tasks of the 2009 demo paper (task 7 on
// the screen Де7), each a task template instance whose showings draw new data.
#pragma once

#include "templates/demo.h"

namespace демо {

// The section's table: `Демо().Ввод(5)` is task 5 with its name, its button on Дем09, its bag and
// the defaults of its template.
struct Демо_раздел {
    шаблоны::Задание_ввода Ввод(int номер) const;
    шаблоны::Задание_номера Номер(int номер) const;
    шаблоны::Задание_выбора Выбор(int номер) const;
};
const Демо_раздел& Демо();

// A label of a task's statement, options or explanations: Arial 9.75 pt in dark blue, in `рамка`.
формы::Описание Надпись_задания(const QString& имя, const QString& caption, const QString& рамка, double left,
                                double top);

// The layout of a key-number task over the whole display: the statement frame, the rows
// `под_условием` below it, the answer box, the message, the explanations one under the other, the
// prompt and the leaving buttons.
шаблоны::Раскладка Раскладка_номера(const шаблоны::Раскладка& под_условием = {},
                                     const QStringList& объяснения = {"Пояснение1", "Пояснение2"});

// Registers Дем09 and the tasks with the program.
void Зарегистрировать();

}  // namespace демо
