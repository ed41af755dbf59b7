// Drawing pictures in code, in the picture's own twips: the forms layer's canvas, so that a
// screen's drawing names lines, shapes and texts and never the toolkit.
//
// (0, 0)–(ширина, высота) of the picture covers whatever rectangle it is shown in. Colours are
// &HBBGGRR; line widths are in twips (15 to a pixel at the natural size). Text is set in the
// program's fonts (points) and drawn at its real pixel size, so a picture shown larger or
// smaller than its natural size keeps sharp, properly hinted text.
#pragma once

#include "platform/forms.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace формы {

struct Точка {
    double x = 0, y = 0;
};

class Холст {
public:
    virtual ~Холст() = default;

    virtual void Линия(Точка от, Точка до, uint32_t цвет, double толщина = 15) = 0;
    // A rectangle, an ellipse or a polygon: outlined in `рамка` (none when empty) and filled with
    // `заливка` (none when empty).
    virtual void Прямоугольник(double x, double y, double w, double h, std::optional<uint32_t> рамка,
                               std::optional<uint32_t> заливка, double толщина = 15, double скругление = 0) = 0;
    virtual void Эллипс(Точка центр, double rx, double ry, std::optional<uint32_t> рамка,
                        std::optional<uint32_t> заливка, double толщина = 15) = 0;
    virtual void Многоугольник(const std::vector<Точка>& точки, std::optional<uint32_t> рамка,
                               std::optional<uint32_t> заливка, double толщина = 15) = 0;
    // Diagonal hatching over a rectangle.
    virtual void Штриховка(double x, double y, double w, double h, uint32_t цвет) = 0;
    // Text in a rectangle, aligned horizontally as asked and centred vertically when asked,
    // else at the top; one line, or several separated by "\n".
    virtual void Текст(double x, double y, double w, double h, const QString& текст, const Шрифт& шрифт,
                       uint32_t цвет, Выравнивание выравнивание = Выравнивание::Слева,
                       bool по_центру_вертикально = true) = 0;
    // The width of a one-line text in a font, in twips.
    virtual double Ширина_текста(const QString& текст, const Шрифт& шрифт) const = 0;
};

// A picture drawn by code on a canvas of its natural size in twips.
std::shared_ptr<Изображение> Рисунок_на_холсте(double ширина, double высота, std::function<void(Холст&)> рисунок);
// Draws such a picture once more on another canvas, in its own twips (a test reads what a screen's
// picture shows this way); false, and nothing drawn, for a picture of another kind.
bool Нарисовать_снова(const Изображение& рисунок, Холст& холст);

}  // namespace формы
