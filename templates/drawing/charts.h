// Charts and spreadsheet fragments of the screens' pictures: horizontal bar charts, drawn either
// as the forms toolkit draws them from lines and shapes or on a canvas, vertical bar charts over
// named categories with their scale, pie charts, and fragments of a spreadsheet with their column
// letters and row numbers. Sizes are in twips, fonts in points.
#pragma once

#include "platform/canvas.h"
#include "platform/forms.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace шаблоны::диаграммы {

using формы::Холст;
using формы::Точка;

// Colours of the charts (&HBBGGRR).
inline constexpr uint32_t Цвет_столбцов = 0xFF9999;   // light violet
inline constexpr uint32_t Цвет_сетки = 0x808080;
inline constexpr uint32_t Цвет_осей = 0x000000;
// The sectors of a pie, in turn.
inline constexpr uint32_t Цвета_секторов[] = {0xFF9999, 0x663399, 0xCCFFFF, 0xFFFFCC, 0x800080, 0x8080FF};

// ---- Bar charts ----
// A horizontal bar chart: a vertical axis, a base line under the bars, vertical grid lines one
// step apart right of the axis, and one filled bar per value, top to bottom, its value in steps
// long from the axis.
struct Столбцы {
    std::vector<double> значения;
    double x = 0, y = 0;           // the top of the axis
    double шаг = 330;              // between the grid lines
    int делений = 5;               // grid lines right of the axis
    double высота = 1200;          // of the axis, down to the base line
    double толщина_столбца = 180;
    uint32_t цвет_столбцов = Цвет_столбцов;

    double Низ() const { return y + высота; }
    double Правый_край() const { return x + шаг * делений; }
    // The place of bar i: its rows share the axis' height equally, the bar in the middle of its row.
    double Верх_столбца(size_t i) const;
};

// The chart as controls of a frame: the lines form the control array `линии` (the axis, the base
// line, then the grid lines left to right), the bars the control array `столбцы` (top to bottom),
// filled shapes with a black outline.
std::vector<формы::Описание> Из_линий_и_фигур(const Столбцы& столбцы, const QString& рамка, const QString& линии,
                                             const QString& столбцы_имя);
// The same chart on a canvas, with the numbers of the steps under the base line when asked.
void Нарисовать(Холст& х, const Столбцы& столбцы, bool числа = false);
// A picture of a bar chart on a white chart area: the grid as long as the largest value and one
// step more, the chart fitted to the picture's size.
std::shared_ptr<формы::Изображение> Рисунок_столбцов(double ширина, double высота, const std::vector<double>& значения);

// A vertical bar chart: bars standing on a scale from 0 to `максимум` with a numbered mark every
// `шаг`; each bar's category is written under it, the chart's name under the categories.
struct Столбец {
    QString имя;
    double значение;
};
struct Вертикальные_столбцы {
    double x, y, ширина, высота;   // the whole chart, the scale's numbers and the names included
    std::vector<Столбец> столбцы;
    double максимум, шаг;
    QString подпись;               // under the chart, or empty
    uint32_t цвет_столбцов = 0xFF8000;
    uint32_t цвет = 0x800000;      // axes, numbers and names
    double кегль = 7.5;
};
void Нарисовать(Холст& х, const Вертикальные_столбцы& д);

// ---- Pie charts ----
// Sectors in proportion to the shares, clockwise from the top, each in its colour (Цвета_секторов
// unless the pie gives its own), outlined; a sector's name, where given, is written inside it and
// the pie's name under it.
struct Круг {
    std::vector<double> доли;
    Точка центр;
    double радиус = 500;
    QStringList имена = {};            // of the sectors, or none
    std::vector<uint32_t> цвета = {};  // of the sectors in turn; empty: Цвета_секторов
    uint32_t цвет = Цвет_осей;         // outlines and names
    QString подпись = {};              // under the circle, or empty
    double кегль = 9;
};
void Нарисовать(Холст& х, const Круг& круг);
// A picture of a pie as large as it fits, on a chart area of the given colour or none.
std::shared_ptr<формы::Изображение> Рисунок_круга(double ширина, double высота, const std::vector<double>& доли,
                                                 std::optional<uint32_t> фон = {});

// ---- Spreadsheet fragments ----
// Column letters over the cells, row numbers 1, 2, … to their left, on grey headings; numbers are
// set to the right of their cell, other texts (formulas) to the left.
struct Фрагмент_таблицы {
    QStringList столбцы;                 // "A", "B", …
    std::vector<QStringList> строки;     // each row's cells, left to right
    double ширина_номеров = 400;         // of the column of row numbers
};
std::shared_ptr<формы::Изображение> Рисунок_фрагмента(double ширина, double высота, const Фрагмент_таблицы& фрагмент);

// ---- Answers that are diagrams ----
// Each answer button has a diagram of its own (a frame of the statement, `диаграммы[i]` that of
// `кнопки[i]`): a wrong answer takes its diagram away, the right one leaves only its own. The
// question's answer hooks call these.
struct Диаграммы_ответов {
    QStringList кнопки;
    QStringList диаграммы;

    void После_неверного(формы::Экран& экран, const формы::Элемент& нажатая) const;
    void После_верного(формы::Экран& экран, const формы::Элемент& нажатая) const;
};

}  // namespace шаблоны::диаграммы
