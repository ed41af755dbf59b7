/*
 * Caps malloc arenas before starting the thread that initialises fontconfig.
 */
#include "platform/startup.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

namespace формы {

Начало_программы::Начало_программы() {
    mallopt(M_ARENA_MAX, 1);
    шрифты_ = std::thread([] { FcInit(); });
}

Начало_программы::~Начало_программы() { Дождаться(); }

void Начало_программы::Дождаться() {
    // Joining twice would throw, and the destructor also calls this.
    if (шрифты_.joinable()) шрифты_.join();
}

}  // namespace формы
