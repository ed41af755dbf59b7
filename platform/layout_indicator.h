// The indicator of the program's input layout, like the system's language bar: RU or EN in the
// bottom-right corner of the program window, switched by a click.
#pragma once

class QLabel;
class QWidget;

namespace формы {

// The window's indicator (made on the first call), placed in the corner of a display of the given size.
QLabel* Индикатор_раскладки(QWidget* окно, int ширина_дисплея, int высота_дисплея);

}  // namespace формы
