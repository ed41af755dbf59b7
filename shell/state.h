// Модуль1: the progress state of one run, shared by every screen, and the surname key mapping.
// Everything starts at zero or empty and only grows during a run; nothing keeps it between runs.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace Модуль1 {

extern QString Фамилия;            // always the title screen's surname box text
extern int16_t Кол_вопросов;       // questions worked on
extern int16_t Кол_верных;         // answered right at the first attempt
extern float Доля_верных;          // set by the mark rule of the "Результат" buttons
extern QString Список_верных;
extern QString Список_неверных;
extern QString Буква_о;            // "o" (Latin) or empty, for the right-answer message
extern int16_t Открыто_Ло, Открыто_Ки1, Открыто_Ки2, Открыто_Ит, Открыто_Ап;
// The questions of each subject: Ло1–Ло46 in both logic lists, Ки1–Ки42 in both coding lists,
// Ит1–Ит14, Ап1–Ап16. The opened-arrays are indexed by question number (element 0 unused).
inline constexpr int Вопросов_Ло = 46, Вопросов_Ки = 42, Вопросов_Ит = 14, Вопросов_Ап = 16;
extern std::array<int16_t, Вопросов_Ло + 1> Был_Ло;
extern std::array<int16_t, Вопросов_Ки + 1> Был_Ки;
extern std::array<int16_t, Вопросов_Ит + 1> Был_Ит;
extern std::array<int16_t, Вопросов_Ап + 1> Был_Ап;
extern int16_t Символ;             // the key code that Перевод_символа maps

// Counts are 16-bit; they stop at the largest value instead of wrapping to negative numbers.
inline void Прибавить(int16_t& счёт) {
    if (счёт < INT16_MAX) ++счёт;
}

// Maps the code in Символ (Windows-1251) to the code of the same key on the Russian layout.
void Перевод_символа();
// Whether a Windows-1251 code is one of the characters the mapping takes.
bool Переводится(int код);

// Back to the start of a run (the program starts with it; tests call it between cases).
void Сбросить();

}  // namespace Модуль1
