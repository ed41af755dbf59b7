// What the program does first thing in main, before QApplication is made.
#pragma once

#include <thread>

namespace формы {

// - The program's threads (its own that draws pictures ahead, Qt's, the sound library's) take
//   their memory from one heap: a heap of its own for each thread would keep what that thread
//   once used.
// - The font configuration (fontconfig's files and caches), most of what the first font costs,
//   is read on a thread of its own while QApplication connects to the display, which takes
//   longer: the title is laid out and drawn without waiting for it. Should Qt get there first,
//   fontconfig reads it once and the thread finds it read.
class Начало_программы {
public:
    Начало_программы();
    ~Начало_программы();
    Начало_программы(const Начало_программы&) = delete;
    Начало_программы& operator=(const Начало_программы&) = delete;

    // Once QApplication is made: waits for the font configuration (read by then).
    void Дождаться();

private:
    std::thread шрифты_;
};

}  // namespace формы
