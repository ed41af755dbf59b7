// outline_text IN.svg OUT.svg [OUT.png]: the same picture with every <text> turned into the outlines
// of its glyphs (a <path>), so that showing it loads no font; and, when asked, that picture drawn
// at its natural size, which the program shows at that size without drawing the SVG. Knows what
// the program's pictures use: x, y, text-anchor and the font attributes, on the text or inherited
// from its groups.
#include <QDomDocument>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>

namespace {

// An attribute of the element or, failing that, of the nearest group that has it.
QString Унаследованный(const QDomElement& e, const QString& имя, const QString& иначе = {}) {
    for (QDomNode n = e; n.isElement(); n = n.parentNode()) {
        const QDomElement э = n.toElement();
        if (э.hasAttribute(имя)) return э.attribute(имя);
    }
    return иначе;
}

QString Число(double v) {
    QString s = QString::number(v, 'f', 1);
    while (s.contains(u'.') && (s.endsWith(u'0') || s.endsWith(u'.'))) s.chop(1);
    return s == QStringLiteral("-0") ? QStringLiteral("0") : s;
}

QString Путь_svg(const QPainterPath& путь) {
    QString d;
    for (int i = 0; i < путь.elementCount(); ++i) {
        const QPainterPath::Element e = путь.elementAt(i);
        if (e.isMoveTo()) d += QStringLiteral("M%1 %2").arg(Число(e.x), Число(e.y));
        else if (e.isLineTo()) d += QStringLiteral("L%1 %2").arg(Число(e.x), Число(e.y));
        else if (e.isCurveTo()) {
            const auto c1 = путь.elementAt(i + 1), c2 = путь.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                     .arg(Число(e.x), Число(e.y), Число(c1.x), Число(c1.y), Число(c2.x), Число(c2.y));
            i += 2;
        }
    }
    return d;
}

QPainterPath Контур_текста(const QDomElement& текст) {
    const double размер = Унаследованный(текст, QStringLiteral("font-size"), QStringLiteral("16")).toDouble();
    QFont шрифт(Унаследованный(текст, QStringLiteral("font-family"), QStringLiteral("Liberation Sans")));
    // Outlines taken at a large size, free of hinting, and scaled down.
    constexpr int Опорный = 1000;
    шрифт.setPixelSize(Опорный);
    шрифт.setBold(Унаследованный(текст, QStringLiteral("font-weight")) == QLatin1String("bold"));
    шрифт.setItalic(Унаследованный(текст, QStringLiteral("font-style")) == QLatin1String("italic"));
    шрифт.setHintingPreference(QFont::PreferNoHinting);
    const QString строка = текст.text();
    double x = текст.attribute(QStringLiteral("x")).toDouble(), y = текст.attribute(QStringLiteral("y")).toDouble();
    const double ширина = QFontMetricsF(шрифт).horizontalAdvance(строка) * размер / Опорный;
    const QString якорь = Унаследованный(текст, QStringLiteral("text-anchor"), QStringLiteral("start"));
    if (якорь == QLatin1String("middle")) x -= ширина / 2;
    else if (якорь == QLatin1String("end")) x -= ширина;
    QPainterPath путь;
    путь.addText(0, 0, шрифт, строка);
    QTransform т;
    т.translate(x, y);
    т.scale(размер / Опорный, размер / Опорный);
    return т.map(путь);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: outline_text IN.svg OUT.svg [OUT.png]\n");
        return 2;
    }
    QFile вход(QString::fromLocal8Bit(argv[1]));
    QDomDocument документ;
    if (!вход.open(QIODevice::ReadOnly) || !документ.setContent(&вход)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QDomNodeList тексты = документ.elementsByTagName(QStringLiteral("text"));
    std::vector<QDomElement> все;
    for (int i = 0; i < тексты.size(); ++i) все.push_back(тексты.at(i).toElement());
    for (QDomElement& текст : все) {
        QDomElement путь = документ.createElement(QStringLiteral("path"));
        // The text's own look (fill, opacity, stroke) goes with it; what only a text has does not.
        const QDomNamedNodeMap атрибуты = текст.attributes();
        for (int i = 0; i < атрибуты.size(); ++i) {
            const QDomAttr а = атрибуты.item(i).toAttr();
            if (а.name() == QLatin1String("x") || а.name() == QLatin1String("y") || а.name().startsWith(QLatin1String("font-")) ||
                а.name() == QLatin1String("text-anchor"))
                continue;
            путь.setAttribute(а.name(), а.value());
        }
        путь.setAttribute(QStringLiteral("d"), Путь_svg(Контур_текста(текст)));
        текст.parentNode().insertBefore(документ.createComment(QStringLiteral(" ") + текст.text() + QStringLiteral(" ")), текст);
        текст.parentNode().replaceChild(путь, текст);
    }
    // Groups left with only font attributes lose them too.
    const QDomNodeList группы = документ.elementsByTagName(QStringLiteral("g"));
    for (int i = 0; i < группы.size(); ++i) {
        QDomElement г = группы.at(i).toElement();
        for (const char* имя : {"font-family", "font-size", "font-weight", "font-style", "text-anchor"}) г.removeAttribute(QString::fromLatin1(имя));
    }
    QFile выход(QString::fromLocal8Bit(argv[2]));
    if (!выход.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    QTextStream поток(&выход);
    поток << документ.toString(2);
    поток.flush();
    выход.close();
    if (argc == 4) {
        // Drawn as the program draws a picture into its control: on transparent, at natural size.
        QSvgRenderer svg(QString::fromLocal8Bit(argv[2]));
        QImage картинка(svg.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        картинка.fill(Qt::transparent);
        QPainter p(&картинка);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(svg.defaultSize())));
        p.end();
        if (!картинка.save(QString::fromLocal8Bit(argv[3]))) {
            std::fprintf(stderr, "cannot write %s\n", argv[3]);
            return 1;
        }
    }
    return 0;
}
