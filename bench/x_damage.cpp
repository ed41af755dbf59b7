/*
 * Takes the moments at which drawings reach windows, from the DAMAGE events of the X server. One
 * connection, opened by the constructor, serves windows not yet created: Следить_за_новыми
 * subscribes to them, Первая_отрисовка_нового waits for one wide enough to be drawn into, and
 * Полные_перерисовки goes on with the window found, so they are called in that order and need
 * Готов() to be true. Следить watches one given window over a second connection, whose thread puts
 * moments into a queue under замок_ for the caller to take out.
 */
#include "x_damage.h"

#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

namespace замер {

namespace {

struct Окно {
    uint32_t повреждение;
    int ширина;
};
// The windows created since Следить_за_новыми, by X id, with their Damage object and latest width.
// The map belongs to the program and not to one Наблюдатель, so one search runs at a time.
std::map<uint32_t, Окно> новые;

// A connection to the display of DISPLAY with the DAMAGE extension set up, and the number of
// the extension's first event; none without either.
std::optional<std::pair<xcb_connection_t*, uint8_t>> Связь_с_damage(int* экран) {
    xcb_connection_t* с = xcb_connect(nullptr, экран);
    // This reply belongs to the connection's cache and must not be freed, unlike the version reply
    // below.
    const xcb_query_extension_reply_t* расширение =
        xcb_connection_has_error(с) ? nullptr : xcb_get_extension_data(с, &xcb_damage_id);
    if (!расширение || !расширение->present) {
        // xcb_connect returns an object even when it fails, and that too has to be released.
        xcb_disconnect(с);
        return std::nullopt;
    }
    // The extension expects the client to state its version before any other DAMAGE request. The
    // answer itself is not used.
    free(xcb_damage_query_version_reply(с, xcb_damage_query_version(с, 1, 1), nullptr));
    return std::pair{с, расширение->first_event};
}

}  // namespace

Наблюдатель::Наблюдатель() {
    int экран = 0;
    const auto связь = Связь_с_damage(&экран);
    if (!связь) return;
    xcb_connection_t* с = связь->first;
    событие_damage_ = связь->second;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(с));
    // DISPLAY may name a screen other than the first: for ":0.1" экран is 1, and one step leads to
    // the second root.
    for (int i = 0; i < экран; ++i) xcb_screen_next(&it);
    корень_ = it.data->root;
    связь_ = с;
}

Наблюдатель::~Наблюдатель() {
    Перестать_следить();
    if (связь_) xcb_disconnect(связь_);
}

// The thread uses связь_окна_, so it is joined before the connection is closed; it sees the flag
// after a poll of at most 20 ms. With the thread gone the queue needs no lock. The flag is lowered
// again for the next Следить.
void Наблюдатель::Перестать_следить() {
    хватит_ = true;
    if (поток_.joinable()) поток_.join();
    if (связь_окна_) xcb_disconnect(связь_окна_);
    связь_окна_ = nullptr;
    отрисовки_.clear();
    хватит_ = false;
}

void Наблюдатель::Следить_за_новыми() {
    новые.clear();
    const uint32_t маска = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(связь_, корень_, XCB_CW_EVENT_MASK, &маска);
    xcb_flush(связь_);
}

std::optional<Часы::time_point> Наблюдатель::Первая_отрисовка_нового(int мин_ширина, std::chrono::milliseconds ждать) {
    const auto до = Часы::now() + ждать;
    for (;;) {
        // The queue is emptied before each poll, since xcb may already hold events it has read
        // from the socket, and poll would not wake for those.
        while (xcb_generic_event_t* e = xcb_poll_for_event(связь_)) {
            // The top bit only marks an event sent by another client.
            const uint8_t вид = e->response_type & 0x7F;
            if (вид == XCB_CREATE_NOTIFY) {
                auto* с = reinterpret_cast<xcb_create_notify_event_t*>(e);
                if (с->parent == корень_) {
                    const uint32_t d = xcb_generate_id(связь_);
                    xcb_damage_create(связь_, d, с->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    новые[с->window] = {d, с->width};
                    // Sent at once, so that the Damage object exists before the new window is
                    // drawn into.
                    xcb_flush(связь_);
                }
            } else if (вид == XCB_CONFIGURE_NOTIFY) {
                auto* с = reinterpret_cast<xcb_configure_notify_event_t*>(e);
                if (auto it = новые.find(с->window); it != новые.end()) it->second.ширина = с->width;
            } else if (вид == событие_damage_ + XCB_DAMAGE_NOTIFY) {
                const auto момент = Часы::now();
                auto* д = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                const uint32_t окно_события = д->drawable;
                auto it = новые.find(окно_события);
                const bool наш = it != новые.end() && it->second.ширина >= мин_ширина;
                // At this report level the server speaks again only after the damage has been
                // emptied. A window 200 wide with 600 asked for is passed over here, but once it
                // is resized to 800 its next drawing counts.
                if (it != новые.end()) xcb_damage_subtract(связь_, it->second.повреждение, XCB_NONE, XCB_NONE);
                // Freed here because both ways out of this branch skip the free below; the
                // window's id was copied beforehand.
                free(e);
                if (наш) {
                    // The window found stays watched, for Полные_перерисовки.
                    for (const auto& [окно, о] : новые)
                        if (окно != окно_события) xcb_damage_destroy(связь_, о.повреждение);
                    найденное_ = it->second.повреждение;
                    найденное_окно_ = окно_события;
                    новые.clear();
                    xcb_flush(связь_);
                    return момент;
                }
                continue;
            }
            free(e);
        }
        if (xcb_connection_has_error(связь_)) return std::nullopt;
        const auto осталось = std::chrono::duration_cast<std::chrono::milliseconds>(до - Часы::now()).count();
        if (осталось <= 0) return std::nullopt;
        pollfd п{xcb_get_file_descriptor(связь_), POLLIN, 0};
        poll(&п, 1, int(std::min<long long>(осталось, 50)));
    }
}

int Наблюдатель::Полные_перерисовки(std::chrono::milliseconds ждать) {
    if (!найденное_) return 0;
    // Every drawing as the rectangles it added: the first frame's own, which may still be coming
    // in pieces, are those within a few milliseconds of each other; a burst of them that covers
    // nine tenths of the window is the window drawn whole again.
    xcb_damage_destroy(связь_, найденное_);
    найденное_ = xcb_generate_id(связь_);
    xcb_damage_create(связь_, найденное_, найденное_окно_, XCB_DAMAGE_REPORT_LEVEL_DELTA_RECTANGLES);
    xcb_flush(связь_);
    int полных = 0;
    bool первый = true;  // the burst of the first frame
    double площадь = 0, окна = 1;
    auto последняя = Часы::now();
    // Closes a burst and counts it if it is large enough: an 800 by 600 window has 480000 pixels,
    // so 432000 are needed. окна starts at 1, so a burst without rectangles is never counted.
    const auto закончить = [&] {
        if (!первый && площадь >= 0.9 * окна) ++полных;
        первый = false;
        площадь = 0;
    };
    const auto до = Часы::now() + ждать;
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(связь_)) {
            if ((e->response_type & 0x7F) == событие_damage_ + XCB_DAMAGE_NOTIFY) {
                auto* д = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                if (д->damage == найденное_) {
                    const auto сейчас = Часы::now();
                    // Checked before the rectangle is added, so the one that follows a pause opens
                    // the new burst. If nothing comes in the first 4 ms after the call, the empty
                    // first burst is closed here and what follows counts.
                    if (сейчас - последняя > std::chrono::milliseconds(4)) закончить();
                    последняя = сейчас;
                    площадь += double(д->area.width) * д->area.height;
                    окна = double(д->geometry.width) * д->geometry.height;
                }
            }
            free(e);
        }
        if (xcb_connection_has_error(связь_)) break;
        const auto осталось = std::chrono::duration_cast<std::chrono::milliseconds>(до - Часы::now()).count();
        if (осталось <= 0) break;
        pollfd п{xcb_get_file_descriptor(связь_), POLLIN, 0};
        poll(&п, 1, int(std::min<long long>(осталось, 2)));
    }
    // The last burst has no later event to close it.
    закончить();
    xcb_damage_destroy(связь_, найденное_);
    xcb_flush(связь_);
    найденное_ = 0;
    return полных;
}

// Drops the window watched before. If no connection can be made, nothing is watched and the queue
// stays empty.
void Наблюдатель::Следить(uint32_t окно) {
    Перестать_следить();
    // The Damage object belongs to the connection that made it, and its events come there.
    const auto связь = Связь_с_damage(nullptr);
    if (!связь) return;
    связь_окна_ = связь->first;
    const uint8_t событие = связь->second + XCB_DAMAGE_NOTIFY;
    const uint32_t повреждение = xcb_generate_id(связь_окна_);
    xcb_damage_create(связь_окна_, повреждение, окно, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(связь_окна_);
    // The ids are captured by value because the thread outlives this call. It also uses the object
    // itself, which is why the destructor joins it.
    поток_ = std::thread([this, повреждение, событие] {
        while (!хватит_ && !xcb_connection_has_error(связь_окна_)) {
            pollfd п{xcb_get_file_descriptor(связь_окна_), POLLIN, 0};
            poll(&п, 1, 20);
            while (xcb_generic_event_t* e = xcb_poll_for_event(связь_окна_)) {
                if ((e->response_type & 0x7F) == событие) {
                    const auto момент = Часы::now();
                    // Emptying the damage lets the next drawing be reported; drawings made before
                    // the server handles this fall under the same report.
                    xcb_damage_subtract(связь_окна_, повреждение, XCB_NONE, XCB_NONE);
                    xcb_flush(связь_окна_);
                    // The moment was taken before the lock, so waiting for a reader does not shift
                    // it.
                    std::lock_guard з(замок_);
                    отрисовки_.push_back(момент);
                }
                free(e);
            }
        }
    });
}

void Наблюдатель::Сбросить() {
    while (Отрисовка_без_ожидания()) {
    }
}

// Takes the oldest moment out of the queue, so each is handed over once and in order of arrival.
std::optional<Часы::time_point> Наблюдатель::Отрисовка_без_ожидания() {
    std::lock_guard з(замок_);
    if (отрисовки_.empty()) return std::nullopt;
    const auto момент = отрисовки_.front();
    отрисовки_.pop_front();
    return момент;
}

}  // namespace замер
