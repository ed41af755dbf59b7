// Watching windows on the X server for the first drawing into them, through the X DAMAGE
// extension: what a pupil sees is what the server has received, not what the program thinks it
// painted.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

struct xcb_connection_t;

namespace замер {

using Часы = std::chrono::steady_clock;

class Наблюдатель {
public:
    // Its own connection to the display of DISPLAY.
    Наблюдатель();
    ~Наблюдатель();
    Наблюдатель(const Наблюдатель&) = delete;
    Наблюдатель& operator=(const Наблюдатель&) = delete;

    bool Готов() const { return связь_ != nullptr; }

    // Every top-level window created from now on is watched (before it is mapped, so no drawing
    // is missed). Waits for the first drawing into a watched window at least `мин_ширина` wide;
    // the moment it arrived, or nothing after `ждать`.
    void Следить_за_новыми();
    std::optional<Часы::time_point> Первая_отрисовка_нового(int мин_ширина, std::chrono::milliseconds ждать);
    // After Первая_отрисовка_нового: how many drawings into that window within `ждать` covered it
    // whole (a full-window repaint after the first frame), the first frame not counted.
    int Полные_перерисовки(std::chrono::milliseconds ждать);

    // One window (by its X id): drawings are counted from the call on. Each drawing's moment is
    // taken on a thread of its own as the server reports it, so that what the watching program
    // does between its looks (its own event loop, in the program measured) does not delay it.
    void Следить(uint32_t окно);
    // Forgets drawings that came before.
    void Сбросить();
    // The moment the next drawing into the watched window arrived. `пока_ждём` runs while waiting
    // (the program's own event loop, when the window is the program's).
    template <class F>
    std::optional<Часы::time_point> Следующая_отрисовка(std::chrono::milliseconds ждать, F&& пока_ждём) {
        const auto до = Часы::now() + ждать;
        while (Часы::now() < до) {
            if (auto т = Отрисовка_без_ожидания()) return т;
            пока_ждём();
        }
        return std::nullopt;
    }
    // Waits until no drawing has come for `тишина` (at most `ждать`).
    template <class F>
    void Дождаться_тишины(std::chrono::milliseconds тишина, std::chrono::milliseconds ждать, F&& пока_ждём) {
        const auto до = Часы::now() + ждать;
        auto последняя = Часы::now();
        while (Часы::now() < до && Часы::now() - последняя < тишина) {
            if (Отрисовка_без_ожидания()) последняя = Часы::now();
            пока_ждём();
        }
    }

private:
    std::optional<Часы::time_point> Отрисовка_без_ожидания();
    // Следить's thread stopped and its connection closed.
    void Перестать_следить();

    xcb_connection_t* связь_ = nullptr;
    uint32_t корень_ = 0;
    uint32_t найденное_ = 0;    // that of the window Первая_отрисовка_нового found
    uint32_t найденное_окно_ = 0;
    uint8_t событие_damage_ = 0;

    // Следить's window: its own connection, read on its own thread.
    xcb_connection_t* связь_окна_ = nullptr;
    std::thread поток_;
    std::atomic<bool> хватит_{false};
    std::mutex замок_;
    std::deque<Часы::time_point> отрисовки_;  // the moments not yet looked at
};

}  // namespace замер
