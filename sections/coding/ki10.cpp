// Ки10: which of four graphs shows how an archive's size depends on its file's size.
#include "sections/coding/coding.h"

#include "templates/drawing/drawing.h"

#include <cmath>

namespace кодирование {

using namespace шаблоны;
using namespace шаблоны::рисунок;

namespace {

constexpr uint32_t Синий = 0xFF0000;

// Four small graphs in a row, each on two arrowed axes: 1 rises from above the origin, 2 stays level,
// 3 falls, 4 rises, falls and rises again. The graph numbers are labels of the frame, under the axes.
std::shared_ptr<формы::Изображение> Четыре_графика() {
    return формы::Рисунок_на_холсте(8295, 2160, [](Холст& х) {
        х.Прямоугольник(0, 0, 8295, 2160, Синий, 0xCCFFFF, 15);
        const Шрифт подпись{"Calibri", 8.5};
        const double низ = 1690, длина = 1350;
        const double начала[] = {680, 2570, 4430, 6440};
        for (int н = 0; н < 4; ++н) {
            const double x = начала[н];
            Стрелка(х, {x, низ}, {x, 230}, Синий, 15, 120, 90);
            Стрелка(х, {x, низ}, {x + 1560, низ}, Синий, 15, 120, 90);
            х.Текст(x + 70, 150, 1200, 230, н == 2 ? "Рзм. арх." : "Разм. арх.", подпись, Синий);
            х.Текст(x + 760, низ + 40, 900, 230, "Разм. файла", подпись, Синий);
            std::vector<Точка> линия;
            for (int i = 0; i <= 40; ++i) {
                const double t = i / 40.0;
                double y = 0;
                switch (н) {
                case 0: y = 1300 - 850 * t; break;
                case 1: y = 1000; break;
                case 2: y = 500 + 1000 * t; break;
                default: y = 1050 - 400 * std::sin(2 * M_PI * 1.25 * t); break;
                }
                линия.push_back({x + 20 + длина * t, y});
            }
            for (size_t i = 1; i < линия.size(); ++i) х.Линия(линия[i - 1], линия[i], Синий, 25);
        }
    });
}

}  // namespace

Вопрос_выбора Ки10() {
    auto в = Кодирование1().Выбор(10);
    в.ответы = {"1", "2", "3", "4"};
    в.ширины = {1572, 1932, 1692, 1485, 1452};
    в.верный = 1;  // the archive grows with the file, from the size of its own headings
    в.объяснение1 = "Image2";
    в.объяснение2 = "Image3";
    auto номер = [](const QString& имя, const QString& текст, double left, double top) {
        return формы::Надпись(имя, текст).В_рамке("Frame1").Место(left, top).Размер(165, 330)
            .Шрифт_("Arial", 14.25).Цвет(0xC00000).Авторазмер();
    };
    в.элементы = {
        Условие("Ки10. Какой из приведенных ниже графиков лучше всего описывает зависимость размера архива от "
                "размера исходного файла?", 12945, 705),
        формы::Рамка("Frame1").Размер(9345, 2775).Фон(0xC0FFFF).Рамочка(false),
        номер("Label1", "1", 1500, 1980),
        номер("Label3", "2", 3390, 1950),
        номер("Label4", "3", 5250, 1950),
        номер("Label5", "4", 7260, 1920),
        формы::Рисунок("Image4", Четыре_графика()).В_рамке("Frame1").Место(570, 240),
    };
    const QString растёт = "С ростом размера исходного файла растёт и размер архива.";
    в.объяснения = Две(8115, 915, 8115, 915, растёт, растёт, Панель);
    в.раскладка = {
        {"Вопрос", "(W-w)/2", "(H-h)*0.03"},
        {"Frame1", "(W-w)/2", "(H-h)*0.15"},
        {"Ответы", "", "H*0.4"},
        {"Какой_ответ", "(W-w)/2", "(H-h)/2"},
        {"Объяснения", "(W-w)/2", "(H-h)*0.65"},
        {"Label2", "(W-w)/2", "(H-h)*0.8"},
    };
    return в;
}

}  // namespace кодирование
