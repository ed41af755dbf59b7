// A control's and a screen's properties by name: one table of what can be read and set, with the
// names the scenarios and the data tables write ("caption", "left", "forecolor", …), the kind of
// value each holds and how it is read from and written to the control.
#pragma once

#include "platform/forms.h"

#include <QString>
#include <cstdint>
#include <span>

namespace формы {

enum class Тип_свойства { Текст, Число, Цвет, Логическое };

// A property's value: the field of its kind holds it.
struct Значение_свойства {
    Тип_свойства тип = Тип_свойства::Текст;
    QString текст;
    double число = 0;
    uint32_t цвет = 0;
    bool логическое = false;

    static Значение_свойства Текстом(const QString& v);
    static Значение_свойства Числом(double v);
    static Значение_свойства Цветом(uint32_t v);
    static Значение_свойства Логическим(bool v);
};

// caption, text (the same as caption), tooltip, visible, enabled, opaque, fontbold, left, top,
// width, height (twips; for a line x1 y1 x2 y2), fontsize (points), forecolor, backcolor.
struct Свойство_элемента {
    const char* имя;
    Тип_свойства тип;
    Значение_свойства (*прочитать)(const Элемент&);
    void (*записать)(Элемент&, const Значение_свойства&);
};
std::span<const Свойство_элемента> Свойства_элементов();
const Свойство_элемента* Найти_свойство_элемента(const QString& имя);   // nullptr: no such property

// caption, left, top, width, height, backcolor, loaded (read only: `записать` is nullptr).
struct Свойство_экрана {
    const char* имя;
    Тип_свойства тип;
    Значение_свойства (*прочитать)(const Экран&);
    void (*записать)(Экран&, const Значение_свойства&);
};
std::span<const Свойство_экрана> Свойства_экранов();
const Свойство_экрана* Найти_свойство_экрана(const QString& имя);

}  // namespace формы
