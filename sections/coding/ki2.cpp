// The second coding section's table and the registration of its screens.
#include "sections/coding/coding.h"

#include "shell/state.h"

namespace кодирование {

using namespace шаблоны;

const Раздел& Кодирование2() {
    static const Раздел раздел = {
        .префикс = "Ки",
        .списки = {{25, "КИ_2"}},
        .счётчик = &Модуль1::Открыто_Ки2,
        .был = Модуль1::Был_Ки.data(),
        .порог = 18,
    };
    return раздел;
}

void Зарегистрировать_КИ_2() {}

}  // namespace кодирование
