#include "platform/text_signs.h"

#include "platform/forms.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTextCharFormat>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace формы::знаки {

namespace {

// The stand-in: a character every text font has, laid out in the sign's place.
constexpr char16_t Заместитель = u'+';

// The measures of a font family in one weight, in ems.
struct Меры {
    double ствол;     // the width of a vertical stroke ("l")
    double черта;     // the height of a horizontal bar ("-")
    double прописная; // the cap height
    double ось;       // the height of the maths axis (the middle of "+")
};

Меры Меры_шрифта(const QFont& шрифт) {
    static std::mutex замок;
    static QHash<QString, Меры> известные;
    const QString ключ = шрифт.family() + (шрифт.bold() ? QStringLiteral("/b") : QStringLiteral("/r"));
    std::lock_guard з(замок);
    if (auto it = известные.constFind(ключ); it != известные.constEnd()) return *it;
    // Measured on the glyphs at 100 pixels, so that rounding does not show.
    QFont f(шрифт);
    f.setPixelSize(100);
    f.setUnderline(false);
    auto чернила = [&](const QString& s) {
        QPainterPath п;
        п.addText(0, 0, f, s);
        return п.boundingRect();
    };
    const QRectF l = чернила(QStringLiteral("l")), минус = чернила(QStringLiteral("-")), плюс = чернила(QStringLiteral("+"));
    const double прописная = -чернила(QStringLiteral("H")).top();
    Меры м{l.width() / 100, минус.height() / 100, прописная / 100, -плюс.center().y() / 100};
    // A font without these glyphs: Arial's measures.
    if (!(м.ствол > 0.02 && м.ствол < 0.3)) м.ствол = шрифт.bold() ? 0.137 : 0.088;
    if (!(м.черта > 0.02 && м.черта < 0.3)) м.черта = шрифт.bold() ? 0.1 : 0.073;
    if (!(м.прописная > 0.4 && м.прописная < 1)) м.прописная = 0.716;
    if (!(м.ось > 0.1 && м.ось < 0.6)) м.ось = 0.33;
    известные.insert(ключ, м);
    return м;
}

// The width a sign takes in the line, in ems.
double Ширина_знака(QChar знак) {
    switch (знак.unicode()) {
    case u'∧': case u'∨': return 0.68;
    case u'⇒': return 0.92;
    case u'⇔': return 1.04;
    case u'⊕': return 0.74;
    default: return 0.6;
    }
}

double Эм(const QFont& шрифт, const QPaintDevice* устройство) {
    if (шрифт.pixelSize() > 0) return шрифт.pixelSize();
    const double dpi = устройство ? устройство->logicalDpiY() : 96;
    return шрифт.pointSizeF() * dpi / 72.0;
}

// The outline of one sign whose place starts at x on the baseline y, in a font of `эм` pixels.
// The glyphs of the text are hinted onto the pixels, which makes their strokes look a fifth
// heavier than drawn; the signs are drawn so much heavier, centred on a pixel, on the baseline's
// pixel row, so that they look alike.
QPainterPath Контур(QChar знак, const Меры& м, double эм, double x, double y) {
    const double A = Ширина_знака(знак) * эм;
    const double ствол = std::max(1.1, 1.2 * м.ствол * эм);
    const double черта = std::max(1.0, 1.2 * м.черта * эм);
    x = std::floor(x + A / 2) + 0.5 - A / 2;
    y = std::round(y);
    const double ось = y - м.ось * эм;
    QPainterPathStroker перо;
    перо.setJoinStyle(Qt::MiterJoin);
    перо.setMiterLimit(6);
    перо.setCapStyle(Qt::FlatCap);
    QPainterPath линия, итог;
    итог.setFillRule(Qt::WindingFill);
    switch (знак.unicode()) {
    case u'∧':
    case u'∨': {
        // Two strokes of the stem's width meeting in a narrow point, from the baseline to nine
        // tenths of the cap height; the open ends are cut level.
        const double h = 0.9 * м.прописная * эм, w = 0.58 * эм;
        const double s = std::max(1.1, м.ствол * эм * 1.1);
        const double xл = x + (A - w) / 2, xп = xл + w, xc = (xл + xп) / 2;
        const double t = s * std::hypot(w / 2, h) / h;  // a stroke's width measured level
        const double a = t * 0.3;                       // half the width of the point
        const double внутри_h = std::max(0.0, h - h * (t - a) / (w / 2 - a));  // the inner corner's height above the open ends
        const bool вверх = знак == u'∧';
        const double основание = вверх ? y : y - h, вершина = вверх ? y - h : y;
        const double угол = вверх ? y - внутри_h : y - h + внутри_h;
        итог.moveTo(xл, основание);
        итог.lineTo(xc - a, вершина);
        итог.lineTo(xc + a, вершина);
        итог.lineTo(xп, основание);
        итог.lineTo(xп - t, основание);
        итог.lineTo(xc, угол);
        итог.lineTo(xл + t, основание);
        итог.closeSubpath();
        return итог;
    }
    case u'⇒':
    case u'⇔': {
        // Two bars a gap apart, as in "=", closed by one or two arrowheads.
        const bool двойная = знак == u'⇔';
        const double поле = 0.07 * эм, g = 0.125 * эм + черта / 2, крыло = 0.27 * эм;
        const double x0 = x + поле, x1 = x + A - поле;
        перо.setWidth(черта);
        const double от = двойная ? x0 + крыло * 0.9 : x0, до = x1 - крыло * 0.9;
        линия.moveTo(от, ось - g);
        линия.lineTo(до, ось - g);
        линия.moveTo(от, ось + g);
        линия.lineTo(до, ось + g);
        итог = перо.createStroke(линия);
        QPainterPath головы;
        auto голова = [&](double кончик, double назад) {
            головы.moveTo(кончик + назад * крыло, ось - крыло);
            головы.lineTo(кончик, ось);
            головы.lineTo(кончик + назад * крыло, ось + крыло);
        };
        голова(x1 - ствол * 0.35, -1);
        if (двойная) голова(x0 + ствол * 0.35, 1);
        перо.setWidth(черта * 1.15);
        return итог.united(перо.createStroke(головы));
    }
    case u'⊕': {
        const double r = 0.31 * эм, cx = x + A / 2;
        перо.setWidth(черта);
        линия.addEllipse(QPointF(cx, ось), r, r);
        линия.moveTo(cx - r, ось);
        линия.lineTo(cx + r, ось);
        линия.moveTo(cx, ось - r);
        линия.lineTo(cx, ось + r);
        return перо.createStroke(линия);
    }
    default: return {};
    }
}

}  // namespace

bool Рисуется(QChar знак) {
    switch (знак.unicode()) {
    case u'∧': case u'∨': case u'⇒': case u'⇔': case u'⊕': return true;
    default: return false;
    }
}

void Заместить(QString& текст, int от, int до, const QTextCharFormat& формат, const QFont& шрифт,
               const QPaintDevice* устройство, QList<QTextLayout::FormatRange>& форматы, std::vector<Знак>& знаки) {
    int начало = от;
    auto добавить = [&](int a, int b, const QTextCharFormat& ф) {
        if (b > a) форматы.append({a, b - a, ф});
    };
    for (int i = от; i < до; ++i) {
        if (!Рисуется(текст[i])) continue;
        добавить(начало, i, формат);
        QFont свой(шрифт);
        if (формат.hasProperty(QTextFormat::FontWeight)) свой.setWeight(QFont::Weight(формат.fontWeight()));
        знаки.push_back({i, текст[i], свой});
        // The stand-in, widened to the sign's width and not painted; an underline stays.
        const double эм = Эм(свой, устройство);
        const double ширина = QFontMetricsF(свой, const_cast<QPaintDevice*>(устройство)).horizontalAdvance(QChar(Заместитель));
        QTextCharFormat ф(формат);
        ф.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        ф.setFontLetterSpacing(Ширина_знака(текст[i]) * эм - ширина);
        ф.setForeground(Qt::transparent);
        if (формат.fontUnderline()) ф.setUnderlineColor(формат.foreground().color());
        текст[i] = QChar(Заместитель);
        добавить(i, i + 1, ф);
        начало = i + 1;
    }
    добавить(начало, до, формат);
}

QPainterPath Контуры(const QTextLayout& раскладка, const std::vector<Знак>& знаки, const QPaintDevice* устройство) {
    QPainterPath итог;
    итог.setFillRule(Qt::WindingFill);
    for (const Знак& з : знаки) {
        const QTextLine линия = раскладка.lineForTextPosition(з.место);
        if (!линия.isValid()) continue;
        const double x = линия.cursorToX(з.место) + раскладка.position().x();
        const double y = линия.y() + линия.ascent() + раскладка.position().y();
        итог.addPath(Контур(з.знак, Меры_шрифта(з.шрифт), Эм(з.шрифт, устройство), x, y));
    }
    return итог;
}

}  // namespace формы::знаки

namespace формы {

void Нарисовать_текст(QPainter& p, const QRectF& где, int выравнивание, const QString& текст, const QFont& шрифт) {
    if (текст.isEmpty()) return;
    QPaintDevice* устройство = p.device();
    if (!std::any_of(текст.begin(), текст.end(), знаки::Рисуется)) {
        p.setFont(шрифт);
        p.drawText(где, выравнивание | Qt::TextDontClip, текст);
        return;
    }
    const QFontMetricsF метрики(шрифт, устройство);
    const QStringList строки = текст.split(u'\n');
    QTextCharFormat формат;
    формат.setForeground(p.pen().color());
    double y = где.top();
    const double высота = строки.size() * метрики.lineSpacing() - метрики.leading();
    if (выравнивание & Qt::AlignVCenter) y = где.center().y() - высота / 2;
    else if (выравнивание & Qt::AlignBottom) y = где.bottom() - высота;
    for (const QString& исходная : строки) {
        QString строка = исходная;
        QList<QTextLayout::FormatRange> форматы;
        std::vector<знаки::Знак> свои;
        знаки::Заместить(строка, 0, int(строка.size()), формат, шрифт, устройство, форматы, свои);
        QTextLayout раскладка(строка, шрифт, устройство);
        раскладка.setFormats(форматы);
        раскладка.beginLayout();
        QTextLine линия = раскладка.createLine();
        линия.setLineWidth(1e9);
        раскладка.endLayout();
        const double w = линия.naturalTextWidth();
        double x = где.left();
        if (выравнивание & Qt::AlignHCenter) x = где.center().x() - w / 2;
        else if (выравнивание & Qt::AlignRight) x = где.right() - w;
        линия.setPosition(QPointF(0, 0));
        раскладка.setPosition(QPointF(x, y));
        раскладка.draw(&p, QPointF());
        if (!свои.empty()) {
            QPainterPath контуры = знаки::Контуры(раскладка, свои, устройство);
            контуры.setFillRule(Qt::WindingFill);
            p.fillPath(контуры, p.pen().color());
        }
        y += метрики.lineSpacing();
    }
}

}  // namespace формы
