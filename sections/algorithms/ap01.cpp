// Ап1: what a precise instruction to an executor, leading from given data to the result in
// finitely many commands, is called.
#include "sections/algorithms/algorithms.h"

#include "shell/results.h"

namespace алгоритмы {

using namespace шаблоны;

Вопрос_выбора Ап1() {
    auto в = Алгоритмизация().Выбор(1);
    в.условие = "Вопрос1";
    в.ответы = {"моделью", "системой", "алгоритмом", "технологией"};
    в.ширины = {1400, 1400, 1400, 1400, 972};
    в.высота = 500;
    в.фон_ответов = 0xE0E0E0;
    в.верный = 3;
    в.элементы = {
        Условие("Ап1. Понятное и точное предписание исполнителю при заданных начальных данных выполнить "
                "конечную последовательность команд, приводящую к искомому результату, называется\r\n",
                10572, 972, "Вопрос1")
            .Шрифт_("Arial", 14.25),
        Кнопка_ответа("Отв3", "алгоритмом", 1400, 500).Фон(0xE0E0E0).Шрифт_("Arial", 11.25),
        Подсказка_ещё_раз().Шрифт_("Arial", 14.25),
        Кнопки_ухода(0xC0FFC0, 0xFFC0FF, 0xFFC0C0),
        Сообщение().Текст("Какой ответ").Скрыт(),   // its design caption, never seen: shown with its first message
    };
    в.объяснения = Пара(8115, 1260, 8112, 2352,
        "**Модель** — это новый объект, который отражает существенные особенности изучаемого объекта, "
        "явления или процесса.",
        "**Система** — очень общее понятие: говорят об операционных системах, системах счисления, "
        "системах единиц измерения и о многих других системах.");
    // The statement is centred by the size of a label of 10000 × 624 that the pupil never sees.
    в.раскладка = {
        {"Вопрос1", "(W-10000)*0.5", "(H-624)*0.03"},
        {"Ответы", "", "H*0.05 + Вопрос1.height"},
    };

    // Its set-up runs at every Activate; it counts itself in Открыто_Ап only at its first showing,
    // so coming back to it never closes the section while questions are still unopened.
    в.настройка_при_активации = true;
    в.вопросы_проверяют_порог = true;
    // The screen holds the focus itself, so that Ctrl and Alt reach it (Enter then presses "Далее"
    // once it is shown, as on every choice screen).
    в.при_активации = [](Экран_вопроса& э) { э.Фокус_на_себя(); };
    в.после_верного = [](Экран_вопроса& э, Элемент&) { э.Фокус_на_себя(); };
    в.после_неверного = [](Экран_вопроса& э, Элемент& нажатая) {
        if (нажатая.Name() == "Отв2") э.Фокус_на_себя();
    };
    // Ctrl or Alt gives the question up before its right answer: one wrong attempt more, the
    // entry without the indent, the results; the question stays open for the list.
    в.при_создании = [](Экран_вопроса& э) {
        э.KeyDown = [&э](int& код, int) {
            if (!Клавиша_выхода(код) || э.Отвечен()) return;
            э.Добавить_неверную();
            Выход_без_ответа(э.Данные().имя, э.Неверных());
            итоги::Показать_результат();
            код = 0;
        };
    };
    return в;
}

}  // namespace алгоритмы
