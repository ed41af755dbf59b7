// Ит14: the letters of the fragments that spell the ftp address of exe.net on com.ru, from a
// framed letter table.
#include "sections/infotech/infotech.h"

#include <algorithm>

namespace инфотех {

using namespace шаблоны;

namespace {

// The letter table: a letter label beside each fragment label, bordered, in a frame.
std::vector<Описание> Таблица_букв() {
    const auto клетка = [](double ширина) {
        return формы::Надпись({}, {}).В_рамке("Frame1").Размер(ширина, 360).Шрифт_("Arial", 11.25, true)
            .Цвет(0xC00000).Фон(формы::Цвет_окна).Непрозрачный().Рамочка();
    };
    const std::vector<double> ряды = {150, 495, 840, 1185, 1530, 1875, 2220};
    auto клетки = Сетка_надписей(клетка(375), {600}, ряды,
                                 {{{"Label3", " A "}}, {{"Label4", "Б"}}, {{"Label5", "В"}}, {{"Label6", "Г"}},
                                  {{"Label7", "Д"}}, {{"Label8", "Е"}}, {{"Label9", "Ж"}}});
    auto фрагменты = Сетка_надписей(клетка(825), {960}, ряды,
                                    {{{"Label10", "  /"}}, {{"Label12", " com"}}, {{"Label14", " .ru"}},
                                     {{"Label16", " ://"}}, {{"Label11", " .net"}}, {{"Label15", " ftp"}},
                                     {{"Label13", " exe"}}});
    фрагменты[5].сверху = 1880;
    клетки.insert(клетки.end(), фрагменты.begin(), фрагменты.end());
    return клетки;
}

}  // namespace

Вопрос_ввода Ит14() {
    auto в = Информационные_технологии().Ввод(14);
    в.принятые = {"ЕГБВАЖД"};  // ftp :// com .ru / exe .net
    в.объяснение1 = "Label1";
    в.объяснение2 = "Label2";
    const QString адрес = "URL - адрес файла, записывается так: протокол доступа к файлу (в данном случае - ftp), "
                          "доменное имя сервера (com.ru), имя файла (exe.net)";
    в.элементы = {
        Условие("Ит14. Доступ к файлу exe.net, находящемуся на сервере com.ru, осуществляется по протоколу ftp. "
                "В таблице фрагменты адреса файла закодированы буквами от А до Ж. Запишите последовательность "
                "этих букв, кодирующую адрес указанного файла в сети Интернет.",
                10890, 1350),
        формы::Рамка("Frame1").Размер(2475, 2775).Фон(0xC0FFFF),
        Поле_ответа().Шрифт_("Arial", 12, true),
        Кнопка_ОК().Шрифт_("Arial", 12, true),
        Сообщение().Цвет(0xFF0000),
        Пояснение("Label1", 9105, 690, адрес).По_центру(),
        Пояснение("Label2", 9105, 1050, адрес + ". В результате получим: ftp://com.ru/exe.net").По_центру(),
        Таблица_букв(),
    };
    в.порядок = {"Label2", "Label1"};   // the second explanation in front of the first
    в.раскладка = {
        {"Вопрос", "(W-w)/2", "H*0.02"},
        {"Frame1", "(W-w)/2", "Вопрос.bottom + 150"},
        {"Ответ", "(W-w)/2", "H*0.01 + Frame1.bottom"},
        {"ОК", "W*0.7", "Ответ.top"},
        {"Какой_ответ", "(W-w)/2", "Ответ.bottom + 150"},
        {"Объяснения", "(W-w)/2", "H*0.6"},
    };
    // On a display too short for the letter table, the answer row and the message above 0.6·H
    // (below 600 pixels), the explanations go down below the message, so they do not cover the
    // answer box and ОК.
    в.после_загрузки = [](Экран_вопроса& э) {
        const Элемент& сообщение = э("Какой_ответ");
        for (const char* имя : {"Label1", "Label2"}) {
            Элемент& объяснение = э(имя);
            объяснение.SetTop(std::max(объяснение.Top(), сообщение.Top() + сообщение.Height()));
        }
    };
    return в;
}

}  // namespace инфотех
