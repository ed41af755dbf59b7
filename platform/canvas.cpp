// The canvas on QPainter: geometry through the painter's transform from twips to the device,
// text set with the transform undone, at the font's pixel size on the device.
#include "platform/canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace формы {

namespace {

// Shapes go to the painter in twips and its current transform scales them, pen widths included.
// The painter is borrowed: it must outlive the canvas and already carry the transform.
class Холст_Qt : public Холст {
public:
    explicit Холст_Qt(QPainter& p) : p_(p) {}

    void Линия(Точка от, Точка до, uint32_t цвет, double толщина) override {
        p_.setPen(Перо(цвет, толщина));
        p_.drawLine(QPointF(от.x, от.y), QPointF(до.x, до.y));
    }
    void Прямоугольник(double x, double y, double w, double h, std::optional<uint32_t> рамка,
                       std::optional<uint32_t> заливка, double толщина, double скругление) override {
        // Sets both pen and brush for this shape, since the painter keeps those of the shape drawn
        // before.
        Кисти(рамка, заливка, толщина);
        if (скругление > 0) p_.drawRoundedRect(QRectF(x, y, w, h), скругление, скругление);
        else p_.drawRect(QRectF(x, y, w, h));
    }
    void Эллипс(Точка центр, double rx, double ry, std::optional<uint32_t> рамка, std::optional<uint32_t> заливка,
                double толщина) override {
        Кисти(рамка, заливка, толщина);
        p_.drawEllipse(QPointF(центр.x, центр.y), rx, ry);
    }
    void Многоугольник(const std::vector<Точка>& точки, std::optional<uint32_t> рамка,
                       std::optional<uint32_t> заливка, double толщина) override {
        QPolygonF многоугольник;
        for (const Точка& т : точки) многоугольник << QPointF(т.x, т.y);
        Кисти(рамка, заливка, толщина);
        p_.drawPolygon(многоугольник);
    }
    void Штриховка(double x, double y, double w, double h, uint32_t цвет) override {
        // The hatch pattern is a device pattern: draw it with the transform undone.
        const QRectF куда = p_.transform().mapRect(QRectF(x, y, w, h));
        p_.save();
        p_.resetTransform();
        p_.setPen(Qt::NoPen);
        p_.setBrush(QBrush(В_цвет(цвет), Qt::BDiagPattern));
        p_.drawRect(куда);
        p_.restore();
    }
    void Текст(double x, double y, double w, double h, const QString& текст, const Шрифт& шрифт, uint32_t цвет,
               Выравнивание выравнивание, bool по_центру_вертикально) override {
        const QRectF куда = p_.transform().mapRect(QRectF(x, y, w, h));
        // Also has to come before the reset, because the size is worked out from the painter's
        // transform.
        const QFont на_устройстве = Шрифт_на_устройстве(шрифт);
        p_.save();
        p_.resetTransform();
        p_.setPen(В_цвет(цвет));
        int флаги = по_центру_вертикально ? Qt::AlignVCenter : Qt::AlignTop;
        флаги |= выравнивание == Выравнивание::По_центру ? Qt::AlignHCenter
                 : выравнивание == Выравнивание::Справа  ? Qt::AlignRight
                                                          : Qt::AlignLeft;
        Нарисовать_текст(p_, куда, флаги, текст, на_устройстве);
        p_.restore();
    }
    double Ширина_текста(const QString& текст, const Шрифт& шрифт) const override {
        // Measured at the natural size whatever the painter's scale, so a layout built on it stays
        // the same when the picture is shown larger: 40 pixels give 600 twips.
        return QFontMetricsF(В_шрифт(шрифт)).horizontalAdvance(текст) * Твипов_в_пикселе;
    }

private:
    // Device pixels per twip along x.
    double Масштаб() const { return std::hypot(p_.transform().m11(), p_.transform().m12()); }
    QFont Шрифт_на_устройстве(const Шрифт& шрифт) const {
        QFont f = В_шрифт(шрифт);
        // A 12 pt font is 16 pixels at the natural size. Shown twice as large, the scale is 2/15
        // pixel per twip, times 15 gives 2, and the font is set at 32 pixels. Qt takes no pixel
        // size below 1, hence the lower bound.
        f.setPixelSize(std::max(1, int(std::lround(шрифт.Size * 96.0 / 72.0 * Масштаб() * Твипов_в_пикселе))));
        return f;
    }
    // Flat caps end a line exactly at its end points, and mitred joins keep the corners of
    // outlines sharp.
    QPen Перо(uint32_t цвет, double толщина) const {
        QPen перо(В_цвет(цвет), толщина);
        перо.setCapStyle(Qt::FlatCap);
        перо.setJoinStyle(Qt::MiterJoin);
        return перо;
    }
    void Кисти(std::optional<uint32_t> рамка, std::optional<uint32_t> заливка, double толщина) {
        p_.setPen(рамка ? Перо(*рамка, толщина) : QPen(Qt::NoPen));
        p_.setBrush(заливка ? QBrush(В_цвет(*заливка)) : QBrush(Qt::NoBrush));
    }

    QPainter& p_;
};

// A picture drawn by code on the canvas; it keeps its drawing, so that it can be drawn again on
// another canvas.
class Рисунок_холста : public Изображение {
public:
    // The function is kept and run at every drawing, so whatever it captures must stay valid as
    // long as the picture does.
    Рисунок_холста(double ширина, double высота, std::function<void(Холст&)> рисунок)
        : ширина_(ширина), высота_(высота), рисунок_(std::move(рисунок)) {}
    double Ширина() const override { return ширина_; }
    double Высота() const override { return высота_; }
    // Moves the origin to the corner of the rectangle, then scales twips to its size: 3000 by 1500
    // twips into 200 by 100 pixels gives 1/15 both ways. Other proportions stretch the axes
    // separately. The natural width and height must not be zero, as they are divisors.
    void Нарисовать(QPainter& p, const QRectF& куда) const override {
        p.save();
        p.translate(куда.topLeft());
        p.scale(куда.width() / ширина_, куда.height() / высота_);
        p.setRenderHint(QPainter::Antialiasing);
        Холст_Qt холст(p);
        рисунок_(холст);
        // Undoes the transform and the hint, and also the pens and brushes the drawing has set.
        p.restore();
    }
    // Nothing is scaled here: the canvas receives the coordinates exactly as the drawing gives
    // them.
    void На_холсте(Холст& холст) const { рисунок_(холст); }

private:
    double ширина_, высота_;
    std::function<void(Холст&)> рисунок_;
};

}  // namespace

std::shared_ptr<Изображение> Рисунок_на_холсте(double ширина, double высота, std::function<void(Холст&)> рисунок) {
    return std::make_shared<Рисунок_холста>(ширина, высота, std::move(рисунок));
}

bool Нарисовать_снова(const Изображение& рисунок, Холст& холст) {
    // The class is local to this file, so pictures made by Рисунок_на_холсте are the ones
    // recognised.
    const auto* свой = dynamic_cast<const Рисунок_холста*>(&рисунок);
    if (!свой) return false;
    свой->На_холсте(холст);
    return true;
}

}  // namespace формы
