#include "sections/sections.h"

#include "sections/logic/logic.h"
#include "shell/shell.h"

namespace разделы {

void Зарегистрировать_все_экраны() {
    shell::Зарегистрировать();
    логика::Зарегистрировать();
}

}  // namespace разделы
