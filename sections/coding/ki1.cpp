// The first coding section's table and the registration of its screens.
#include "sections/coding/coding.h"

#include "shell/state.h"

namespace кодирование {

using namespace шаблоны;

const Раздел& Кодирование1() {
    static const Раздел раздел = {
        .префикс = "Ки",
        .списки = {{1, "КИ_1"}},
        .счётчик = &Модуль1::Открыто_Ки1,
        .был = Модуль1::Был_Ки.data(),
        .порог = 24,
    };
    return раздел;
}

void Зарегистрировать_КИ_1() {}

}  // namespace кодирование
