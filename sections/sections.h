// Every screen of the program, registered by name.
#pragma once

#include "platform/forms.h"

#include <vector>

namespace разделы {

// The shell screens and every section's list and question screens; the fonts they draw their
// controls in are made ready while the program waits, once its first frame is out.
void Зарегистрировать_все_экраны();

// The fonts of the screens' controls, one for each font the screen draws with (fonts that come out
// the same, such as Arial and MS Sans Serif of one size, once).
std::vector<формы::Шрифт> Шрифты_экранов();

}  // namespace разделы
