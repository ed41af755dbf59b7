// Stand-ins for what the program needs of the operating system: sound cues, the clock,
// the random generator, the result log file, the printer and the keyboard layout.
// Each sits behind a small interface so that tests and the scenario runner can put
// a recording or fixed implementation in its place.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace формы {

// Plays a named cue asynchronously; a new cue cuts the one still playing.
// An unknown name plays the default cue; no audio device means silence.
class Источник_звука {
public:
    virtual ~Источник_звука() = default;
    virtual void Играть(const QString& имя) = 0;
};

// The current date and time.
class Источник_времени {
public:
    virtual ~Источник_времени() = default;
    virtual QDateTime Сейчас() = 0;
};

// Uniform numbers in [0, 1); Засеять_от_таймера reseeds from the time of day.
class Источник_случая {
public:
    virtual ~Источник_случая() = default;
    virtual void Засеять_от_таймера() = 0;
    virtual double Следующее() = 0;
};

// Appends one already encoded line (bytes, line end included) to the result log.
// Returns an empty text on success, otherwise a message for the pupil that names the file.
class Приёмник_журнала {
public:
    virtual ~Приёмник_журнала() = default;
    virtual QString Дописать(const QByteArray& строка) = 0;
    virtual QString Путь() const = 0;
};

// Prints a page of text lines on A5 paper.
struct Итог_печати {
    bool удалось = false;
    QString сообщение;   // what the pupil is told (where a PDF went, or why nothing was printed); empty when nothing to say
    bool отказал_принтер = false;   // a printer was there and failed; `сообщение` says which, without a full stop
};
class Печатающее_устройство {
public:
    virtual ~Печатающее_устройство() = default;
    virtual Итог_печати Напечатать(const QStringList& строки) = 0;
};

// The whole set; Службы() returns the program-wide instance.
struct Набор_служб {
    std::unique_ptr<Источник_звука> звук;
    std::unique_ptr<Источник_времени> часы;
    std::unique_ptr<Источник_случая> случай;
    std::unique_ptr<Приёмник_журнала> журнал;
    std::unique_ptr<Печатающее_устройство> принтер;
};
Набор_служб& Службы();
// Installs the real implementations (Qt sound, system clock, file log, system printer).
void Установить_настоящие_службы();

// ---- Recording and fixed implementations for tests and the scenario runner ----

class Записывающий_звук : public Источник_звука {
public:
    void Играть(const QString& имя) override { сыгранные.push_back(имя); }
    QStringList сыгранные;
};

class Заданные_часы : public Источник_времени {
public:
    explicit Заданные_часы(QDateTime момент) : момент(std::move(момент)) {}
    QDateTime Сейчас() override { return момент; }
    QDateTime момент;
};

// Either a seeded pseudo-random sequence or a queue of fixed values served first.
class Заданный_случай : public Источник_случая {
public:
    explicit Заданный_случай(quint32 зерно = 1);
    void Засеять_от_таймера() override { ++засевов; }
    double Следующее() override;
    void Задать_зерно(quint32 зерно);
    std::deque<double> очередь;
    int засевов = 0;
private:
    quint64 состояние_;
};

class Записывающий_журнал : public Приёмник_журнала {
public:
    QString Дописать(const QByteArray& строка) override {
        if (отказ) return QStringLiteral("Не удалось записать результаты в файл «%1».").arg(Путь());
        строки.push_back(строка);
        return {};
    }
    QString Путь() const override { return QStringLiteral("Ортивел.doc"); }
    std::vector<QByteArray> строки;
    bool отказ = false;
};

class Записывающий_принтер : public Печатающее_устройство {
public:
    Итог_печати Напечатать(const QStringList& строки) override {
        напечатано = строки;
        ++страниц;
        return {true, {}};
    }
    QStringList напечатано;
    int страниц = 0;
};

// Plays a cue through the program-wide sound source.
void Звук(const QString& имя);

// ---- The real implementations, also for tests of them ----

// The set in place before Установить_настоящие_службы: recording sound, journal and printer,
// the system clock and a real random source.
Набор_служб Записывающие_службы();
// Cue files from the resources ":/assets/sounds/<name>.wav", played by the sound plugin, loaded
// at the first cue (after the program's first frame); ORTIVEL_SILENT=1 keeps it silent.
std::unique_ptr<Источник_звука> Создать_звук_Qt();
// The resource file a cue name plays: its own file, or the default cue's file for an unknown name.
QString Файл_звука(const QString& имя);
std::unique_ptr<Источник_времени> Создать_системные_часы();
std::unique_ptr<Источник_случая> Создать_системный_случай();
// write(2) as the result log and the PDF fallback call it: the bytes taken, or -1 with errno set.
// Tests and the scenario runner put a failing disk in its place.
using Запись_в_файл = std::function<long(int файл, const char* данные, size_t размер)>;
// The result log file at `путь`; an empty path means Путь_журнала(). A line goes in whole or
// not at all; only a regular file takes it.
std::unique_ptr<Приёмник_журнала> Создать_журнал_в_файле(const QString& путь = {});
// The same, writing through `записать` and naming the file `имя` in its messages.
std::unique_ptr<Приёмник_журнала> Создать_журнал_в_файле(const QString& путь, Запись_в_файл записать,
                                                         const QString& имя);
// ORTIVEL_LOG when set, otherwise <per-user data folder>/ortivel/Ортивел.doc.
QString Путь_журнала();
// The default printer, or a PDF file in the documents folder (ORTIVEL_PDF_DIR) when there is none or
// when it fails.
std::unique_ptr<Печатающее_устройство> Создать_системный_принтер();
// A printer whose failure sends the page to a PDF file in `папка` (empty: the documents folder)
// instead, so that the run's results are kept.
std::unique_ptr<Печатающее_устройство> С_запасом_в_PDF(std::unique_ptr<Печатающее_устройство> принтер,
                                                        const QString& папка = {});
// That PDF fallback alone: the page as a new file in `папка` (empty: the documents folder),
// written through `записать`. A file that cannot be written whole is removed.
std::unique_ptr<Печатающее_устройство> Создать_печать_в_PDF(const QString& папка = {}, Запись_в_файл записать = {});

}  // namespace формы
