// Ло46: four queries to a search server in ascending order of the pages each finds; the query
// table is a frame of bordered cells with the signs laid over them.
#include "sections/logic/logic.h"

#include "templates/drawing/drawing.h"
#include "templates/drawing/sign_strip.h"

namespace логика {

using namespace шаблоны;
using namespace шаблоны::рисунок;

namespace {

constexpr double Левая_запроса = 990;  // the query cells' Left inside Frame1

// A blue sign of a query, bold at the queries' size, laid into a gap of its cell's caption.
Описание Знак(const QString& имя, const QString& знак) {
    return Полоса_знака(имя, знак, 0, 0, "Frame1", 0xFF0000, 11.25, true);
}

}  // namespace

Вопрос_ввода Ло46() {
    auto в = Логика().Ввод(46);
    в.принятые = {"БВАГ"};  // Cyrillic Б, В, А, Г
    в.условие = "Image1";
    в.объяснение1 = "Label1";
    в.объяснение2 = "Label3";
    const QString Б_В =
        "  Наименьшее количество страниц будет у запроса Б, т.к. в него войдут страницы, где упоминаются и "
        "физкультура, и подтягивания, и отжимания. Следующим будет запрос В, в котором будут страницы с "
        "упоминанием и физкультуры, и подтягиваний";
    const Описание клетка = формы::Надпись("", "").В_рамке("Frame1").Непрозрачный().Фон(формы::Цвет_окна)
                                .Цвет(0xC00000).Рамочка();
    const auto буквы = Сетка_надписей(Описание(клетка).Размер(375, 330).Шрифт_("MS Sans Serif", 12, true), {630},
                                      {270, 570, 885, 1200},
                                      {{{"Label4", " А "}}, {{"Label5", " Б "}}, {{"Label8", " В "}}, {{"Label10", " Г "}}});
    const auto запросы = Сетка_надписей(Описание(клетка).Размер(5565, 330).Шрифт_("Arial", 11.25), {Левая_запроса},
                                        {270, 570, 885, 1200},
                                        {{{"Label6", "  физкультура"}},
                                         {{"Label7", "  физкультура     подтягивания     отжимания "}},
                                         {{"Label9", "   физкультура     подтягивания"}},
                                         {{"Label11", "  физкультура    фитнесс"}}});
    в.элементы = {
        формы::Рисунок("Image1", Условие_запросов(46)),
        // The second covers the first and goes on.
        Пояснение("Label3", 8130, 1995, Б_В + ". Следующим будет запрос А, в котором будут только страницы с "
                                              "упоминанием физкультуры")
            .Шрифт_("Arial", 13.5),
        Пояснение("Label1", 8130, 1680, Б_В),
        // The table: the caption "&" is shown as it is.
        формы::Рамка("Frame1", "&").Размер(7065, 1725).Фон(0xC0FFFF).Цвет(0xC00000),
        Знак("Image3", "&"), Знак("Image4", "&"), Знак("Image5", "&"), Знак("Image6", "|"),
        буквы,
        запросы,
    };
    // Each sign in its gap between the words of its query, on the query's line.
    в.вставки = {{.элемент = "Image3", .метка = "Label7"}, {.элемент = "Image4", .метка = "Label7", .номер = 1},
                 {.элемент = "Image5", .метка = "Label9"}, {.элемент = "Image6", .метка = "Label11"}};
    в.раскладка = С_уходом_на("H*0.92", {
        {"Image1", "(W-w)/2", "H*0.04"},
        {"Frame1", "(W-w)/2", "Image1.bottom + 150"},
        {"Ответ", "(W-w)/2", "Frame1.bottom + 150"},
        {"ОК", "W*0.75", "Ответ.top"},
        {"Какой_ответ", "(W-w)/2", "Ответ.bottom + 150"},
        {"Label1", "(W-w)/2", "H*0.6"},
        {"Label3", "(W-w)/2", "Label1.top"},
        {"Label2", "(W-w)/2", "H*0.92"},
    });
    return в;
}

}  // namespace логика
