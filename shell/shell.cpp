/*
 * Binds three screen names to the factories that make them.
 */
#include "shell/shell.h"

#include "shell/screens.h"

namespace shell {

void Зарегистрировать() {
    auto& п = формы::Приложение::Текущее();
    п.Зарегистрировать(QStringLiteral("Тит"), Создать_Тит);
    // Тит looks up this screen and Рез by these exact strings.
    п.Зарегистрировать(QStringLiteral("Справка"), Создать_Справка);
    п.Зарегистрировать(QStringLiteral("Рез"), Создать_Рез);
}

}  // namespace shell
