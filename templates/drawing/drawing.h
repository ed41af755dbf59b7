// The shared drawing vocabulary of the screens' pictures, on the forms layer's canvas: card
// backgrounds, lines of text, arrows, number lines with shaded stretches, grids of cells and
// graphs of named points. Sizes are in the picture's twips, fonts in points.
#pragma once

#include "platform/canvas.h"

#include <QString>
#include <QStringList>
#include <limits>
#include <optional>
#include <vector>

namespace шаблоны::рисунок {

using формы::Холст;
using формы::Точка;
using формы::Шрифт;

// Colours of the drawings (&HBBGGRR).
inline constexpr uint32_t Тёмно_синий = 0x800000;
inline constexpr uint32_t Серый = 0x808080;
inline constexpr uint32_t Светло_серый = 0xC0C0C0;
inline constexpr uint32_t Светло_жёлтый = 0xC0FFFF;
inline constexpr uint32_t Белый = 0xFFFFFF;
inline constexpr uint32_t Чёрный = 0x000000;

// Arial of the given size, as most drawings write.
Шрифт Arial(double кегль, bool жирный = false);

// The card behind a drawn explanation: rounded corners, a thin grey outline.
void Карточка(Холст& х, double ширина, double высота, uint32_t фон = Светло_жёлтый);

// Lines of text one under another from (x, y), each `шаг` high.
void Строки(Холст& х, double x, double y, double ширина, const QStringList& строки, const Шрифт& шрифт,
            uint32_t цвет = Тёмно_синий, double шаг = 270);

// A line with a filled arrow head at `до`.
void Стрелка(Холст& х, Точка от, Точка до, uint32_t цвет, double толщина = 20, double длина = 150,
             double ширина = 120);

// ---- Number lines ----
inline constexpr double Бесконечность = std::numeric_limits<double>::infinity();

struct Промежуток {
    double от, до;              // ±Бесконечность runs to the end of the line
    bool от_включено = false, до_включено = false;
};

struct Числовая_прямая {
    double x0, x1, y;           // where the axis lies on the picture
    double v0, v1;              // the values at its two ends
    std::vector<double> отметки;
    std::vector<Промежуток> штриховка;
    QString имя = QStringLiteral("X");   // the letter under the arrow
    uint32_t цвет = Тёмно_синий;
    uint32_t цвет_штриховки = 0xFF0000;
    uint32_t фон = Светло_жёлтый;        // inside the hollow ends
    double X(double v) const;
};
// The axis with its arrow and marks; each shaded stretch hatched above it, an open end drawn as a
// hollow circle, a closed end as a filled one.
void Нарисовать(Холст& х, const Числовая_прямая& прямая);

// ---- Grids of cells ----
struct Клетка {
    QString текст;
    bool жирная = false;
    std::optional<uint32_t> фон = {};   // none: the grid's own
};
// Rows of cells of one size from (x, y), bordered, text centred.
void Сетка(Холст& х, double x, double y, double ширина_клетки, double высота_клетки,
           const std::vector<std::vector<Клетка>>& строки, const Шрифт& шрифт, uint32_t цвет_текста = Тёмно_синий,
           uint32_t цвет_рамки = Чёрный, uint32_t фон = Белый);

// ---- Graphs ----
// A named point: a circle with its name in it.
void Узел(Холст& х, Точка центр, double радиус, const QString& имя, const Шрифт& шрифт, uint32_t цвет = Тёмно_синий,
          uint32_t фон = Белый);
// A number on a small patch of the picture's background, centred at a point.
void Подпись(Холст& х, Точка центр, const QString& текст, const Шрифт& шрифт, uint32_t цвет, uint32_t фон,
             double ширина = 260, double высота = 240);

}  // namespace шаблоны::рисунок
