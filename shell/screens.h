// The three screens of the shell, made by the factories that Зарегистрировать registers.
#pragma once

#include "platform/forms.h"

#include <memory>

namespace shell {

std::unique_ptr<формы::Экран> Создать_Тит();
std::unique_ptr<формы::Экран> Создать_Справка();
std::unique_ptr<формы::Экран> Создать_Рез();

}  // namespace shell
