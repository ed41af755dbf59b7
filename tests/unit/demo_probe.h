// Asking the demo tasks as a pupil would: a fresh program, Дем09 shown, the task opened from its
// button with the variant (and the right option's place) of our choosing drawn.
#pragma once

#include "tests/unit/screen_probe.h"
#include "templates/demo.h"

namespace проба {

// The fixed generator of the fresh program.
inline формы::Заданный_случай& Случай() { return dynamic_cast<формы::Заданный_случай&>(*формы::Службы().случай); }

// The value r that Int(r × n + 1) turns into k.
inline double Доля_для(int k, int n) { return (k - 0.5) / n; }

// Task `экран` shown from Дем09 in a fresh program, its draw giving `вариант` (on a task with a bag
// of variants) and, on a task that draws the place of its right option, `место`.
inline шаблоны::Экран_задания& Задание(const QString& экран, int вариант, int место = 0,
                                       int ширина = 1024, int высота = 768) {
    Свежая_программа(ширина, высота);
    auto& з = dynamic_cast<шаблоны::Экран_задания&>(формы::Screens(экран));
    const int n = з.Данные_задания().вариантов;
    // No variant or ±4 rule refuses the one asked for: the last draw compared lies beyond them all.
    з.Ход().Жребий_().прежний = int16_t(n + 10);
    if (n > 0) Случай().очередь.push_back(Доля_для(вариант, n));
    if (з.Данные_задания().место) Случай().очередь.push_back(Доля_для(место, 4));
    формы::Screens(шаблоны::кДем09).Show();
    з.Show();
    // A task that draws numbers of its own (Д1, Д2; Д18, whose Вариант holds the drawn N) has no
    // variant to pin.
    if (n > 0) {
        EXPECT_EQ(з.Ход().Вариант(), вариант) << qPrintable(экран);
    }
    if (место && з.Данные_задания().место) {
        EXPECT_EQ(з.Ход().Место(), место) << qPrintable(экран);
    }
    return з;
}

}  // namespace проба
