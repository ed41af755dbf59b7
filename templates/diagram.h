// Diagrams of counts: a bar chart over named categories and a pie of named shares, on the forms
// layer's canvas. Sizes are in the picture's twips, fonts in points.
#pragma once

#include "platform/canvas.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace шаблоны::рисунок {

struct Доля {
    QString имя;
    double значение;
};

// Bars standing on a scale from 0 to `максимум` with a numbered mark every `шаг`; each bar's
// category is written under it, the chart's name under the categories.
struct Столбчатая_диаграмма {
    double x, y, ширина, высота;   // the whole chart, the scale's numbers and the names included
    std::vector<Доля> столбцы;
    double максимум, шаг;
    QString подпись;               // under the chart, or empty
    uint32_t цвет_столбцов = 0xFF8000;
    uint32_t цвет = 0x800000;      // axes, numbers and names
    double кегль = 7.5;
};
void Нарисовать(формы::Холст& х, const Столбчатая_диаграмма& д);

// A circle cut into sectors by share, from the top clockwise, each named inside.
struct Круговая_диаграмма {
    формы::Точка центр;
    double радиус;
    std::vector<Доля> доли;
    std::vector<uint32_t> цвета;   // of the sectors in turn
    QString подпись;               // under the circle, or empty
    uint32_t цвет = 0x800000;      // outlines and names
    double кегль = 9;
};
void Нарисовать(формы::Холст& х, const Круговая_диаграмма& д);

}  // namespace шаблоны::рисунок
