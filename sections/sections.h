// Every screen of the program, registered by name.
#pragma once

namespace разделы {

// The shell screens and every section's list and question screens.
void Зарегистрировать_все_экраны();

}  // namespace разделы
