// The sound plugin: cues played through PulseAudio's client library. Each cue is a WAV file in the
// program's resources, read once and kept. Everything that talks to the sound server — connecting,
// opening a stream, writing, draining — runs on the plugin's own thread around a PulseAudio main
// loop; the GUI thread only hands over the cue and wakes that loop, so it never waits on the
// server. Without a server the cues stay silent; a server that went away is asked for again at a
// later cue.
#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QFile>
#include <QHash>
#include <QResource>
#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/plugins/plugin.h"
#include "platform/plugins/wav.h"

namespace {

using формы::Звук_PCM;
using Звук_ptr = std::shared_ptr<const Звук_PCM>;

class Проигрыватель_Pulse : public формы::Проигрыватель_файлов {
public:
    Проигрыватель_Pulse() : цикл_(pa_mainloop_new()), звонок_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
        if (цикл_ && звонок_ >= 0) {
            pa_mainloop_api* api = pa_mainloop_get_api(цикл_);
            if (api->io_new(api, звонок_, PA_IO_EVENT_INPUT, &Проигрыватель_Pulse::Позвонили, this)) {
                нить_ = std::thread([this] { Работать(); });
                return;
            }
        }
        // Nothing to play through: every cue stays silent.
        if (цикл_) pa_mainloop_free(цикл_);
        if (звонок_ >= 0) close(звонок_);
        цикл_ = nullptr;
    }

    ~Проигрыватель_Pulse() override {
        if (!цикл_) return;
        {
            std::lock_guard замок(замок_);
            конец_ = true;
        }
        Позвонить();
        нить_.join();
        pa_mainloop_free(цикл_);
        close(звонок_);
    }

    // A file that cannot be read still cuts the cue playing, as any new cue does.
    void Играть(const QString& файл) override {
        if (!цикл_) return;
        Звук_ptr звук = Звук(файл);
        {
            std::lock_guard замок(замок_);
            очередной_ = std::move(звук);
            есть_очередной_ = true;
        }
        Позвонить();
    }

private:
    Звук_ptr Звук(const QString& файл) {
        const auto найден = звуки_.constFind(файл);
        if (найден != звуки_.constEnd()) return *найден;
        Звук_ptr звук;
        // A cue built into the program uncompressed is played from where it lies, not copied.
        const QResource ресурс(файл);
        std::optional<Звук_PCM> прочитан;
        if (файл.startsWith(u':') && ресурс.isValid() && ресурс.data() &&
            ресурс.compressionAlgorithm() == QResource::NoCompression) {
            прочитан = формы::Прочитать_wav(
                QByteArray::fromRawData(reinterpret_cast<const char*>(ресурс.data()), ресурс.size()), true);
        } else if (QFile чтение(файл); !файл.isEmpty() && чтение.open(QIODevice::ReadOnly)) {
            прочитан = формы::Прочитать_wav(чтение.readAll());
        }
        if (прочитан) звук = std::make_shared<const Звук_PCM>(std::move(*прочитан));
        звуки_.insert(файл, звук);  // an unreadable file is not read again either
        return звук;
    }

    // Wakes the plugin's thread. The event counter stays readable until that thread has read it,
    // so a call just before the loop goes to sleep is not lost.
    void Позвонить() {
        const quint64 один = 1;
        [[maybe_unused]] const ssize_t записано = write(звонок_, &один, sizeof один);
    }

    // ---- The plugin's thread: everything below runs there. ----

    static void Позвонили(pa_mainloop_api*, pa_io_event*, int звонок, pa_io_event_flags_t, void*) {
        quint64 сколько;
        [[maybe_unused]] const ssize_t прочитано = read(звонок, &сколько, sizeof сколько);
    }

    void Работать() {
        for (;;) {
            bool новый = false;
            {
                std::lock_guard замок(замок_);
                if (конец_) break;
                if (есть_очередной_) {
                    ждёт_ = std::move(очередной_);
                    есть_очередной_ = false;
                    новый = true;
                }
            }
            if (новый) Новый_сигнал();
            Продолжить();
            // Sleeps until the server answers or Играть / the destructor rings.
            if (pa_mainloop_iterate(цикл_, 1, nullptr) < 0) break;
        }
        Закрыть_поток();
        Закрыть_связь();
    }

    void Новый_сигнал() {
        Закрыть_поток();  // a new cue cuts the one still playing
        if (!ждёт_) return;
        if (связь_ && !PA_CONTEXT_IS_GOOD(pa_context_get_state(связь_))) Закрыть_связь();
        if (!связь_) Подключиться();
        if (!связь_) ждёт_.reset();
    }

    // Connects without starting a server of its own: where there is none, the cue stays silent.
    void Подключиться() {
        связь_ = pa_context_new(pa_mainloop_get_api(цикл_), "Ортивел по информатике");
        if (связь_ && pa_context_connect(связь_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) Закрыть_связь();
    }

    // After every turn of the loop: the connection or the stream may have come up or gone away.
    void Продолжить() {
        if (связь_) {
            const pa_context_state_t состояние = pa_context_get_state(связь_);
            if (!PA_CONTEXT_IS_GOOD(состояние)) {
                Закрыть_поток();
                Закрыть_связь();
                ждёт_.reset();
            } else if (состояние == PA_CONTEXT_READY && ждёт_) {
                Открыть_поток(std::move(ждёт_));
            }
        }
        if (поток_pa_ && (слит_ || !PA_STREAM_IS_GOOD(pa_stream_get_state(поток_pa_)))) Закрыть_поток();
    }

    void Открыть_поток(Звук_ptr звук) {
        pa_sample_spec вид{};
        вид.format = звук->разрядов == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
        вид.rate = звук->частота;
        вид.channels = quint8(звук->каналов);
        if (!pa_sample_spec_valid(&вид)) return;
        поток_pa_ = pa_stream_new(связь_, "Сигнал", &вид, nullptr);
        if (!поток_pa_) return;
        звучит_ = std::move(звук);
        записано_ = 0;
        слит_ = false;
        pa_stream_set_write_callback(поток_pa_, &Проигрыватель_Pulse::Просит, this);
        if (pa_stream_connect_playback(поток_pa_, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
            Закрыть_поток();
    }

    // The server asks for `байт` more bytes; once all are written, the stream drains and closes.
    static void Просит(pa_stream* поток, size_t байт, void* сам_) {
        auto* сам = static_cast<Проигрыватель_Pulse*>(сам_);
        if (поток != сам->поток_pa_ || !сам->звучит_) return;
        const QByteArray& выборки = сам->звучит_->выборки;
        const size_t кадр = pa_frame_size(pa_stream_get_sample_spec(поток));
        size_t сколько = std::min(байт, size_t(выборки.size()) - сам->записано_);
        сколько -= сколько % кадр;
        if (сколько > 0 && pa_stream_write(поток, выборки.constData() + сам->записано_, сколько, nullptr, 0, PA_SEEK_RELATIVE) == 0)
            сам->записано_ += сколько;
        if (сам->записано_ < size_t(выборки.size())) return;
        pa_stream_set_write_callback(поток, nullptr, nullptr);
        if (pa_operation* слив = pa_stream_drain(поток, &Проигрыватель_Pulse::Слито, сам)) pa_operation_unref(слив);
    }

    static void Слито(pa_stream* поток, int, void* сам_) {
        auto* сам = static_cast<Проигрыватель_Pulse*>(сам_);
        if (поток == сам->поток_pa_) сам->слит_ = true;  // closed after this turn of the loop
    }

    void Закрыть_поток() {
        if (поток_pa_) {
            pa_stream_set_write_callback(поток_pa_, nullptr, nullptr);
            if (PA_STREAM_IS_GOOD(pa_stream_get_state(поток_pa_))) pa_stream_disconnect(поток_pa_);
            pa_stream_unref(поток_pa_);
            поток_pa_ = nullptr;
        }
        звучит_.reset();
        слит_ = false;
    }

    void Закрыть_связь() {
        if (!связь_) return;
        if (PA_CONTEXT_IS_GOOD(pa_context_get_state(связь_))) pa_context_disconnect(связь_);
        pa_context_unref(связь_);
        связь_ = nullptr;
    }

    // The GUI thread's own: the files read so far (an unreadable one as nullptr).
    QHash<QString, Звук_ptr> звуки_;

    // Handed from the GUI thread to the plugin's thread.
    std::mutex замок_;
    Звук_ptr очередной_;
    bool есть_очередной_ = false, конец_ = false;

    // The plugin's thread's own.
    pa_mainloop* цикл_;
    int звонок_;  // an eventfd
    std::thread нить_;
    pa_context* связь_ = nullptr;
    pa_stream* поток_pa_ = nullptr;
    Звук_ptr ждёт_;    // the cue waiting for the connection
    Звук_ptr звучит_;  // the cue of поток_pa_
    size_t записано_ = 0;
    bool слит_ = false;
};

}  // namespace

extern "C" Q_DECL_EXPORT формы::Проигрыватель_файлов* ortivel_sound_player() { return new Проигрыватель_Pulse(); }
