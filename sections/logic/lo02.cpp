// Ло2: which expression is equivalent to ¬(A ∨ ¬B).
#include "sections/logic/logic.h"

namespace логика {

using namespace шаблоны;

Вопрос_выбора Ло2() {
    auto в = Логика().Выбор(2);
    в.ответы = {"1", "2", "3", "4"};
    в.высота = 520;
    в.верный = 4;                  // ¬A ∧ B
    в.не_знаю_гасит_себя = false;  // every press of "Не знаю" counts another attempt
    в.таб = таб::С_Не_знаю;
    в.элементы = {
        Кнопки_ухода(0xC0C0C0),
        // The message is left-aligned here: placed once by its empty width, it runs to the right.
        Сообщение(75).Слева(),
        формы::Надпись("Label1", "Ло2. Какое логическое выражение равносильно выражению ¬ (А \\/ ¬B) ?")
            .Место(0, 405).Размер(10590, 645).Шрифт_("MS Sans Serif", 13.5).Цвет(0xC00000),
        // The four options in one line under the statement.
        формы::Рисунок("Image3", Карточка(6585, 585,
            "1) A \\/ B     2) A /\\ B     3) ¬A \\/ ¬B     4) ¬A /\\ B",
            {.скруглённая = false, .кегль = 13, .выравнивание = формы::Выравнивание::По_центру,
             .по_центру_вертикально = true})),
        Подсказка_ещё_раз().Размер(4935, 375),
    };
    в.объяснения = Пара(8115, 735, 8115, 1455,
        "Закон де Моргана: ¬(A ∨ B) = ¬A ∧ (¬B).",
        "Применим его к нашему выражению:\n"
        "¬(A ∨ ¬B) = ¬A ∧ ¬(¬B) = **¬A ∧ B**.");
    в.раскладка = {
        {"Label1", "(W-w)/2", ""},  // its Top stays at 405
        {"Image3", "(W-w)/2", "(H-h)*0.1"},
    };
    // From the first "Не знаю" or the right answer on, the message turns bright blue.
    auto синее_сообщение = [](Экран_вопроса& э, Элемент&) { э("Какой_ответ").SetForeColor(0xFF0000); };
    в.после_не_знаю = синее_сообщение;
    в.после_верного = синее_сообщение;
    return в;
}

}  // namespace логика
