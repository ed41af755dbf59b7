#include "sections/sections.h"

#include "sections/algorithms/algorithms.h"
#include "sections/coding/coding.h"
#include "sections/infotech/infotech.h"
#include "sections/logic/logic.h"
#include "shell/shell.h"

namespace разделы {

void Зарегистрировать_все_экраны() {
    shell::Зарегистрировать();
    логика::Зарегистрировать();
    кодирование::Зарегистрировать_КИ_1();
    кодирование::Зарегистрировать_КИ_2();
    инфотех::Зарегистрировать();
    алгоритмы::Зарегистрировать();
}

}  // namespace разделы
