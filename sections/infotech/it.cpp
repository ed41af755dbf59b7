// The information-technology section's table and the registration of its screens.
#include "sections/infotech/infotech.h"

#include "shell/state.h"

namespace инфотех {

using namespace шаблоны;

const Раздел& Информационные_технологии() {
    static const Раздел раздел = {
        .префикс = "Ит",
        .списки = {{1, "ИТ"}},
        .счётчик = &Модуль1::Открыто_Ит,
        .был = Модуль1::Был_Ит.data(),
        .порог = 14,
        .скрыть_случайный_в_конце = true,
    };
    return раздел;
}

void Зарегистрировать() {}

}  // namespace инфотех
