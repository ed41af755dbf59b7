// Artwork of picture controls: SVG and PNG files from the resources, and pictures drawn by code.
#include "platform/forms.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace формы {

namespace {

// An SVG file is parsed when it is drawn and let go after: its control keeps the drawing, at its
// shown size, and parses it again only for another size.
class Файловая_картинка : public Изображение {
public:
    explicit Файловая_картинка(const QString& путь) : путь_(путь) {
        if (Векторная()) {
            QSvgRenderer svg(путь_);
            if (svg.isValid()) {
                const QSizeF s = svg.defaultSize();
                w_ = s.width() * Твипов_в_пикселе;
                h_ = s.height() * Твипов_в_пикселе;
            }
        } else if (картинка_.load(путь)) {
            w_ = картинка_.width() * Твипов_в_пикселе;
            h_ = картинка_.height() * Твипов_в_пикселе;
        }
    }
    double Ширина() const override { return w_; }
    double Высота() const override { return h_; }
    bool Хранить_растр() const override { return true; }
    void Нарисовать(QPainter& p, const QRectF& куда) const override {
        if (Векторная() && w_ > 0) {
            QSvgRenderer svg(путь_);
            svg.render(&p, куда);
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

    QString путь_;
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
