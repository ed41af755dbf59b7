// The information-technology section: the list ИТ and the questions Ит1–Ит14.
#pragma once

#include "templates/templates.h"

namespace инфотех {

const шаблоны::Раздел& Информационные_технологии();   // Открыто_Ит, Был_Ит, 14; list ИТ

// An explanation written on a label, as Ит11–Ит14 have them: bordered, Arial 12 pt bold, dark
// blue on yellow, wrapped at its width.
формы::Описание Пояснение(const QString& имя, const QString& текст, double ширина, double высота,
                          формы::Выравнивание выравнивание = формы::Выравнивание::По_центру);

// Registers ИТ and its questions.
void Зарегистрировать();

}  // namespace инфотех
