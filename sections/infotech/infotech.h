// The information-technology section: the list ИТ and the questions Ит1–Ит14.
#pragma once

#include "templates/question/question.h"

namespace инфотех {

const шаблоны::Раздел& Информационные_технологии();   // Открыто_Ит, Был_Ит; list ИТ

// Registers ИТ and its questions.
void Зарегистрировать();

}  // namespace инфотех
