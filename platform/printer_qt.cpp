// Printing the results on A5 paper through Qt PrintSupport. A line wider than the page wraps
// onto the next line, and the text runs on to further pages when one is full. Where no printer
// is installed, the page goes into a PDF file in the documents folder instead.
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTextLayout>
#include <QTextOption>

#include "platform/services.h"

namespace формы {

namespace {

// Lays the lines out on the pages of an open painter. Returns false when a new page cannot be started.
bool Вывести_строки(QPainter& кисть, QPrinter& принтер, const QStringList& строки) {
    const QFont шрифт(QStringLiteral("Liberation Sans"), 10);
    const QRectF поле = принтер.pageRect(QPrinter::DevicePixel);
    const qreal ширина = поле.width();
    const qreal высота = поле.height();

    QTextOption настройка;
    настройка.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    кисть.setFont(шрифт);
    qreal y = 0;
    for (const QString& строка : строки) {
        QTextLayout раскладка(строка, шрифт, &принтер);
        раскладка.setTextOption(настройка);
        раскладка.beginLayout();
        for (QTextLine линия = раскладка.createLine(); линия.isValid(); линия = раскладка.createLine())
            линия.setLineWidth(ширина);
        раскладка.endLayout();

        for (int i = 0; i < раскладка.lineCount(); ++i) {
            QTextLine линия = раскладка.lineAt(i);
            if (y > 0 && y + линия.height() > высота) {
                if (!принтер.newPage()) return false;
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

class Системный_принтер : public Печатающее_устройство {
public:
    Итог_печати Напечатать(const QStringList& строки) override {
        const QPrinterInfo сведения = QPrinterInfo::defaultPrinter();
        if (сведения.isNull()) return В_файл(строки);

        QPrinter принтер(сведения, QPrinter::HighResolution);
        принтер.setPageSize(QPageSize(QPageSize::A5));
        принтер.setDocName(QStringLiteral("Ортивел: результаты"));
        const QString имя = сведения.printerName();
        QPainter кисть;
        if (!кисть.begin(&принтер))
            return {false, QStringLiteral("Не удалось начать печать на принтере «%1».").arg(имя)};
        const bool вышло = Вывести_строки(кисть, принтер, строки);
        кисть.end();
        if (!вышло || принтер.printerState() == QPrinter::Error)
            return {false, QStringLiteral("Не удалось напечатать результаты на принтере «%1».").arg(имя)};
        return {true, {}};
    }

private:
    Итог_печати В_файл(const QStringList& строки) {
        QString путь_папки = qEnvironmentVariable("ORTIVEL_PDF_DIR");
        if (путь_папки.isEmpty()) путь_папки = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (путь_папки.isEmpty()) путь_папки = QDir::homePath() + QStringLiteral("/Documents");
        const QString показ_папки = QDir::toNativeSeparators(путь_папки);
        if (!QDir().mkpath(путь_папки))
            return {false, QStringLiteral("Принтер не найден, а сохранить результаты в папку «%1» не удалось.")
                               .arg(показ_папки)};

        const QDateTime момент = Службы().часы ? Службы().часы->Сейчас() : QDateTime::currentDateTime();
        const QString путь = Свободное_имя(
            QDir(путь_папки),
            QStringLiteral("Ортивел результаты ") + момент.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")));
        const QString показ = QDir::toNativeSeparators(путь);
        const auto неудача = [&] {
            return Итог_печати{false, QStringLiteral("Принтер не найден, а сохранить результаты в файл «%1» не удалось.")
                                          .arg(показ)};
        };

        QPrinter принтер(QPrinter::HighResolution);
        принтер.setOutputFormat(QPrinter::PdfFormat);
        принтер.setOutputFileName(путь);
        принтер.setPageSize(QPageSize(QPageSize::A5));
        принтер.setDocName(QStringLiteral("Ортивел: результаты"));
        QPainter кисть;
        if (!кисть.begin(&принтер)) return неудача();
        const bool вышло = Вывести_строки(кисть, принтер, строки);
        кисть.end();
        if (!вышло || QFileInfo(путь).size() == 0) return неудача();
        return {true, QStringLiteral("Принтер не найден. Результаты сохранены в файл «%1».").arg(показ)};
    }
};

}  // namespace

std::unique_ptr<Печатающее_устройство> Создать_системный_принтер() { return std::make_unique<Системный_принтер>(); }

}  // namespace формы
