// Artwork of picture controls: SVG and PNG files from the resources, and pictures drawn by code.
#include "platform/forms.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QXmlStreamReader>
#include <cmath>
#include <QPainter>
#include <QSvgRenderer>

namespace формы {

namespace {

// A raster file read by the decoder its name's ending names. Left to guess, Qt asks every image
// plugin whether it reads the file, loading them all (and the JPEG library) on the first picture,
// which on the title falls before its first frame.
QImage Прочитать_растр(const QString& путь) {
    const QByteArray вид = путь.section(u'.', -1).toLower().toLatin1();
    QImageReader чтец(путь, вид);
    чтец.setAutoDetectImageFormat(false);
    QImage растр = чтец.read();
    if (растр.isNull()) растр.load(путь);  // a file whose ending names no format it is in
    return растр;
}

// An SVG file is parsed when it is drawn and let go after: its control keeps the drawing, at its
// shown size, and parses it again only for another size. Where the picture was drawn at its
// natural size when the assets were made (the PNG beside it), that is what is shown at that size.
class Файловая_картинка : public Изображение {
public:
    explicit Файловая_картинка(const QString& путь) : путь_(путь) {
        if (Векторная()) {
            // The size from the root element alone: the drawing is not parsed before it is drawn.
            QFile файл(путь_);
            if (файл.open(QIODevice::ReadOnly)) {
                QXmlStreamReader xml(&файл);
                while (!xml.atEnd() && !xml.isStartElement()) xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("svg")) {
                    w_ = xml.attributes().value(QLatin1String("width")).toDouble() * Твипов_в_пикселе;
                    h_ = xml.attributes().value(QLatin1String("height")).toDouble() * Твипов_в_пикселе;
                }
            }
            if (!(w_ > 0 && h_ > 0)) {
                QSvgRenderer svg(путь_);
                if (svg.isValid()) {
                    w_ = svg.defaultSize().width() * Твипов_в_пикселе;
                    h_ = svg.defaultSize().height() * Твипов_в_пикселе;
                }
            }
            готовая_ = путь_.chopped(4) + QStringLiteral(".png");
            if (!QFile::exists(готовая_)) готовая_.clear();
        } else if (картинка_ = Прочитать_растр(путь); !картинка_.isNull()) {
            w_ = картинка_.width() * Твипов_в_пикселе;
            h_ = картинка_.height() * Твипов_в_пикселе;
        }
    }
    double Ширина() const override { return w_; }
    double Высота() const override { return h_; }
    bool Хранить_растр() const override { return true; }
    // It reads only its own file.
    bool Рисуется_в_потоке() const override { return true; }
    QImage Готовый_растр(QSize размер) const override {
        if (готовая_.isEmpty() || размер != QSize(int(std::lround(w_ / Твипов_в_пикселе)), int(std::lround(h_ / Твипов_в_пикселе))))
            return {};
        QImage готовая = Прочитать_растр(готовая_);
        if (готовая.size() != размер) return {};
        return готовая;
    }
    void Нарисовать(QPainter& p, const QRectF& куда) const override {
        if (Векторная() && w_ > 0) {
            const QImage готовая = В_натуральную_величину(p, куда) ? Прочитать_растр(готовая_) : QImage();
            if (!готовая.isNull()) {
                p.drawImage(куда.topLeft(), готовая);
            } else {
                QSvgRenderer svg(путь_);
                svg.render(&p, куда);
            }
        } else if (!картинка_.isNull()) {
            p.drawImage(куда, картинка_);
        } else {
            // A missing picture is drawn as a plain frame instead of failing.
            p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
            p.drawRect(куда.adjusted(0, 0, -1, -1));
        }
    }

private:
    bool Векторная() const { return путь_.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive); }
    // Drawn at its natural size onto whole pixels of a device of 96 dpi: as the PNG was made.
    bool В_натуральную_величину(QPainter& p, const QRectF& куда) const {
        if (готовая_.isEmpty() || p.device()->devicePixelRatioF() != 1) return false;
        if (p.worldTransform().type() > QTransform::TxTranslate) return false;
        const QPointF где = p.worldTransform().map(куда.topLeft());
        return куда.width() == w_ / Твипов_в_пикселе && куда.height() == h_ / Твипов_в_пикселе &&
               где.x() == std::round(где.x()) && где.y() == std::round(где.y());
    }

    QString путь_;
    QString готовая_;  // the picture drawn at its natural size, when there is one
    QImage картинка_;
    double w_ = 0, h_ = 0;
};

class Рисунок_кодом : public Изображение {
public:
    Рисунок_кодом(double w, double h, std::function<void(QPainter&, const QRectF&)> f)
        : w_(w), h_(h), f_(std::move(f)) {}
    double Ширина() const override { return w_; }
    double Высота() const override { return h_; }
    void Нарисовать(QPainter& p, const QRectF& куда) const override {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        f_(p, куда);
        p.restore();
    }

private:
    double w_, h_;
    std::function<void(QPainter&, const QRectF&)> f_;
};

}  // namespace

std::shared_ptr<Изображение> Картинка_из_файла(const QString& путь) {
    return std::make_shared<Файловая_картинка>(путь);
}

std::shared_ptr<Изображение> Нарисованная(double ширина, double высота,
                                         std::function<void(QPainter&, const QRectF&)> рисунок) {
    return std::make_shared<Рисунок_кодом>(ширина, высота, std::move(рисунок));
}

std::shared_ptr<Изображение> Рисунок_в_твипах(double ширина, double высота, std::function<void(QPainter&)> рисунок) {
    return Нарисованная(ширина, высота, [ширина, высота, рисунок](QPainter& p, const QRectF& куда) {
        p.translate(куда.topLeft());
        p.scale(куда.width() / ширина, куда.height() / высота);
        рисунок(p);
    });
}

}  // namespace формы
