// The words the demo tasks' screens are written in: their frames, the labels and wrapped texts of
// their statements and explanations, the red words and the values laid over a caption's gaps, the
// small exponents, the rows of a digit table. A task's file builds its controls from these and
// states only where it departs.
#pragma once

#include "platform/forms.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace шаблоны {

// A frame of a task (its statement, its answers, an explanation) on the screen's colour, its caption
// dark blue (&HC00000); an explanation's frame hidden until a wrong answer shows it.
формы::Описание Рамка_задания(const QString& имя, const QString& caption, double ширина, double высота);
формы::Описание Рамка_пояснения(const QString& имя, const QString& caption, double ширина, double высота);

// A label of a task in `рамка` at (left, top): Arial 9.75 pt in dark blue.
формы::Описание Надпись_задания(const QString& имя, const QString& caption, const QString& рамка, double left,
                                double top);
// A text of a task wrapped in its box: dark blue (an explanation's, most statements'), or navy
// (&H800000: the statements of the typed tasks).
формы::Описание Текст_задания(const QString& имя, const QString& текст, const QString& рамка, double left, double top,
                              double ширина, double высота);
формы::Описание Текст_условия(const QString& имя, const QString& текст, const QString& рамка, double left, double top,
                              double ширина, double высота);

// A bordered cell of a table in `рамка`, its text centred: a task label `ширина` × 285.
формы::Описание Клетка_задания(const QString& имя, const QString& caption, const QString& рамка, double left,
                               double top, double ширина);

// A red word of an explanation, laid over the gap its sentence leaves (overlays.h).
формы::Описание Красное_слово(const QString& имя, const QString& caption, const QString& рамка);
// A value a variant writes into a gap of its statement, on light green.
формы::Описание Значение_на_зелёном(const QString& имя, const QString& рамка);
// A small number right after a number or a letter (a base, an exponent: Индекс_после, Показатель_после),
// Arial 8.25 pt in dark blue.
формы::Описание Малое_число(const QString& имя, const QString& caption, const QString& рамка);

// A row of a digit table in an explanation: its heading cell (2205 wide) at `left_заголовка`, then
// bordered cells 495 × 225 at a pitch of 480 from `left`, all at `top` in `рамка`. The heading is
// `имя` + "0" and the cells the control array `имя` from 1, or they bear the names given.
std::vector<формы::Описание> Строка_таблицы(const QString& рамка, const QString& имя, const QString& заголовок,
                                            double left_заголовка, double left, double top,
                                            const QStringList& клетки, const QStringList& имена = {});
// The binary numbers of `разрядов` digits in counting order ("000" … "111").
QStringList Двоичные(int разрядов);
// The digits of a base in counting order: "0" … "7", "0" … "9", "A" … "F".
QStringList Цифры(int основание);

// The four small labels зад2–зад5 "4", white on the statement frame `Задание` at `верх`, that the
// statements of Д16 and Д18 carry and nothing changes.
std::vector<формы::Описание> Белые_четвёрки(double верх);

}  // namespace шаблоны
