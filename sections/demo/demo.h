// The demo-examination section: the list Дем09 and the 27 tasks of the 2009 demo paper (task 7 on
// the screen Де7), each a task template instance whose showings draw new data.
#pragma once

#include "templates/demo/task.h"
#include "templates/demo/vocabulary.h"

namespace демо {

// The section's table: `Демо().Ввод(5)` is task 5 with its name, its button on Дем09, its draw and
// the defaults of its template.
struct Демо_раздел {
    шаблоны::Задание_ввода Ввод(int номер) const;
    шаблоны::Задание_номера Номер(int номер) const;
    шаблоны::Задание_выбора Выбор(int номер) const;
};
const Демо_раздел& Демо();

// Registers Дем09 and the tasks with the program.
void Зарегистрировать();

}  // namespace демо
