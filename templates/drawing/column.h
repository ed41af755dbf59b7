// Arithmetic in a column, as written in an exercise book: the numbers right-aligned on a grid of
// digit columns, a sign at the left between two rows, small marks above digits (carries, the dots
// of a borrow), a rule under a row; drawn on a text card under a heading.
#pragma once

#include "platform/canvas.h"
#include "templates/drawing/card.h"

#include <QString>
#include <memory>
#include <vector>

namespace шаблоны::рисунок {

struct Ряд_столбика {
    QString знаки;               // one character a column; a blank leaves it empty, "_" marks an empty place
    int сдвиг = 0;               // columns the row's last character stands left of the right edge
    QString знак = {};           // written left of the row ("+", "−", "х"), or empty
    bool мелкий = false;         // small marks (carries, borrow dots) in a low row of their own
    bool черта = false;          // a rule under the row
};

struct Столбик {
    double правый_край = 0, верх = 0;   // where the last column ends and the first row starts, twips
    double шаг = 210;                    // width of a column
    double высота_ряда = 300;
    double кегль = 14;
    std::vector<Ряд_столбика> ряды = {};
    bool знак_жирный = false;
};

// The column on a canvas, in `цвет`.
void Нарисовать(формы::Холст& х, const Столбик& столбик, uint32_t цвет);

// A card of the given size in the card's style: `заголовок` at its top left, the column under it.
std::shared_ptr<формы::Изображение> Карточка_со_столбиком(double ширина, double высота, const QString& заголовок,
                                                          const Столбик& столбик, const Оформление_карточки& вид);

}  // namespace шаблоны::рисунок
