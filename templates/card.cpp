// Text cards: the statements, explanations and tables drawn as pictures of a stored size.
//
// The text is laid out with QTextLayout against a 96-dpi reference device, so a point is always
// 96/72 pixel whatever the screen or printer, and the measured layout is exactly what is drawn.
// The font starts at the preferred size and goes down in half points until everything fits the
// card; a layout is kept per target size, so repainting only draws.
#include "templates/card.h"
#include "templates/card_detail.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>

namespace шаблоны {

// ---------------------------------------------------------------------------------------------
// Markup

std::vector<Строка_текста> Разобрать_разметку(const QString& текст) {
    // There is one line from the start, so строки.back() is valid at once and an empty text gives
    // one empty line, not none.
    std::vector<Строка_текста> строки(1);
    bool жирный = false, подчёркнутый = false;
    int сдвиг = 0;
    QString набор;
    // Closes the run collected so far under the style still in force, so it has to be called
    // before a flag changes. A run of the same style as the last one is joined to it: "a****b"
    // ends as the single run "ab".
    auto сбросить = [&] {
        if (набор.isEmpty()) return;
        Строка_текста& строка = строки.back();
        if (!строка.empty() && строка.back().жирный == жирный && строка.back().подчёркнутый == подчёркнутый &&
            строка.back().сдвиг == сдвиг)
            строка.back().текст += набор;
        else
            строка.push_back({набор, жирный, подчёркнутый, сдвиг});
        набор.clear();
    };
    // Where the current line ends, to look for the closing brace of an index.
    auto конец_строки = [&](qsizetype от) {
        qsizetype i = от;
        while (i < текст.size() && текст[i] != u'\n' && текст[i] != u'\r') ++i;
        return i;
    };
    const qsizetype n = текст.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = текст[i];
        const QChar следующий = i + 1 < n ? текст[i + 1] : QChar();
        if (c == u'\r' || c == u'\n') {
            сбросить();
            сдвиг = 0;  // an index never runs past its line
            // "\r\n" counts as one break; without the skip it would leave an extra empty line.
            if (c == u'\r' && следующий == u'\n') ++i;
            строки.emplace_back();
        } else if (c == u'*' && следующий == u'*') {
            сбросить();
            жирный = !жирный;
            ++i;
        } else if (c == u'_' && следующий == u'_') {
            сбросить();
            подчёркнутый = !подчёркнутый;
            ++i;
        } else if ((c == u'^' || c == u'_') && следующий == u'{' && сдвиг == 0 &&
                   текст.indexOf(u'}', i + 2) >= 0 && текст.indexOf(u'}', i + 2) < конец_строки(i + 2)) {
            // An index opens only outside another index, so in "a^{b^{c}}" the inner "^{" stays as
            // text, the first brace closes the index and the second is printed.
            сбросить();
            сдвиг = c == u'^' ? 1 : -1;
            ++i;
        } else if (c == u'}' && сдвиг != 0) {
            сбросить();
            сдвиг = 0;
        } else {
            набор += c;
        }
    }
    // The last run has no marker after it to close it.
    сбросить();
    return строки;
}

namespace {

// ---------------------------------------------------------------------------------------------
// Layout

// A point is 96/72 pixel on this device; fonts laid out against it keep that size when drawn.
const QPaintDevice* Устройство_96() {
    // Built once, on first use, and kept for the life of the program, so the layouts may go on
    // referring to it.
    static const QImage устройство = [] {
        QImage i(1, 1, QImage::Format_ARGB32_Premultiplied);
        i.setDotsPerMeterX(3780);  // 96 dpi
        i.setDotsPerMeterY(3780);
        return i;
    }();
    return &устройство;
}

constexpr double Наименьший_кегль = 7;
// This padding and the radius below are in pixels of the natural size; both are multiplied by the
// scale when used.
constexpr double Отступ_пикселей = 6;
constexpr double Наибольший_радиус = 14;

QFont Шрифт_карточки(double пункты, bool жирный) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(пункты);
    f.setBold(жирный);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Owns its layout, which cannot be copied, so paragraphs are only moved. `место` is relative to
// the content's origin; the painter adds the card's position.
struct Абзац {
    std::unique_ptr<QTextLayout> раскладка;
    QPointF место;
};

// Everything a card draws, in pixels of the target, relative to the top left of its inner rect.
struct Раскладка {
    double кегль = 0;      // points, before scaling
    double масштаб = 1;    // target pixels per natural pixel
    double отступ = 0;
    QSizeF внутри;         // the inner rect
    double высота = 0;     // of the laid-out content
    bool помещается = true;
    std::vector<Абзац> абзацы;
    std::vector<QRectF> линии;   // the table's grid, filled
    std::vector<QRectF> клетки;  // inside the grid lines
};

struct Содержимое {
    std::vector<Строка_текста> выше;
    // Rows may differ in length; a missing cell is laid out as an empty one.
    std::vector<std::vector<std::vector<Строка_текста>>> таблица;  // rows of cells of lines
    std::vector<Строка_текста> ниже;
};

struct Итог_текста {
    double высота = 0;
    double ширина = 0;  // the widest line
    bool шире = false;  // a line wider than the width given
};

// A line without runs counts as empty too, while a line of spaces does not and takes its full
// height.
bool Пустая(const Строка_текста& строка) {
    return std::all_of(строка.begin(), строка.end(), [](const Кусок_текста& к) { return к.текст.isEmpty(); });
}

// Lays out lines of markup one under another from `начало`, each line wrapped to `ширина`.
// With `куда` == nullptr it only measures.
Итог_текста Разложить_строки(const std::vector<Строка_текста>& строки, const QFont& шрифт, double ширина,
                              Qt::Alignment выравнивание, QTextOption::WrapMode перенос, QPointF начало,
                              std::vector<Абзац>* куда) {
    Итог_текста итог;
    const QPaintDevice* устройство = Устройство_96();
    const QFontMetricsF метрики(шрифт, const_cast<QPaintDevice*>(устройство));
    // Qt draws an index at two thirds of the size, raised by half its height or lowered by a
    // sixth; where that leaves the line, the line gets the room.
    QFont малый(шрифт, устройство);
    // Integer arithmetic: 10 points give 6. The lower bound of 1 is needed because a font cannot
    // be set to size 0.
    малый.setPointSize(std::max(1, малый.pointSize() * 2 / 3));
    const QFontMetricsF метрики_индекса(малый, const_cast<QPaintDevice*>(устройство));
    const double высота_индекса = метрики_индекса.ascent() + метрики_индекса.descent();
    // How far an index reaches above the line's baseline, and next how far below it. With ascent 8
    // and descent 2 the height is 10, so it reaches 13 up and about 3.67 down.
    const double верх_индекса = высота_индекса / 2 + метрики_индекса.ascent();
    const double низ_индекса = высота_индекса / 6 + метрики_индекса.descent();

    QTextOption опция(выравнивание);
    опция.setWrapMode(перенос);
    double y = 0;
    for (const Строка_текста& строка : строки) {
        if (Пустая(строка)) {
            y += метрики.lineSpacing() / 2;
            continue;
        }
        QString текст;
        QList<QTextLayout::FormatRange> форматы;
        std::vector<std::pair<qsizetype, qsizetype>> верхние, нижние;
        for (const Кусок_текста& кусок : строка) {
            QTextLayout::FormatRange ф;
            // Taken before the run is appended, so it is the run's offset in the joined text.
            ф.start = int(текст.size());
            ф.length = int(кусок.текст.size());
            // Weight is set only for marked runs; the others keep the weight of `шрифт`, which is
            // how a table's heading row stays bold without markup.
            if (кусок.жирный) ф.format.setFontWeight(QFont::Bold);
            if (кусок.подчёркнутый) ф.format.setFontUnderline(true);
            if (кусок.сдвиг > 0) {
                ф.format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
                верхние.emplace_back(ф.start, ф.start + ф.length);
            } else if (кусок.сдвиг < 0) {
                ф.format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
                нижние.emplace_back(ф.start, ф.start + ф.length);
            }
            текст += кусок.текст;
            форматы.append(ф);
        }
        auto раскладка = std::make_unique<QTextLayout>(текст, шрифт, устройство);
        раскладка->setTextOption(опция);
        // The formats must be in place before lines are created, since bold and index runs change
        // the widths at which lines break.
        раскладка->setFormats(форматы);
        раскладка->beginLayout();
        double высота = 0;
        for (;;) {
            QTextLine линия = раскладка->createLine();
            if (!линия.isValid()) break;
            линия.setLeadingIncluded(true);
            // Setting the width is what breaks the line: its text range, ascent and height may be
            // read only after this.
            линия.setLineWidth(ширина);
            const qsizetype от = линия.textStart(), до = от + линия.textLength();
            auto задевает = [&](const std::vector<std::pair<qsizetype, qsizetype>>& куски) {
                return std::any_of(куски.begin(), куски.end(), [&](const auto& к) { return к.first < до && к.second > от; });
            };
            // Only the part that sticks out is added: an index reaching 13 up in a line of ascent
            // 11 costs 2 pixels, and one that stays within the ascent costs nothing.
            const double сверху = задевает(верхние) ? std::max(0.0, верх_индекса - линия.ascent()) : 0;
            const double снизу = задевает(нижние) ? std::max(0.0, низ_индекса - линия.descent()) : 0;
            линия.setPosition(QPointF(0, высота + сверху));
            высота += сверху + линия.height() + снизу;
            итог.ширина = std::max(итог.ширина, линия.naturalTextWidth());
            // Happens when a word is longer than the width or wrapping is off. The small tolerance
            // keeps rounding from rejecting a line that just fits.
            if (линия.naturalTextWidth() > ширина + 0.01) итог.шире = true;
        }
        раскладка->endLayout();
        // `y` is still the top of this paragraph, so it is advanced only afterwards. When only
        // measuring, the layout is dropped here.
        if (куда) куда->push_back({std::move(раскладка), начало + QPointF(0, y)});
        y += высота;
    }
    итог.высота = y;
    return итог;
}

Qt::Alignment В_выравнивание(формы::Выравнивание в) {
    switch (в) {
    case формы::Выравнивание::По_центру: return Qt::AlignHCenter;
    case формы::Выравнивание::Справа: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

// The whole card at one point size.
Раскладка Разложить_при(const Содержимое& с, const Оформление_карточки& о, QSizeF внутри, double масштаб,
                        double кегль, QTextOption::WrapMode перенос) {
    Раскладка р;
    р.кегль = кегль;
    р.масштаб = масштаб;
    р.внутри = внутри;
    const double пункты = кегль * масштаб;
    // `помещается` keeps its default of true, so Подобрать takes this textless layout at once and
    // tries no smaller sizes.
    if (пункты < 1.5) return р;  // too small to be read: the card alone
    const QFont шрифт = Шрифт_карточки(пункты, false);
    const QFontMetricsF метрики(шрифт, const_cast<QPaintDevice*>(Устройство_96()));
    const Qt::Alignment выравнивание = В_выравнивание(о.выравнивание);
    const double W = внутри.width();
    bool шире = false;

    auto итог = Разложить_строки(с.выше, шрифт, W, выравнивание, перенос, {0, 0}, &р.абзацы);
    double y = итог.высота;
    шире |= итог.шире;

    if (!с.таблица.empty()) {
        const double промежуток = метрики.lineSpacing() * 0.4;
        if (!с.выше.empty()) y += промежуток;
        const QFont жирный = Шрифт_карточки(пункты, true);
        // Pixels per em: 12 points at scale 1 give 16, hence a cell padding of 8 across and 3
        // down. Rounding up keeps the grid on whole pixels.
        const double em = пункты * 96.0 / 72.0;
        const double поле_x = std::ceil(em * 0.5), поле_y = std::ceil(em * 0.15);
        // At least one whole pixel, so the grid does not vanish on a reduced picture: scale 0.4
        // still gives 1, scale 1.5 gives 2.
        const double толщина = std::max(1.0, std::round(масштаб));
        std::size_t столбцов = 0;
        for (const auto& ряд : с.таблица) столбцов = std::max(столбцов, ряд.size());
        const std::size_t рядов = с.таблица.size();
        std::vector<double> ширины(столбцов, 0), высоты(рядов, 0);
        static const std::vector<Строка_текста> пусто;
        auto клетка = [&](std::size_t r, std::size_t c) -> const std::vector<Строка_текста>& {
            return c < с.таблица[r].size() ? с.таблица[r][c] : пусто;
        };
        for (std::size_t r = 0; r < рядов; ++r)
            for (std::size_t c = 0; c < столбцов; ++c) {
                // First pass: each cell is measured unwrapped in a practically unlimited width, to
                // find what its column and row need.
                const auto м = Разложить_строки(клетка(r, c), r == 0 ? жирный : шрифт, 1e6, Qt::AlignLeft,
                                                QTextOption::NoWrap, {}, nullptr);
                ширины[c] = std::max(ширины[c], std::ceil(м.ширина + 2 * поле_x));
                // A row is never lower than one line of text, even when all its cells are empty.
                высоты[r] = std::max(высоты[r], std::ceil(std::max(м.высота, метрики.lineSpacing()) + 2 * поле_y));
            }
        // There is one more grid line than there are columns, hence the start value: columns of 50
        // and 30 with lines of 1 make 83.
        double ширина_таблицы = толщина;
        for (double w : ширины) ширина_таблицы += w + толщина;
        double высота_таблицы = толщина;
        for (double h : высоты) высота_таблицы += h + толщина;
        // Cells never wrap, so a table that is too wide can only be helped by a smaller font; this
        // flag makes the caller try one.
        if (ширина_таблицы > W + 0.01) шире = true;
        // Centred, but a table wider than the card starts at the left edge, so that its first
        // columns stay in view.
        const double x0 = std::round(std::max(0.0, (W - ширина_таблицы) / 2));
        const double y0 = std::round(y);
        // Grid lines: every line is a filled strip of whole pixels, so it stays crisp.
        double x = x0;
        // Runs one past the last column to draw the closing line; the check inside keeps `ширины`
        // from being read there. The rows below do the same.
        for (std::size_t c = 0; c <= столбцов; ++c) {
            р.линии.emplace_back(x, y0, толщина, высота_таблицы);
            if (c < столбцов) x += толщина + ширины[c];
        }
        double yy = y0;
        for (std::size_t r = 0; r <= рядов; ++r) {
            р.линии.emplace_back(x0, yy, ширина_таблицы, толщина);
            if (r < рядов) yy += толщина + высоты[r];
        }
        yy = y0 + толщина;
        for (std::size_t r = 0; r < рядов; ++r) {
            x = x0 + толщина;
            for (std::size_t c = 0; c < столбцов; ++c) {
                const QRectF прямоугольник(x, yy, ширины[c], высоты[r]);
                р.клетки.push_back(прямоугольник);
                const QFont& ш = r == 0 ? жирный : шрифт;
                const double внутр = ширины[c] - 2 * поле_x;
                // The cell is laid out twice: this pass gives the height needed to centre it
                // vertically, the next one keeps the paragraphs at that place.
                const auto м = Разложить_строки(клетка(r, c), ш, внутр, Qt::AlignHCenter, QTextOption::NoWrap, {},
                                                nullptr);
                Разложить_строки(клетка(r, c), ш, внутр, Qt::AlignHCenter, QTextOption::NoWrap,
                                 {x + поле_x, yy + (высоты[r] - м.высота) / 2}, &р.абзацы);
                x += ширины[c] + толщина;
            }
            yy += высоты[r] + толщина;
        }
        y = y0 + высота_таблицы;
        if (!с.ниже.empty()) y += промежуток;
    }

    итог = Разложить_строки(с.ниже, шрифт, W, выравнивание, перенос, {0, y}, &р.абзацы);
    y += итог.высота;
    шире |= итог.шире;

    р.высота = y;
    // Both directions count: one line that is too wide rejects the size even if the height is
    // enough.
    р.помещается = !шире && y <= внутри.height() + 0.01;
    return р;
}

// The half-point steps from the preferred size down to 7 points.
std::vector<double> Ступени(double кегль) {
    std::vector<double> ступени;
    const double низ = std::min(Наименьший_кегль, кегль);
    // Stops short of the lowest size, which is added once after the loop: 12 gives 12, 11.5 … 7.5,
    // 7. A preferred size below 7, say 5, gives just 5.
    for (double k = кегль; k > низ + 1e-9; k -= 0.5) ступени.push_back(k);
    ступени.push_back(низ);
    return ступени;
}

// `с_кегля`: the size to start from (a stretched picture starts from the size of its natural
// layout, so that its text only grows with it).
Раскладка Подобрать(const Содержимое& с, const Оформление_карточки& о, QSizeF естественный, QSizeF размер,
                    double с_кегля) {
    // A card without area gets the default layout: size 0 and no content.
    if (естественный.isEmpty()) return {};
    // The smaller ratio, so the text outgrows neither side: 200×100 drawn into 400×150 gives 1.5,
    // not 2.
    const double масштаб = std::min(размер.width() / естественный.width(), размер.height() / естественный.height());
    const double отступ = Отступ_пикселей * масштаб;
    const QSizeF внутри(std::max(0.0, размер.width() - 2 * отступ), std::max(0.0, размер.height() - 2 * отступ));
    const auto ступени = Ступени(с_кегля);
    // From large to small, so the first size that fits is the largest. The sizes are those of the
    // natural picture; Разложить_при multiplies them by the scale.
    for (double k : ступени) {
        Раскладка р = Разложить_при(с, о, внутри, масштаб, k, QTextOption::WordWrap);
        р.отступ = отступ;
        if (р.помещается) return р;
    }
    // Even the smallest size is too big: words may be broken now, and what still does not fit
    // is cut off at the bottom.
    Раскладка р = Разложить_при(с, о, внутри, масштаб, ступени.back(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    р.отступ = отступ;
    return р;
}

// ---------------------------------------------------------------------------------------------
// The picture

class Текстовая_карточка final : public формы::Изображение {
public:
    Текстовая_карточка(double ширина, double высота, Содержимое содержимое, const Оформление_карточки& оформление)
        : ширина_(ширина), высота_(высота), содержимое_(std::move(содержимое)), оформление_(оформление) {}

    double Ширина() const override { return ширина_; }
    double Высота() const override { return высота_; }

    // The lock is held through the whole computation, so a second caller waits for the layout
    // instead of making it again. The shared pointer keeps a layout alive for its user after the
    // cache has dropped it.
    std::shared_ptr<const Раскладка> Раскладка_для(QSizeF размер) const {
        std::lock_guard замок(замок_);
        for (const auto& [r, раскладка] : кэш_)
            if (r == размер) return раскладка;
        const QSizeF естественный(ширина_ / формы::Твипов_в_пикселе, высота_ / формы::Твипов_в_пикселе);
        // Made first whatever size is asked for, because every other size starts from its point
        // size. It is held apart from the cache and so is never pushed out.
        if (!естественная_) естественная_ = std::make_shared<const Раскладка>(
                                Подобрать(содержимое_, оформление_, естественный, естественный, оформление_.кегль));
        if (размер == естественный) return естественная_;
        // If the natural layout had to go from 12 down to 9 points, a picture twice as large
        // starts at 9 as well, drawn at 18. Size 0 means there was no natural layout, and the
        // preferred size is used.
        auto раскладка = std::make_shared<const Раскладка>(
            Подобрать(содержимое_, оформление_, естественный, размер, естественная_->кегль > 0 ? естественная_->кегль : оформление_.кегль));
        кэш_.emplace_back(размер, раскладка);
        // Drops the entry added first, not the one unused for longest; a size that returns later
        // is laid out again.
        if (кэш_.size() > 4) кэш_.pop_front();
        return раскладка;
    }

    void Нарисовать(QPainter& p, const QRectF& куда) const override {
        // Written as a negated "all positive" so that a NaN size is turned away too.
        if (!(куда.width() > 0 && куда.height() > 0 && ширина_ > 0 && высота_ > 0)) return;
        const auto р = Раскладка_для(куда.size());
        const double масштаб = р->масштаб;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);

        // 8 percent of the shorter side, up to 14 natural pixels: at scale 1 a card 100 high gets
        // a radius of 8, one 300 high gets 14 instead of 24.
        const double радиус = оформление_.скруглённая
                                  ? std::min(0.08 * std::min(куда.width(), куда.height()), Наибольший_радиус * масштаб)
                                  : 0;
        QPainterPath форма;
        if (радиус > 0) форма.addRoundedRect(куда, радиус, радиус);
        else форма.addRect(куда);
        p.fillPath(форма, формы::В_цвет(оформление_.фон));
        if (оформление_.рамка) {
            const double толщина = std::max(1.0, std::round(масштаб));
            // A pen draws to both sides of its path, so the path lies half a thickness inside to
            // keep the border on the card; the corner radius shrinks by the same half.
            const QRectF край = куда.adjusted(толщина / 2, толщина / 2, -толщина / 2, -толщина / 2);
            QPen перо(формы::В_цвет(оформление_.цвет_рамки), толщина);
            перо.setJoinStyle(Qt::MiterJoin);
            p.setPen(перо);
            p.setBrush(Qt::NoBrush);
            if (радиус > 0) p.drawRoundedRect(край, std::max(0.0, радиус - толщина / 2), std::max(0.0, радиус - толщина / 2));
            else p.drawRect(край);
        }
        // Intersecting leaves any clip the caller has set in force.
        p.setClipPath(форма, Qt::IntersectClip);

        const QRectF внутри(куда.topLeft() + QPointF(р->отступ, р->отступ), р->внутри);
        double сдвиг = 0;
        // Text that overflows is not centred: the shift would be negative and cut off its
        // beginning as well as its end.
        if (оформление_.по_центру_вертикально && р->помещается) сдвиг = (внутри.height() - р->высота) / 2;
        if (!р->помещается) p.setClipRect(внутри, Qt::IntersectClip);
        // The origin is rounded because the grid is laid out in whole pixels and a fractional
        // origin would blur it.
        const QPointF начало(std::round(внутри.left()), std::round(внутри.top() + сдвиг));
        const QColor цвет = формы::В_цвет(оформление_.цвет_текста);
        for (const QRectF& линия : р->линии) p.fillRect(линия.translated(начало), цвет);
        p.setPen(цвет);
        for (const Абзац& абзац : р->абзацы) абзац.раскладка->draw(&p, начало + абзац.место);
        p.restore();
    }

    // Repeats the origin computed in Нарисовать; the two must be changed together, or the reported
    // cells move off the drawn ones. A card without a table gives an empty list.
    std::vector<QRectF> Клетки(const QRectF& куда) const {
        const auto р = Раскладка_для(куда.size());
        const QRectF внутри(куда.topLeft() + QPointF(р->отступ, р->отступ), р->внутри);
        double сдвиг = 0;
        if (оформление_.по_центру_вертикально && р->помещается) сдвиг = (внутри.height() - р->высота) / 2;
        const QPointF начало(std::round(внутри.left()), std::round(внутри.top() + сдвиг));
        std::vector<QRectF> клетки;
        for (const QRectF& к : р->клетки) клетки.push_back(к.translated(начало));
        return клетки;
    }

private:
    double ширина_, высота_;
    Содержимое содержимое_;
    Оформление_карточки оформление_;
    // Mutable, with the two fields it guards, because painting is const yet fills them on first
    // use.
    mutable std::mutex замок_;
    mutable std::shared_ptr<const Раскладка> естественная_;
    mutable std::deque<std::pair<QSizeF, std::shared_ptr<const Раскладка>>> кэш_;
};

// Null for any other kind of picture; the functions below then answer 0, false or an empty list.
const Текстовая_карточка* Как_карточка(const формы::Изображение& изображение) {
    return dynamic_cast<const Текстовая_карточка*>(&изображение);
}

QRectF Естественный(double ширина, double высота) {
    return QRectF(0, 0, ширина / формы::Твипов_в_пикселе, высота / формы::Твипов_в_пикселе);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::shared_ptr<формы::Изображение> Карточка(double ширина, double высота, const QString& текст,
                                             const Оформление_карточки& оформление) {
    Содержимое с;
    с.выше = Разобрать_разметку(текст);
    // Blank text parses to one empty line, which would otherwise count as content half a line
    // high.
    if (с.выше.size() == 1 && Пустая(с.выше[0])) с.выше.clear();
    return std::make_shared<Текстовая_карточка>(ширина, высота, std::move(с), оформление);
}

std::shared_ptr<формы::Изображение> Таблица(double ширина, double высота, const std::vector<QStringList>& строки,
                                            const QString& текст_выше, const QString& текст_ниже,
                                            const Оформление_карточки& оформление) {
    Содержимое с;
    // Skipped when empty, since parsing would return one empty line and the table would be set off
    // from text that is not there.
    if (!текст_выше.isEmpty()) с.выше = Разобрать_разметку(текст_выше);
    if (!текст_ниже.isEmpty()) с.ниже = Разобрать_разметку(текст_ниже);
    for (const QStringList& ряд : строки) {
        std::vector<std::vector<Строка_текста>> клетки;
        // Each cell is parsed on its own, so bold left open in one cell does not run into the
        // next, and a line break makes the cell taller.
        for (const QString& клетка : ряд) клетки.push_back(Разобрать_разметку(клетка));
        с.таблица.push_back(std::move(клетки));
    }
    return std::make_shared<Текстовая_карточка>(ширина, высота, std::move(с), оформление);
}

double Кегль_карточки(double ширина, double высота, const QString& текст, const Оформление_карточки& оформление) {
    const auto карточка = Карточка(ширина, высота, текст, оформление);
    return Кегль_изображения(*карточка, Естественный(ширина, высота));
}

double Кегль_изображения(const формы::Изображение& карточка, const QRectF& куда) {
    const auto* к = Как_карточка(карточка);
    // Refuses the same empty rectangles as the painter, so no layout is made or cached for them.
    if (!к || !(куда.width() > 0 && куда.height() > 0)) return 0;
    return к->Раскладка_для(куда.size())->кегль;
}

bool Текст_поместился(const формы::Изображение& карточка, const QRectF& куда) {
    const auto* к = Как_карточка(карточка);
    if (!к || !(куда.width() > 0 && куда.height() > 0)) return false;
    return к->Раскладка_для(куда.size())->помещается;
}

std::vector<QRectF> Клетки_таблицы(const формы::Изображение& карточка, const QRectF& куда) {
    const auto* к = Как_карточка(карточка);
    if (!к || !(куда.width() > 0 && куда.height() > 0)) return {};
    return к->Клетки(куда);
}

}  // namespace шаблоны
