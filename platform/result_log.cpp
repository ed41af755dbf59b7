// The result log file for the teacher: each line is appended and the file closed at once, so
// a line written stays written whatever the program does next. Nothing here throws; a failure
// comes back as a message for the pupil that names the file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/services.h"

namespace формы {

namespace {

// The cause of a failed file operation, in words a pupil or teacher understands.
QString Причина(int код) {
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
    default: return QString::fromLocal8Bit(std::strerror(код));
    }
}

class Журнал_в_файле : public Приёмник_журнала {
public:
    explicit Журнал_в_файле(QString путь) : путь_(std::move(путь)) {}

    QString Путь() const override { return путь_; }

    QString Дописать(const QByteArray& строка) override {
        const QString папка = QFileInfo(путь_).absolutePath();
        if (!QDir().mkpath(папка))
            return Отказ(QStringLiteral("не удалось создать папку «%1»").arg(QDir::toNativeSeparators(папка)));

        const QByteArray имя = QFile::encodeName(путь_);
        const int файл = ::open(имя.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (файл < 0) return Отказ(Причина(errno));

        const char* данные = строка.constData();
        qsizetype осталось = строка.size();
        while (осталось > 0) {
            const ssize_t записано = ::write(файл, данные, static_cast<size_t>(осталось));
            if (записано < 0 && errno == EINTR) continue;
            if (записано <= 0) {
                const int код = записано < 0 ? errno : ENOSPC;   // nothing written: the disk is full
                ::close(файл);
                return Отказ(Причина(код));
            }
            данные += записано;
            осталось -= записано;
        }
        if (::close(файл) != 0 && errno != EINTR) return Отказ(Причина(errno));
        return {};
    }

private:
    QString Отказ(const QString& причина) const {
        return QStringLiteral("Не удалось записать результаты в файл «%1»: %2.")
            .arg(QDir::toNativeSeparators(путь_), причина);
    }

    QString путь_;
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
    return std::make_unique<Журнал_в_файле>(путь.isEmpty() ? Путь_журнала() : путь);
}

}  // namespace формы
