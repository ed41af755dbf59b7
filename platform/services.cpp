// The program-wide set of services, the clock and the random generators.
#include "platform/services.h"

#include "platform/forms.h"
#include "platform/plugins/plugin.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTime>

namespace формы {

namespace {

// splitmix64: one step of the state gives one well-mixed 64-bit value.
quint64 Перемешать(quint64& состояние) {
    quint64 z = (состояние += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits as a double in [0, 1).
double В_долю(quint64 значение) {
    return static_cast<double>(значение >> 11) * (1.0 / 9007199254740992.0);
}

class Системные_часы : public Источник_времени {
public:
    QDateTime Сейчас() override { return QDateTime::currentDateTime(); }
};

// Milliseconds since midnight: the seconds of the time of day with their fraction, so that two
// reseeds within one second still differ.
quint64 Метка_таймера() {
    return static_cast<quint64>(QTime::currentTime().msecsSinceStartOfDay());
}

class Системный_случай : public Источник_случая {
public:
    // Starts from the system's entropy, so two generators made in the same moment still differ.
    Системный_случай() : состояние_(QRandomGenerator::system()->generate64() ^ Метка_таймера()) {
        Перемешать(состояние_);
    }

    // The time of day is mixed into the running state rather than replacing it, so a reseed
    // in the same millisecond as the one before still gives a fresh draw.
    void Засеять_от_таймера() override {
        состояние_ ^= Метка_таймера() * 0xD1342543DE82EF95ull;
        Перемешать(состояние_);
    }
    double Следующее() override { return В_долю(Перемешать(состояние_)); }

private:
    quint64 состояние_;
};

QString Ресурс_звука(const QString& имя) { return QStringLiteral(":/assets/sounds/%1.wav").arg(имя); }

// Sound cues through the sound plugin (PulseAudio), loaded at the first cue; a cue asked for
// before the program's first frame (the start cue) plays once that frame is drawn, so the start
// does not wait for the audio stack. ORTIVEL_SILENT=1 keeps it silent and loads nothing.
class Звук_Qt : public Источник_звука {
public:
    Звук_Qt() : тихо_(qEnvironmentVariable("ORTIVEL_SILENT") == QLatin1String("1")), с_(std::make_shared<Состояние>()) {}

    void Играть(const QString& имя) override {
        if (тихо_ || !QCoreApplication::instance()) return;
        Состояние& с = *с_;
        с.ждёт = Файл_звука(имя);
        if (с.проигрыватель || с.нет_модуля) {
            Сыграть(с);
            return;
        }
        if (с.загрузка_ждёт) return;
        с.загрузка_ждёт = true;
        Приложение::Текущее().После_первого_кадра([слабое = std::weak_ptr<Состояние>(с_)] {
            if (auto с = слабое.lock()) Сыграть(*с);
        });
    }

private:
    struct Состояние {
        std::unique_ptr<Проигрыватель_файлов> проигрыватель;
        bool нет_модуля = false, загрузка_ждёт = false;
        QString ждёт;  // the cue to play
    };
    static void Сыграть(Состояние& с) {
        if (!с.проигрыватель && !с.нет_модуля) {
            const auto создать = reinterpret_cast<Создать_проигрыватель>(Вход_модуля(QStringLiteral("sound"), Вход_проигрывателя));
            if (создать) с.проигрыватель.reset(создать());
            с.нет_модуля = !с.проигрыватель;  // no plugin: silence, as without an audio device
        }
        if (с.проигрыватель && !с.ждёт.isEmpty()) с.проигрыватель->Играть(с.ждёт);
        с.ждёт.clear();
    }

    bool тихо_;
    std::shared_ptr<Состояние> с_;
};

}  // namespace

QString Файл_звука(const QString& имя) {
    const QString файл = Ресурс_звука(имя);
    if (!имя.isEmpty() && !имя.contains(QLatin1Char('/')) && QFile::exists(файл)) return файл;
    return Ресурс_звука(QStringLiteral("default"));
}

std::unique_ptr<Источник_звука> Создать_звук_Qt() { return std::make_unique<Звук_Qt>(); }

Заданный_случай::Заданный_случай(quint32 зерно) { Задать_зерно(зерно); }

void Заданный_случай::Задать_зерно(quint32 зерно) { состояние_ = зерно; }

double Заданный_случай::Следующее() {
    if (!очередь.empty()) {
        const double значение = очередь.front();
        очередь.pop_front();
        return значение;
    }
    return В_долю(Перемешать(состояние_));
}

std::unique_ptr<Источник_времени> Создать_системные_часы() { return std::make_unique<Системные_часы>(); }

std::unique_ptr<Источник_случая> Создать_системный_случай() { return std::make_unique<Системный_случай>(); }

Набор_служб Записывающие_службы() {
    Набор_служб набор;
    набор.звук = std::make_unique<Записывающий_звук>();
    набор.часы = Создать_системные_часы();
    набор.случай = Создать_системный_случай();
    набор.журнал = std::make_unique<Записывающий_журнал>();
    набор.принтер = std::make_unique<Записывающий_принтер>();
    return набор;
}

Набор_служб& Службы() {
    static Набор_служб набор = Записывающие_службы();
    return набор;
}

void Установить_настоящие_службы() {
    Набор_служб& набор = Службы();
    набор.звук = Создать_звук_Qt();
    набор.часы = Создать_системные_часы();
    набор.случай = Создать_системный_случай();
    набор.журнал = Создать_журнал_в_файле();
    набор.принтер = Создать_системный_принтер();
}

void Звук(const QString& имя) {
    if (Источник_звука* звук = Службы().звук.get()) звук->Играть(имя);
}

}  // namespace формы
