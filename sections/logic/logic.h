// The logic sections: the lists ЛО (Ло1–Ло19) and ЛОГ2 (Ло20–Ло46), which share one counter and
// one opened-array.
#pragma once

#include "templates/templates.h"

namespace логика {

// Открыто_Ло, Был_Ло, 46; the defaults of its questions.
const шаблоны::Раздел& Логика();

// Cards of these sections: statements on a plain card, explanations outlined in red.
inline const шаблоны::Оформление_карточки Простая{.скруглённая = false};
inline const шаблоны::Оформление_карточки Красная_рамка{.цвет_рамки = 0x0000FF};

// Registers ЛО and its questions with the program.
void Зарегистрировать();

}  // namespace логика
