// Ки37: how many ones the base-2 notation of 194.5 has.
#include "sections/coding/coding.h"

#include <algorithm>

namespace кодирование {

using namespace шаблоны;

Вопрос_выбора Ки37() {
    auto в = Кодирование2().Выбор(37);
    в.ответы = {"5", "6", "3", "4"};
    в.верный = 4;
    const QString целая =
        "Переведём 194 в двоичную систему делением на 2:\n"
        "194**_{10}** = 11000010**_{2}**\n"
        "Дробную часть переводят умножением на 2, пока дробная "
        "часть произведения не станет равной 0.";
    в.элементы = {
        Условие("Ки37. Сколько единиц в двоичной записи числа 194.5?", 10884, 1272),
    };
    // The second explanation goes on with the table of the fraction's conversion.
    в.объяснения = Две_картинки(
        8115, 2175, Карточка(8115, 2175, целая, Панель),
        8115, 5055, Таблица(8115, 5055,
            {{"Десятичная\nдробь", "Основание\nсистемы\n(множитель)", "Целая часть\nпроизведения",
            "Дробная часть\nпроизведения"},
            {"0.5", "2", "1", "0"}},
            целая + "\n",
            "\nРезультат читается в столбце целых частей сверху вниз:\n"
            "0.5**_{10}** = 0.1**_{2}**",
            Панель));
    // Both explanations hang from one top; the prompt and the leaving buttons share the top 0.95·H.
    в.раскладка = С_уходом_на("H*0.95", {
        {"Объяснения", "(W-w)/2", "H*0.35"},
        {"Label2", "(W-w)/2", "H*0.95"},
    });
    // The leaving buttons are this screen's only way out: on a display too short for them at 0.95·H
    // they are lifted until they stand whole on the screen.
    в.после_загрузки = [](Экран_вопроса& э) {
        for (const char* имя : {"Далее", "Результат", "Вопросы"}) {
            Элемент& кнопка = э(имя);
            кнопка.SetTop(std::min(кнопка.Top(), Экран::H() - кнопка.Height() - 45));
        }
    };
    return в;
}

}  // namespace кодирование
