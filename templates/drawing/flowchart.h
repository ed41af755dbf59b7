// Flowcharts on the forms layer's canvas: action boxes, condition diamonds, start and end ovals,
// join points, and the arrows between them with their labels ("да", "нет").
//
// A flowchart is data: a screen draws it as its picture, and a test can walk the same blocks and
// arrows to trace the algorithm it shows. Sizes are in the picture's twips.
#pragma once

#include "platform/canvas.h"

#include <QString>
#include <memory>
#include <vector>

namespace шаблоны::блок_схема {

using формы::Точка;

enum class Фигура {
    Блок,      // an action box
    Условие,   // a diamond; its arrows out carry "да" / "нет"
    Овал,      // start or end
    Узел,      // a join point: branches meet here (a dot where two or more arrive)
};

enum class Сторона { Верх, Низ, Лево, Право };

struct Блок {
    QString имя;                 // what the arrows name it by
    Фигура фигура = Фигура::Блок;
    QString текст;               // lines separated by "\n"
    double x = 0, y = 0;         // the centre
    double ширина = 0, высота = 0;
};

// An arrow from one block to another. Without `от` it comes in from its first bend; without `к` it
// leads on out of the fragment and ends at its last bend. Without bends it goes straight, or turns
// once (out sideways, in from above or below) or twice (halfway) as the two sides ask.
struct Стрелка {
    QString от = {}, к = {};
    QString подпись = {};        // beside the start of the arrow
    Сторона выход = Сторона::Низ;
    Сторона вход = Сторона::Верх;
    std::vector<Точка> через = {};
    bool остриё_в_узел = false;  // a head where it meets a join point too (a loop's way back)
};

struct Схема {
    double ширина = 0, высота = 0;
    std::vector<Блок> блоки;
    std::vector<Стрелка> стрелки = {};
    double кегль = 11;           // Arial, points
    uint32_t цвет = 0x000000;    // lines and text, &HBBGGRR
    uint32_t фон = 0xFFFFFF;     // the picture's ground
    uint32_t фон_блоков = 0xFFFFFF;
    bool рамка = true;           // a thin outline round the picture

    const Блок* Найти(const QString& имя) const;
    // The arrows that leave a block, in their order.
    std::vector<const Стрелка*> Выходы(const QString& имя) const;
    // The arrow that comes in from outside the fragment.
    const Стрелка* Вход() const;
};

// The points an arrow runs through, from its start to its head.
std::vector<Точка> Путь(const Схема& схема, const Стрелка& стрелка);

void Нарисовать(формы::Холст& х, const Схема& схема);
// The flowchart as a picture of its own size.
std::shared_ptr<формы::Изображение> Рисунок(const Схема& схема);

}  // namespace шаблоны::блок_схема
