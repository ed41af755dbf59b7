// Showing the results: the steps that list, question and demo screens apply around the result screen.
#pragma once

#include <QString>

namespace итоги {

// The four lines of one set of mark lines.
struct Строки_оценки {
    QString мало, неважно, не_очень, неплохо;
};
// The lines of the "Результат" buttons, and the result screen's own lines (with blanks added).
const Строки_оценки& Строки_кнопок();
const Строки_оценки& Строки_экрана();

// Показать_итоги: sets the result screen's four labels from the progress state and shows it.
// A caller fixes the order: labels first, then the showing, or the showing first.
enum class Порядок { Сначала_надписи, Сначала_показ };
void Показать_итоги(Порядок порядок);

// Правило_оценки with a ratio and a set of lines: one line into Оц_рез, at most one picture made
// visible, at most one cue. Never hides a picture.
void Правило_оценки(float доля, const Строки_оценки& строки);

// What a "Результат" button applies after its showing: Доля_верных = Кол_верных / Кол_вопросов
// (over 1 where no question was worked on; the count itself is not raised), then the mark rule
// with the buttons' lines.
void Оценка_кнопки(const Строки_оценки& строки = Строки_кнопок());

// Whether the result screen is in front.
bool Итоги_впереди();

// The result screen shown alone (its own Activate fills and marks it).
void Показать_результат();

}  // namespace итоги
