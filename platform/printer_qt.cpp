// Printing the results on A5 paper: on the system's printer through the printing plugin (Qt
// PrintSupport, loaded at the first page), or, where no printer is installed, into a PDF file in
// the documents folder. A line wider than the page wraps onto the next line, and the text runs on
// to further pages when one is full.
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPageLayout>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTextLayout>
#include <QTextOption>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

#include "platform/file_write.h"
#include "platform/plugins/plugin.h"
#include "platform/services.h"

namespace формы {

namespace {

// Lays the lines out on the pages of an open painter, inside `поле` (device pixels); `новая_страница`
// starts the next page. Returns false when a new page cannot be started.
bool Вывести_строки(QPainter& кисть, QPaintDevice* устройство, const QRectF& поле,
                    const std::function<bool()>& новая_страница, const QStringList& строки) {
    const QFont шрифт(QStringLiteral("Liberation Sans"), 10);
    const qreal ширина = поле.width();
    const qreal высота = поле.height();

    QTextOption настройка;
    настройка.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    кисть.setFont(шрифт);
    qreal y = 0;
    for (const QString& строка : строки) {
        QTextLayout раскладка(строка, шрифт, устройство);
        раскладка.setTextOption(настройка);
        раскладка.beginLayout();
        for (QTextLine линия = раскладка.createLine(); линия.isValid(); линия = раскладка.createLine())
            линия.setLineWidth(ширина);
        раскладка.endLayout();

        for (int i = 0; i < раскладка.lineCount(); ++i) {
            QTextLine линия = раскладка.lineAt(i);
            if (y > 0 && y + линия.height() > высота) {
                if (!новая_страница()) return false;
                y = 0;
            }
            линия.draw(&кисть, QPointF(0, y - линия.y()));
            y += линия.height();
        }
    }
    return true;
}

// A file name that does not exist yet: "<base>.pdf", else "<base> (2).pdf", ...
QString Свободное_имя(const QDir& папка, const QString& основа) {
    QString имя = папка.filePath(основа + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(имя); ++n)
        имя = папка.filePath(QStringLiteral("%1 (%2).pdf").arg(основа).arg(n));
    return имя;
}

const QString Имя_документа = QStringLiteral("Ортивел: результаты");

// The page as a PDF file. It is made in memory first and then written as a new file in one go;
// a file that cannot be written whole is removed, so no broken PDF is left for the teacher.
class Печать_в_PDF : public Печатающее_устройство {
public:
    // `почему`: why the page goes to a file, the start of what the pupil is told.
    Печать_в_PDF(QString папка, Запись_в_файл записать, QString почему = QStringLiteral("Принтер не найден"))
        : папка_(std::move(папка)), записать_(std::move(записать)), почему_(std::move(почему)) {
        Не_умирать_от_предела_размера();
    }

    Итог_печати Напечатать(const QStringList& строки) override {
        QString путь_папки = папка_;
        if (путь_папки.isEmpty()) путь_папки = qEnvironmentVariable("ORTIVEL_PDF_DIR");
        if (путь_папки.isEmpty()) путь_папки = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (путь_папки.isEmpty()) путь_папки = QDir::homePath() + QStringLiteral("/Documents");
        const QDateTime момент = Службы().часы ? Службы().часы->Сейчас() : QDateTime::currentDateTime();
        const QString путь = Свободное_имя(
            QDir(путь_папки),
            QStringLiteral("Ортивел результаты ") + момент.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")));
        const QString показ = QDir::toNativeSeparators(путь);
        const auto неудача = [&](const QString& причина) {
            return Итог_печати{false, QStringLiteral("%1, а сохранить результаты в файл «%2» не удалось: %3.")
                                          .arg(почему_, показ, причина)};
        };

        if (const int код = Создать_папки(путь_папки)) return неудача(Папку_не_создать(путь_папки, код));

        QByteArray pdf;
        if (!Составить(строки, pdf)) return неудача(QStringLiteral("страницу не удалось составить"));

        const QByteArray имя = QFile::encodeName(путь);
        const int файл = ::open(имя.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0644);
        if (файл < 0) return неудача(Причина_отказа(errno));
        int код = Записать_целиком(файл, pdf.constData(), pdf.size(), записать_);
        if (код == 0) код = Сбросить_на_диск(файл);
        if (::close(файл) != 0 && код == 0 && errno != EINTR) код = errno;
        if (код != 0) {
            if (::unlink(имя.constData()) != 0 && errno != ENOENT)
                return {false, неудача(Причина_отказа(код)).сообщение +
                                   QStringLiteral(" Неполный файл остался, его можно удалить.")};
            return неудача(Причина_отказа(код));
        }
        return {true, QStringLiteral("%1. Результаты сохранены в файл «%2».").arg(почему_, показ)};
    }

private:
    // The PDF of the page, as a printer lays it out on A5 (1200 dpi, margins of 10 points).
    static bool Составить(const QStringList& строки, QByteArray& pdf) {
        QBuffer буфер(&pdf);
        буфер.open(QIODevice::WriteOnly);
        QPdfWriter писатель(&буфер);
        писатель.setResolution(1200);
        писатель.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                           QPageLayout::Point));
        писатель.setTitle(Имя_документа);
        QPainter кисть;
        if (!кисть.begin(&писатель)) return false;
        const QRectF поле = писатель.pageLayout().paintRectPixels(писатель.resolution());
        const bool вышло = Вывести_строки(кисть, &писатель, поле, [&] { return писатель.newPage(); }, строки);
        кисть.end();
        return вышло && !pdf.isEmpty();
    }

    QString папка_;
    Запись_в_файл записать_;
    QString почему_;
};

class Системный_принтер : public Печатающее_устройство {
public:
    Итог_печати Напечатать(const QStringList& строки) override {
        // Without the plugin (or a printer) the page goes into a PDF file, as with no printer.
        if (!печать_) {
            const auto создать = reinterpret_cast<Создать_печать>(Вход_модуля(QStringLiteral("print"), Вход_печати));
            if (создать) печать_.reset(создать());
        }
        const QString имя = печать_ ? печать_->Принтер() : QString();
        if (имя.isEmpty()) return Печать_в_PDF({}, {}).Напечатать(строки);
        const auto вывести = [&](QPainter& кисть, QPaintDevice* устройство, const QRectF& поле,
                                 const std::function<bool()>& новая_страница) {
            return Вывести_строки(кисть, устройство, поле, новая_страница, строки);
        };
        switch (печать_->Напечатать(Имя_документа, вывести)) {
        case Системная_печать::Итог::Напечатано: return {true, {}};
        case Системная_печать::Итог::Не_начать:
            return {false, QStringLiteral("Не удалось начать печать на принтере «%1»").arg(имя), true};
        case Системная_печать::Итог::Не_напечатать: break;
        }
        return {false, QStringLiteral("Не удалось напечатать результаты на принтере «%1»").arg(имя), true};
    }

private:
    std::unique_ptr<Системная_печать> печать_;
};

}  // namespace

// A printer that fails keeps nothing of the run, and the log may have failed too: the page then goes
// to a PDF file, as where no printer is installed.
class Печать_с_запасом : public Печатающее_устройство {
public:
    Печать_с_запасом(std::unique_ptr<Печатающее_устройство> принтер, QString папка)
        : принтер_(std::move(принтер)), папка_(std::move(папка)) {}
    Итог_печати Напечатать(const QStringList& строки) override {
        Итог_печати итог = принтер_->Напечатать(строки);
        if (итог.удалось || !итог.отказал_принтер) return итог;
        return Печать_в_PDF(папка_, {}, итог.сообщение).Напечатать(строки);
    }

private:
    std::unique_ptr<Печатающее_устройство> принтер_;
    QString папка_;
};

std::unique_ptr<Печатающее_устройство> Создать_системный_принтер() {
    return С_запасом_в_PDF(std::make_unique<Системный_принтер>());
}

std::unique_ptr<Печатающее_устройство> С_запасом_в_PDF(std::unique_ptr<Печатающее_устройство> принтер,
                                                        const QString& папка) {
    return std::make_unique<Печать_с_запасом>(std::move(принтер), папка);
}

std::unique_ptr<Печатающее_устройство> Создать_печать_в_PDF(const QString& папка, Запись_в_файл записать) {
    return std::make_unique<Печать_в_PDF>(папка, std::move(записать));
}

}  // namespace формы
