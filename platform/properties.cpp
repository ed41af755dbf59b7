/*
 * Reads and sets the properties of controls and screens by name. Two constant tables pair each
 * name with a kind of value and two functions: one wraps the getter's result in a
 * Значение_свойства, the other hands one field of such a value to the setter. A lookup returns a
 * table row, and the access itself goes through the row's pointers. Nothing here converts one kind
 * into another, so the value passed in must be of the row's kind.
 */
#include "platform/properties.h"

namespace формы {

// Each of the four makers sets the kind and its one field and leaves the others at their defaults:
// Числом(5) has число 5, an empty текст and логическое false.
Значение_свойства Значение_свойства::Текстом(const QString& v) {
    Значение_свойства з;
    з.тип = Тип_свойства::Текст;
    з.текст = v;
    return з;
}
Значение_свойства Значение_свойства::Числом(double v) {
    Значение_свойства з;
    з.тип = Тип_свойства::Число;
    з.число = v;
    return з;
}
Значение_свойства Значение_свойства::Цветом(uint32_t v) {
    Значение_свойства з;
    з.тип = Тип_свойства::Цвет;
    з.цвет = v;
    return з;
}
Значение_свойства Значение_свойства::Логическим(bool v) {
    Значение_свойства з;
    з.тип = Тип_свойства::Логическое;
    з.логическое = v;
    return з;
}

namespace {

using З = Значение_свойства;
using Т = Тип_свойства;

// The writers read their field without looking at з.тип: Текстом("100") given to "left" would call
// SetLeft(0), since число is still 0. The lambdas capture nothing, so they convert to plain
// function pointers and the table can be constexpr.
constexpr Свойство_элемента кЭлементы[] = {
    {"caption", Т::Текст, [](const Элемент& э) { return З::Текстом(э.Caption()); },
     [](Элемент& э, const З& з) { э.SetCaption(з.текст); }},
    {"text", Т::Текст, [](const Элемент& э) { return З::Текстом(э.Caption()); },
     [](Элемент& э, const З& з) { э.SetCaption(з.текст); }},
    {"tooltip", Т::Текст, [](const Элемент& э) { return З::Текстом(э.ToolTipText()); },
     [](Элемент& э, const З& з) { э.SetToolTipText(з.текст); }},
    {"visible", Т::Логическое, [](const Элемент& э) { return З::Логическим(э.Visible()); },
     [](Элемент& э, const З& з) { э.SetVisible(з.логическое); }},
    {"enabled", Т::Логическое, [](const Элемент& э) { return З::Логическим(э.Enabled()); },
     [](Элемент& э, const З& з) { э.SetEnabled(з.логическое); }},
    {"opaque", Т::Логическое, [](const Элемент& э) { return З::Логическим(э.Opaque()); },
     [](Элемент& э, const З& з) { э.SetOpaque(з.логическое); }},
    {"fontbold", Т::Логическое, [](const Элемент& э) { return З::Логическим(э.Font().Bold); },
     [](Элемент& э, const З& з) { э.SetFontBold(з.логическое); }},
    {"left", Т::Число, [](const Элемент& э) { return З::Числом(э.Left()); },
     [](Элемент& э, const З& з) { э.SetLeft(з.число); }},
    {"top", Т::Число, [](const Элемент& э) { return З::Числом(э.Top()); },
     [](Элемент& э, const З& з) { э.SetTop(з.число); }},
    {"width", Т::Число, [](const Элемент& э) { return З::Числом(э.Width()); },
     [](Элемент& э, const З& з) { э.SetWidth(з.число); }},
    {"height", Т::Число, [](const Элемент& э) { return З::Числом(э.Height()); },
     [](Элемент& э, const З& з) { э.SetHeight(з.число); }},
    {"fontsize", Т::Число, [](const Элемент& э) { return З::Числом(э.Font().Size); },
     [](Элемент& э, const З& з) { э.SetFontSize(з.число); }},
    {"forecolor", Т::Цвет, [](const Элемент& э) { return З::Цветом(э.ForeColor()); },
     [](Элемент& э, const З& з) { э.SetForeColor(з.цвет); }},
    {"backcolor", Т::Цвет, [](const Элемент& э) { return З::Цветом(э.BackColor()); },
     [](Элемент& э, const З& з) { э.SetBackColor(з.цвет); }},
};

// The writer of "loaded" is nullptr, so test записать before calling it on a screen's row.
constexpr Свойство_экрана кЭкраны[] = {
    {"caption", Т::Текст, [](const Экран& э) { return З::Текстом(э.Caption()); },
     [](Экран& э, const З& з) { э.SetCaption(з.текст); }},
    {"left", Т::Число, [](const Экран& э) { return З::Числом(э.Left()); },
     [](Экран& э, const З& з) { э.SetLeft(з.число); }},
    {"top", Т::Число, [](const Экран& э) { return З::Числом(э.Top()); },
     [](Экран& э, const З& з) { э.SetTop(з.число); }},
    {"width", Т::Число, [](const Экран& э) { return З::Числом(э.Width()); },
     [](Экран& э, const З& з) { э.SetWidth(з.число); }},
    {"height", Т::Число, [](const Экран& э) { return З::Числом(э.Height()); },
     [](Экран& э, const З& з) { э.SetHeight(з.число); }},
    {"backcolor", Т::Цвет, [](const Экран& э) { return З::Цветом(э.BackColor()); },
     [](Экран& э, const З& з) { э.SetBackColor(з.цвет); }},
    {"loaded", Т::Логическое, [](const Экран& э) { return З::Логическим(э.Загружен()); }, nullptr},
};

// Compares exactly, case included: "left" is found, "Left" gives nullptr. The result points into
// the table itself, so the table must outlive it; both tables here are static.
template <typename С>
const С* Найти(std::span<const С> таблица, const QString& имя) {
    for (const С& с : таблица)
        if (имя == QLatin1String(с.имя)) return &с;
    return nullptr;
}

}  // namespace

std::span<const Свойство_элемента> Свойства_элементов() { return кЭлементы; }
std::span<const Свойство_экрана> Свойства_экранов() { return кЭкраны; }

// Goes through the span because the template cannot deduce its row type from a bare array.
const Свойство_элемента* Найти_свойство_элемента(const QString& имя) { return Найти(Свойства_элементов(), имя); }
const Свойство_экрана* Найти_свойство_экрана(const QString& имя) { return Найти(Свойства_экранов(), имя); }

}  // namespace формы
