// Parts of the program kept in libraries of their own and loaded when first needed: Qt Multimedia
// (sound) and its audio and codec stack would cost the start some ten libraries, milliseconds and
// megabytes, and the title screen needs none of it before its first frame.
//
// A plugin library exports one C function returning its object; the program sees the object
// through the interface below and nothing else of the library.
#pragma once

#include <QString>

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

// The entry function `вход` of the plugin library "libortivel-<имя>.so" beside the program (or in
// the build folder), loaded on the first call; nullptr when it cannot be loaded.
void* Вход_модуля(const QString& имя, const char* вход);

}  // namespace формы
