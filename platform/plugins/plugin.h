// Parts of the program kept in libraries of their own and loaded when first needed: the sound
// cues (PulseAudio's client library with its D-Bus and codec libraries) and Qt PrintSupport (the
// system's printers) would cost the start libraries, milliseconds and megabytes, and the title
// screen needs none of it before its first frame.
//
// A plugin library exports one C function returning its object; the program sees the object
// through the interface below and nothing else of the library.
#pragma once

#include <QRectF>
#include <QString>
#include <functional>

class QPaintDevice;
class QPainter;

namespace формы {

// Plays sound files (":/assets/sounds/….wav"); a new file cuts the one still playing. Without an
// audio device it stays silent.
class Проигрыватель_файлов {
public:
    virtual ~Проигрыватель_файлов() = default;
    virtual void Играть(const QString& файл) = 0;
};
using Создать_проигрыватель = Проигрыватель_файлов* (*)();
inline constexpr const char* Вход_проигрывателя = "ortivel_sound_player";

// Prints on the system's default printer, on A5. `вывести` lays the lines out on the pages of
// the painter's device within the page's printable rectangle, starting pages with `новая_страница`.
class Системная_печать {
public:
    using Вывод = std::function<bool(QPainter& кисть, QPaintDevice* устройство, const QRectF& поле,
                                     const std::function<bool()>& новая_страница)>;
    enum class Итог { Напечатано, Не_начать, Не_напечатать };
    virtual ~Системная_печать() = default;
    // The default printer's name; empty when there is none.
    virtual QString Принтер() = 0;
    virtual Итог Напечатать(const QString& документ, const Вывод& вывести) = 0;
};
using Создать_печать = Системная_печать* (*)();
inline constexpr const char* Вход_печати = "ortivel_system_printer";

// The entry function `вход` of the plugin library "libortivel-<имя>.so" beside the program (or in
// the build folder), loaded on the first call; nullptr when it cannot be loaded.
void* Вход_модуля(const QString& имя, const char* вход);

}  // namespace формы
