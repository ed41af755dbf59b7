// A rectangular maze on a grid of cells, as data and as a drawing on the forms layer's canvas:
// the outer border and the listed inner borders are walls, every other inner border a thin line
// (some of them dashed).
#pragma once

#include "platform/canvas.h"

#include <compare>
#include <cstdint>
#include <utility>
#include <vector>

namespace шаблоны::рисунок {

// A cell: columns from 1 at the left, rows from 1 at the bottom.
struct Клетка_лабиринта {
    int столбец = 1, строка = 1;
    auto operator<=>(const Клетка_лабиринта&) const = default;
};
// The border between two neighbouring cells.
using Граница = std::pair<Клетка_лабиринта, Клетка_лабиринта>;

struct Лабиринт {
    int столбцов = 0, строк = 0;
    std::vector<Граница> стены;       // inner walls
    std::vector<Граница> пунктиром;   // inner borders drawn dashed; no walls
    // Whether a wall stands between a cell and its neighbour (a neighbour outside the grid: the
    // outer wall).
    bool Стена(Клетка_лабиринта из, Клетка_лабиринта в) const;
};

// Where the grid lies on the picture and how it is drawn.
struct Вид_лабиринта {
    double x = 0, y = 0;               // the top left corner of the grid
    double ширина_клетки = 500, высота_клетки = 500;
    double толщина_стены = 60, толщина_линии = 10;
    uint32_t цвет = 0x000000;
};
void Нарисовать(формы::Холст& х, const Лабиринт& л, const Вид_лабиринта& вид);

}  // namespace шаблоны::рисунок
