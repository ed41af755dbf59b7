// The printing plugin: the system's default printer through Qt PrintSupport, on A5.
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/plugins/plugin.h"

namespace {

class Печать_Qt : public формы::Системная_печать {
public:
    QString Принтер() override {
        const QPrinterInfo сведения = QPrinterInfo::defaultPrinter();
        return сведения.isNull() ? QString() : сведения.printerName();
    }

    // The default printer is looked up again here, so it may have changed or gone since Принтер()
    // was called. Не_начать means nothing was laid out yet.
    Итог Напечатать(const QString& документ, const Вывод& вывести) override {
        const QPrinterInfo сведения = QPrinterInfo::defaultPrinter();
        if (сведения.isNull()) return Итог::Не_начать;
        QPrinter принтер(сведения, QPrinter::HighResolution);
        // The page size has to be set before the painter begins, or the first page keeps the old
        // one.
        принтер.setPageSize(QPageSize(QPageSize::A5));
        принтер.setDocName(документ);
        QPainter кисть;
        if (!кисть.begin(&принтер)) return Итог::Не_начать;
        const bool вышло = вывести(кисть, &принтер, принтер.pageRect(QPrinter::DevicePixel), [&] { return принтер.newPage(); });
        // Ending the painter finishes the job, so the printer's state is read only afterwards.
        кисть.end();
        return вышло && принтер.printerState() != QPrinter::Error ? Итог::Напечатано : Итог::Не_напечатать;
    }
};

}  // namespace

// The caller owns the returned object.
extern "C" Q_DECL_EXPORT формы::Системная_печать* ortivel_system_printer() { return new Печать_Qt(); }
