// Mazes: walls as data, drawn on the canvas.
#include "templates/drawing/maze.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace шаблоны::рисунок {

namespace {
bool Есть(const std::vector<Граница>& границы, Клетка_лабиринта а, Клетка_лабиринта б) {
    return std::any_of(границы.begin(), границы.end(), [&](const Граница& г) {
        return (г.first == а && г.second == б) || (г.first == б && г.second == а);
    });
}

// A dashed line: dashes of `штрих` with gaps of the same length.
void Пунктир(формы::Холст& х, формы::Точка от, формы::Точка до, uint32_t цвет, double толщина, double штрих) {
    const double длина = std::hypot(до.x - от.x, до.y - от.y);
    if (длина <= 0) return;
    const double ux = (до.x - от.x) / длина, uy = (до.y - от.y) / длина;
    for (double s = 0; s < длина; s += 2 * штрих) {
        const double e = std::min(длина, s + штрих);
        х.Линия({от.x + ux * s, от.y + uy * s}, {от.x + ux * e, от.y + uy * e}, цвет, толщина);
    }
}
}  // namespace

bool Лабиринт::Стена(Клетка_лабиринта из, Клетка_лабиринта в) const {
    if (в.столбец < 1 || в.столбец > столбцов || в.строка < 1 || в.строка > строк) return true;
    return Есть(стены, из, в);
}

void Нарисовать(формы::Холст& х, const Лабиринт& л, const Вид_лабиринта& вид) {
    const double ш = вид.ширина_клетки, в = вид.высота_клетки;
    // The left edge of column c, the top edge of row r (rows counted from the bottom).
    auto X = [&](int c) { return вид.x + ш * (c - 1); };
    auto Y = [&](int r) { return вид.y + в * (л.строк - r); };
    // Every inner border: a wall, a dashed line or a thin line.
    auto граница = [&](Клетка_лабиринта а, Клетка_лабиринта б, формы::Точка от, формы::Точка до) {
        if (Есть(л.стены, а, б)) х.Линия(от, до, вид.цвет, вид.толщина_стены);
        else if (Есть(л.пунктиром, а, б)) Пунктир(х, от, до, вид.цвет, вид.толщина_линии, std::min(ш, в) / 9);
        else х.Линия(от, до, вид.цвет, вид.толщина_линии);
    };
    for (int r = 1; r <= л.строк; ++r)
        for (int c = 1; c < л.столбцов; ++c)  // between column c and c + 1
            граница({c, r}, {c + 1, r}, {X(c + 1), Y(r)}, {X(c + 1), Y(r) + в});
    for (int r = 1; r < л.строк; ++r)      // between row r + 1 and r
        for (int c = 1; c <= л.столбцов; ++c) граница({c, r + 1}, {c, r}, {X(c), Y(r)}, {X(c) + ш, Y(r)});
    х.Прямоугольник(вид.x, вид.y, ш * л.столбцов, в * л.строк, вид.цвет, {}, вид.толщина_стены);
}

}  // namespace шаблоны::рисунок
