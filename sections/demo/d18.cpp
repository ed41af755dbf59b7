// Д18: a signal board of lamps with three states each; a number of signals N is drawn at every
// showing, and the pupil types the least number of lamps that gives at least N signals.
#include "sections/demo/tasks.h"

namespace демо {

using namespace шаблоны;
using формы::Надпись;
using формы::Рамка;

namespace {

// The least I with 3 to the power I not below N, for N from 8 to 257: the bands by their bounds.
int Лампочек(int N) {
    if (N <= 9) return 2;
    if (N <= 27) return 3;
    if (N <= 81) return 4;
    if (N <= 243) return 5;
    return 6;
}

}  // namespace

Задание_ввода Д18() {
    auto з = Демо().Ввод(18);
    з.элементы = {
        Рамка_задания("Задание", "Задание", 9945, 1275),
        Надпись("зад1", "20").В_рамке("Задание").Цвет(0x0000FF).Шрифт_("Arial", 9.75, true).Авторазмер(),
        Текст_условия("Label42", "  Д18. Световое табло состоит из лампочек. Каждая лампочка может находиться в одном из трех состояний («включено», «выключено» или «мигает»). Какое наименьшее количество лампочек должно находиться на табло, чтобы количество сигналов, передаваемых с его помощью, было равно           ?", "Задание", 180, 270, 9585, 795),
        Рамка_пояснения("Пояснение1", " Пояснение", 9945, 1215).Шрифт_("Arial", 8.25),
        Малое_число("Label1", "I", "Пояснение1"),
        Малое_число("Label2", "3", "Пояснение1"),
        Текст_задания("Label5", "   Используем формулу N = 3    . Здесь N - количество сигналов, 3 - количество состояний лампочек,          I - количество лампочек. Его находим подбором в зависимости от N. Например, если  N = 20, то  I должно быть равно 3, т.к. 3   = 27- ближайшая большая двадцати  степень числа 3.", "Пояснение1", 180, 300, 9585, 795),
        Белые_четвёрки(990),
    };
    // N in the gap before the closing question mark, the exponents right after their threes.
    з.вставки = {В_промежутке("зад1", "Label42", "было равно"), Показатель_после("Label1", "Label5", "N = 3"),
                 Показатель_после("Label2", "Label5", "т.к. 3")};
    // No bag: N = Int(Rnd × 250 + 8), never the previous showing's; Вариант holds N.
    з.заполнить = [](Экран_задания& э) {
        Жребий& ж = э.Ход().Жребий_();
        const int N = Вытянуть_число(*формы::Службы().случай, 8, 250, [&](int v) { return v == ж.прежний; });
        ж.прежний = ж.вариант = int16_t(N);
        э.Э("зад1").SetCaption(QString::number(N));
        э.Ход().Задать_ожидаемый(QString::number(Лампочек(N)));
    };
    return з;
}

}  // namespace демо
