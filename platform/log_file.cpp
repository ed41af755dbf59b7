// The result log file for the teacher: each line is appended whole and the file closed at once,
// so a line written stays written whatever the program does next, and a line that could not be
// written leaves no part of itself behind. Nothing here throws or waits; a failure comes back as
// a message for the pupil that names the file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_write.h"
#include "platform/services.h"

namespace формы {

QString Причина_отказа(int код) {
    switch (код) {
    case EACCES:
    case EPERM: return QStringLiteral("нет права на запись");
    case ENOENT: return QStringLiteral("папка не найдена");
    case ENOTDIR: return QStringLiteral("часть пути — не папка, а файл");
    case EISDIR: return QStringLiteral("по этому пути находится папка");
    case ENOSPC: return QStringLiteral("на диске нет свободного места");
#ifdef EDQUOT
    case EDQUOT: return QStringLiteral("исчерпана квота на диске");
#endif
    case EROFS: return QStringLiteral("диск доступен только для чтения");
    case EFBIG: return QStringLiteral("файл слишком велик");
    case ENAMETOOLONG: return QStringLiteral("слишком длинное имя файла");
    case EIO: return QStringLiteral("ошибка ввода-вывода");
    case ENXIO:
    case ENODEV: return QStringLiteral("по этому пути находится не файл, а канал или устройство");
    case ELOOP: return QStringLiteral("символические ссылки на этом пути замыкаются в круг");
    case EMLINK: return QStringLiteral("в папке слишком много вложенных папок");
    case ETXTBSY:
    case EBUSY: return QStringLiteral("файл занят другой программой");
    case EMFILE:
    case ENFILE: return QStringLiteral("открыто слишком много файлов");
    case ENOMEM: return QStringLiteral("не хватает памяти");
    case EAGAIN: return QStringLiteral("файл временно недоступен");
    case EINTR: return QStringLiteral("запись прервана");
    case EEXIST: return QStringLiteral("файл с таким именем уже есть");
    case EINVAL:
    case EOVERFLOW: return QStringLiteral("файловая система не принимает такой файл");
    case EPIPE: return QStringLiteral("канал, в который шла запись, закрыт");
#ifdef ESTALE
    case ESTALE: return QStringLiteral("сетевой диск больше не доступен");
#endif
#ifdef ETIMEDOUT
    case ETIMEDOUT: return QStringLiteral("сетевой диск не отвечает");
#endif
#ifdef ENOTCONN
    case ENOTCONN: return QStringLiteral("сетевой диск отключён");
#endif
    // Anything else is told in Russian too, with the system's number for whoever looks into it.
    default: return QStringLiteral("непредвиденная ошибка системы (код %1)").arg(код);
    }
}

int Создать_папки(const QString& путь) {
    const QByteArray имя = QFile::encodeName(QDir::cleanPath(QFileInfo(путь).absoluteFilePath()));
    // Each folder of the path from the root down; one that is there already must be a folder.
    for (qsizetype конец = 1; конец <= имя.size(); ++конец) {
        if (конец < имя.size() && имя[конец] != '/') continue;
        const QByteArray часть = имя.left(конец);
        if (::mkdir(часть.constData(), 0755) == 0) continue;
        const int ошибка = errno;
        struct stat сведения {};
        if (::stat(часть.constData(), &сведения) == 0) {
            if (S_ISDIR(сведения.st_mode)) continue;
            return ENOTDIR;
        }
        return ошибка == EEXIST ? errno : ошибка;
    }
    return 0;
}

QString Путь_в_сообщении(const QString& путь) {
    // About one line of the result screen's note at 1024×768: the file's name and its folder's
    // start both stay.
    constexpr qsizetype начало = 24, конец = 36;
    if (путь.size() <= начало + 1 + конец) return путь;
    qsizetype до = начало, от = путь.size() - конец;
    // A character beyond the first plane is two code units: never cut between them.
    if (путь[до - 1].isHighSurrogate()) --до;
    if (путь[от].isLowSurrogate()) ++от;
    return путь.left(до) + QChar(0x2026) + путь.mid(от);
}

QString Папку_не_создать(const QString& папка, int код) {
    return QStringLiteral("не удалось создать папку «%1»: %2")
        .arg(Путь_в_сообщении(QDir::toNativeSeparators(папка)), Причина_отказа(код));
}

int Записать_целиком(int файл, const char* данные, qsizetype размер, const Запись_в_файл& записать) {
    while (размер > 0) {
        errno = 0;
        const long записано = записать ? записать(файл, данные, size_t(размер))
                                       : long(::write(файл, данные, size_t(размер)));
        if (записано < 0 && errno == EINTR) continue;
        if (записано < 0) return errno ? errno : EIO;
        if (записано == 0) return ENOSPC;   // nothing taken and no reason given: the disk is full
        данные += записано;
        размер -= записано;
    }
    return 0;
}

int Сбросить_на_диск(int файл) {
    if (::fsync(файл) == 0 || errno == EINVAL || errno == EROFS) return 0;
    return errno;
}

void Не_умирать_от_предела_размера() { std::signal(SIGXFSZ, SIG_IGN); }

namespace {

class Журнал_в_файле : public Приёмник_журнала {
public:
    Журнал_в_файле(QString путь, Запись_в_файл записать, QString имя)
        : путь_(std::move(путь)), записать_(std::move(записать)), имя_(std::move(имя)) {
        Не_умирать_от_предела_размера();
    }

    QString Путь() const override { return путь_; }

    QString Дописать(const QByteArray& строка) override {
        const QString папка = QFileInfo(путь_).absolutePath();
        if (const int код = Создать_папки(папка)) return Отказ(Папку_не_создать(папка, код));

        // Only a regular file takes the line: a FIFO would hold the screen until someone read
        // it, a device would swallow the line. The check comes before the open (which must not
        // block either) and again on what was opened.
        const QByteArray имя = QFile::encodeName(путь_);
        struct stat сведения {};
        if (::stat(имя.constData(), &сведения) == 0 && !S_ISREG(сведения.st_mode) && !S_ISDIR(сведения.st_mode))
            return Отказ(Причина_отказа(ENXIO));
        // Opened for reading too where the file allows it, to see how it ends.
        constexpr int как = O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
        int файл = ::open(имя.constData(), O_RDWR | как, 0644);
        if (файл < 0 && errno == EACCES) файл = ::open(имя.constData(), O_WRONLY | как, 0644);
        if (файл < 0) return Отказ(Причина_отказа(errno));
        if (::fstat(файл, &сведения) != 0 || !S_ISREG(сведения.st_mode)) {
            ::close(файл);
            return Отказ(Причина_отказа(ENXIO));
        }

        // A last line left without its CR LF (by a crash, a power cut, an older program) is ended
        // first, so the new line does not glue onto it; the torn line itself stays as it was.
        const off_t было = сведения.st_size;
        const QByteArray запись = строка.isEmpty() ? строка : Конец_оборванной(файл, было) + строка;
        int код = Записать_целиком(файл, запись.constData(), запись.size(), записать_);
        if (код == 0) код = Сбросить_на_диск(файл);
        if (код != 0) {
            // Whatever part of the line went in is cut off again, so the next line does not glue on.
            const bool срезано = ::ftruncate(файл, было) == 0;
            ::close(файл);
            return Отказ(Причина_отказа(код) +
                         (срезано ? QString() : QStringLiteral("; в конце файла могла остаться неполная строка")));
        }
        if (::close(файл) != 0 && errno != EINTR) {
            const int ошибка = errno;
            const bool срезано = ::truncate(имя.constData(), было) == 0;
            return Отказ(Причина_отказа(ошибка) +
                         (срезано ? QString() : QStringLiteral("; в конце файла могла остаться неполная строка")));
        }
        return {};
    }

private:
    // What ends the last line of a file of `размер` bytes: nothing when the file is empty or ends
    // with CR LF, LF after a lone CR, else CR LF. A file that cannot be read is taken as whole.
    static QByteArray Конец_оборванной(int файл, off_t размер) {
        if (размер <= 0) return {};
        char конец[2] = {};
        const off_t с = размер >= 2 ? размер - 2 : 0;
        const ssize_t прочитано = ::pread(файл, конец, size_t(размер - с), с);
        if (прочитано != размер - с) return {};
        if (прочитано == 2 && конец[0] == '\r' && конец[1] == '\n') return {};
        return конец[прочитано - 1] == '\r' ? QByteArray("\n") : QByteArray("\r\n");
    }

    QString Отказ(const QString& причина) const {
        return QStringLiteral("Не удалось записать результаты в файл «%1»: %2.").arg(Путь_в_сообщении(имя_), причина);
    }

    QString путь_;
    Запись_в_файл записать_;
    QString имя_;
};

}  // namespace

QString Путь_журнала() {
    const QString свой = qEnvironmentVariable("ORTIVEL_LOG");
    if (!свой.isEmpty()) return свой;
    // The per-user data folder: $XDG_DATA_HOME, by default ~/.local/share.
    QString данные = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (данные.isEmpty()) данные = QDir::homePath() + QStringLiteral("/.local/share");
    return данные + QStringLiteral("/ortivel/Ортивел.doc");
}

std::unique_ptr<Приёмник_журнала> Создать_журнал_в_файле(const QString& путь) {
    const QString где = путь.isEmpty() ? Путь_журнала() : путь;
    return std::make_unique<Журнал_в_файле>(где, Запись_в_файл(), QDir::toNativeSeparators(где));
}

std::unique_ptr<Приёмник_журнала> Создать_журнал_в_файле(const QString& путь, Запись_в_файл записать,
                                                         const QString& имя) {
    const QString где = путь.isEmpty() ? Путь_журнала() : путь;
    return std::make_unique<Журнал_в_файле>(где, std::move(записать),
                                            имя.isEmpty() ? QDir::toNativeSeparators(где) : имя);
}

}  // namespace формы
