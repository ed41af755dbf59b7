// The algorithms-and-programming section: the list АП and the questions Ап1–Ап16.
#pragma once

#include "templates/templates.h"

namespace алгоритмы {

const шаблоны::Раздел& Алгоритмизация();   // Открыто_Ап, Был_Ап, 16; list АП

// Registers АП and its questions.
void Зарегистрировать();

}  // namespace алгоритмы
