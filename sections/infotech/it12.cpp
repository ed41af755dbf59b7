// Ит12: which of four diagrams was built from the values of A2:D2 of a spreadsheet fragment.
#include "sections/infotech/infotech.h"

#include "templates/drawing/charts.h"

namespace инфотех {

using namespace шаблоны;

Вопрос_выбора Ит12() {
    auto в = Информационные_технологии().Выбор(12);
    в.ответы = {"1", "2", "3", "4"};
    в.верный = 4;  // A2:D2 = 1, 1, 2, 4: the pie of a half, a quarter and two eighths
    в.объяснение1 = "Label1";
    в.объяснение2 = "Label3";
    const QString подстановка = "В электронных таблицах в формулы подставляются цифры, записанные в ячейки. "
                                "Получим: А2 = 4 - 3 = 1,  В2 = 3 - 1*2...";
    const auto фрагмент = диаграммы::Рисунок_фрагмента(5805, 1635,
        {.столбцы = {"A", "B", "C", "D"}, .строки = {{"", "3", "4", ""}, {"=C1-B1", "=B1-A2*2", "=C1/2", "=B1+B2"}}});
    // The pies put their sectors in ascending order, as the second explanation says.
    в.элементы = {
        Условие("Ит12. Дан фрагмент электронной таблицы:", 13284, 432),
        формы::Рисунок("Image3", фрагмент).Картинка(фрагмент, true),
        формы::Рисунок("Image1", диаграммы::Рисунок_столбцов(1785, 1740, {1, 1, 2, 3})),
        формы::Рисунок("Image2", диаграммы::Рисунок_круга(1650, 1665, {1, 1, 3, 3}, 0xFFFFFF)),
        формы::Рисунок("Image4", диаграммы::Рисунок_столбцов(1755, 1695, {2, 2, 1, 1})),
        формы::Рисунок("Image5", диаграммы::Рисунок_круга(1710, 1770, {1, 1, 2, 4}, 0xFFFFFF)),
        // The diagram numbers, parted by runs of blanks about as wide as the diagrams stand apart,
        // their glyphs where Windows puts them.
        формы::Надпись("Label4", QString(9, u' ') + "1" + QString(23, u' ') + "2" + QString(22, u' ') + "3" +
                                     QString(22, u' ') + "4")
            .Размер(7035, 330).Шрифт_("Arial", 14.25).Цвет(0xC00000).По_пикселям(),
        Условие("После выполнения вычислений была построена диаграмма по значениям диапазона ячеек A2:D2. "
                "Укажите получившуюся диаграмму.",
                8415, 1035, "Вопрос2"),
        // The second explanation lies in front of the first.
        Пояснение("Label3", 8025, 1185,
                  подстановка + " В круговых диаграммах сектора располагаются по возрастанию числовых значений, а не "
                                "по номерам ячеек"),
        Пояснение("Label1", 8025, 690, подстановка).По_центру(),
    };
    // The table and the four diagrams in one row, 50 apart, centred as if every diagram were as
    // wide as the first; the numbers under the diagrams, the row of them moved along so that each
    // stands as near its diagram's middle as the caption's blanks let it.
    в.раскладка = {
        {"Image3", "(W - w - 4*Image1.width - 200)/2", "H*0.05 + Вопрос.height"},
        {"Image1", "Image3.right + 50", "H*0.05 + Вопрос.height"},
        {"Image2", "Image1.right + 50", "H*0.05 + Вопрос.height"},
        {"Image4", "Image2.right + 50", "H*0.05 + Вопрос.height"},
        {"Image5", "Image4.right + 50", "H*0.05 + Вопрос.height"},
        {"Label4", "Image1.left", "Image1.bottom + 100"},
        {"Вопрос2", "(W-w)/2", "Label4.bottom + 100"},
        {"Ответы", "", "Вопрос2.bottom + 100"},
        {"Какой_ответ", "(W-w)/2", "Отв1.bottom + 100"},
        {"Объяснения", "(W-w)/2", "H*0.6"},
        {"Label2", "(W-w)/2", "H*0.9"},
    };
    в.после_загрузки = [](Экран_вопроса& э) {
        std::vector<double> середины;
        for (const char* диаграмма : {"Image1", "Image2", "Image4", "Image5"})
            середины.push_back(э(диаграмма).Left() + э(диаграмма).Width() / 2);
        Выровнять_знаки(э, "Label4", {9, 33, 56, 79}, середины);
    };
    return в;
}

}  // namespace инфотех
