// The algorithms section's table and the registration of its screens.
#include "sections/algorithms/algorithms.h"

#include "shell/state.h"

namespace алгоритмы {

using namespace шаблоны;

const Раздел& Алгоритмизация() {
    static const Раздел раздел = {
        .префикс = "Ап",
        .списки = {{1, "АП"}},
        .счётчик = &Модуль1::Открыто_Ап,
        .был = Модуль1::Был_Ап.data(),
        .порог = 16,
    };
    return раздел;
}

void Зарегистрировать() {}

}  // namespace алгоритмы
