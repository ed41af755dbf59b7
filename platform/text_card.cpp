// Text cards: the statements, explanations and tables drawn as pictures of a stored size.
//
// The text is laid out with QTextLayout against a 96-dpi reference device, so a point is always
// 96/72 pixel whatever the screen or printer, and the measured layout is exactly what is drawn.
// The size is searched among the half points from the card's size down to 7 points; a layout is
// kept per target size, so repainting only draws.
#include "platform/text_card.h"

#include "platform/text_signs.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>
#include <optional>

namespace формы {

namespace {

// A point is 96/72 pixel on this device; fonts laid out against it keep that size when drawn.
const QPaintDevice* Устройство_96() {
    static const QImage устройство = [] {
        QImage i(1, 1, QImage::Format_ARGB32_Premultiplied);
        i.setDotsPerMeterX(3780);  // 96 dpi
        i.setDotsPerMeterY(3780);
        return i;
    }();
    return &устройство;
}

constexpr double Наименьший_кегль = 7;
constexpr double Отступ_пикселей = 6;
constexpr double Наибольший_радиус = 14;
// How much taller than needed the rows of a table may grow to fill a card its width holds down.
constexpr double Наибольшее_растяжение_рядов = 1.6;

QFont Шрифт_карточки(double пункты, bool жирный) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(пункты);
    f.setBold(жирный);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Signs of relation and operation: a line is never broken next to one standing alone between
// blanks, so "N = 1" and "A ⇒ B" stay on one line.
bool Знак_операции(QChar c) {
    return QStringView(u"=≠≈<>≤≥≡⇒⇔→↔∧∨⊕&|+×/\\").contains(c);
}

// Blanks next to a word made only of such signs become non-breaking.
void Не_разрывать_у_знаков(QString& текст) {
    const qsizetype n = текст.size();
    auto только_знаки = [&](qsizetype от, qsizetype до) {
        if (от >= до) return false;
        for (qsizetype i = от; i < до; ++i)
            if (!Знак_операции(текст[i])) return false;
        return true;
    };
    for (qsizetype i = 0; i < n;) {
        if (текст[i] != u' ') {
            ++i;
            continue;
        }
        qsizetype конец = i;
        while (конец < n && текст[конец] == u' ') ++конец;
        qsizetype слово_до = i;
        while (слово_до > 0 && текст[слово_до - 1] != u' ' && текст[слово_до - 1] != QChar(0xA0)) --слово_до;
        qsizetype слово_после = конец;
        while (слово_после < n && текст[слово_после] != u' ' && текст[слово_после] != QChar(0xA0)) ++слово_после;
        if (только_знаки(слово_до, i) || только_знаки(конец, слово_после))
            for (qsizetype k = i; k < конец; ++k) текст[k] = QChar(0xA0);
        i = конец;
    }
}

// One line of markup laid out, with the drawn signs in it; its position is the layout's.
struct Абзац {
    std::unique_ptr<QTextLayout> раскладка;
    std::vector<знаки::Знак> знаки;
    QString текст;  // as written: the signs, not their stand-ins
};

// Everything a card draws, in pixels of the target, relative to the top left of its inner rect.
struct Раскладка {
    double кегль = 0;      // points, before scaling
    QTextOption::WrapMode перенос = QTextOption::WordWrap;
    bool растянуть_ряды = false;
    double масштаб = 1;    // target pixels per natural pixel
    double отступ = 0;
    QSizeF внутри;         // the inner rect
    double высота = 0;     // of the laid-out content
    double ширина = 0;     // of its widest line or table
    bool помещается = true;
    bool шире = false;     // something is wider than the card (rather than too tall)
    int строк = 0;         // lines of text as laid out
    std::vector<Абзац> абзацы;
    QPainterPath знаки;          // the drawn logic signs
    std::vector<QRectF> линии;   // the table's grid, filled
    std::vector<QRectF> клетки;  // inside the grid lines
};

// Lines of markup laid out one under another from (0, 0).
struct Текст {
    std::vector<Абзац> абзацы;
    double высота = 0;
    double ширина = 0;  // the widest line
    bool шире = false;  // a line wider than the width given

    void Сдвинуть(QPointF на) {
        for (Абзац& а : абзацы) а.раскладка->setPosition(а.раскладка->position() + на);
    }
    void Отдать(std::vector<Абзац>& куда) {
        for (Абзац& а : абзацы) куда.push_back(std::move(а));
        абзацы.clear();
    }
};

bool Пустая(const Строка_текста& строка) {
    return std::all_of(строка.begin(), строка.end(), [](const Кусок_текста& к) { return к.текст.isEmpty(); });
}

// Lays out lines of markup one under another, each line wrapped to `ширина`, in `цвет`.
Текст Разложить_строки(const std::vector<Строка_текста>& строки, const QFont& шрифт, const QColor& цвет, double ширина,
                       Qt::Alignment выравнивание, QTextOption::WrapMode перенос) {
    Текст итог;
    const QPaintDevice* устройство = Устройство_96();
    const QFontMetricsF метрики(шрифт, const_cast<QPaintDevice*>(устройство));
    // Qt draws an index at two thirds of the size, raised by half its height or lowered by a
    // sixth; where that leaves the line, the line gets the room. Measured only for lines that have
    // an index: most cards have none, and a font of its own is costly to look up.
    double верх_индекса = -1, низ_индекса = -1;
    const auto индекс = [&] {
        if (верх_индекса >= 0) return;
        QFont малый(шрифт, устройство);
        малый.setPointSize(std::max(1, малый.pointSize() * 2 / 3));
        const QFontMetricsF метрики_индекса(малый, const_cast<QPaintDevice*>(устройство));
        const double высота_индекса = метрики_индекса.ascent() + метрики_индекса.descent();
        верх_индекса = высота_индекса / 2 + метрики_индекса.ascent();
        низ_индекса = высота_индекса / 6 + метрики_индекса.descent();
    };

    QTextOption опция(выравнивание);
    опция.setWrapMode(перенос);
    double y = 0;
    for (const Строка_текста& строка : строки) {
        if (Пустая(строка)) {
            y += метрики.lineSpacing() / 2;
            continue;
        }
        QString текст;
        for (const Кусок_текста& кусок : строка) текст += кусок.текст;
        Абзац абзац;
        абзац.текст = текст;
        Не_разрывать_у_знаков(текст);
        QList<QTextLayout::FormatRange> форматы;
        std::vector<std::pair<int, int>> верхние, нижние;
        int от = 0;
        for (const Кусок_текста& кусок : строка) {
            const int до = от + int(кусок.текст.size());
            QTextCharFormat ф;
            ф.setForeground(цвет);
            if (кусок.жирный) ф.setFontWeight(QFont::Bold);
            if (кусок.подчёркнутый) ф.setFontUnderline(true);
            // An index is drawn fully hinted, on whole pixels: at its small size a stem laid
            // between two pixels comes out as a pale smear ("2^I" read as "2'").
            if (кусок.сдвиг != 0) {
                ф.setFontHintingPreference(QFont::PreferFullHinting);
                ф.setFontWeight(QFont::Bold);
            }
            if (кусок.сдвиг > 0) {
                ф.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
                верхние.emplace_back(от, до);
            } else if (кусок.сдвиг < 0) {
                ф.setVerticalAlignment(QTextCharFormat::AlignSubScript);
                нижние.emplace_back(от, до);
            }
            if (кусок.сдвиг == 0) знаки::Заместить(текст, от, до, ф, шрифт, устройство, форматы, абзац.знаки);
            else if (до > от) форматы.append({от, до - от, ф});
            от = до;
        }
        абзац.раскладка = std::make_unique<QTextLayout>(текст, шрифт, устройство);
        QTextLayout& раскладка = *абзац.раскладка;
        раскладка.setTextOption(опция);
        раскладка.setFormats(форматы);
        раскладка.beginLayout();
        double высота = 0;
        for (;;) {
            QTextLine линия = раскладка.createLine();
            if (!линия.isValid()) break;
            линия.setLeadingIncluded(true);
            линия.setLineWidth(ширина);
            const int а = линия.textStart(), б = а + линия.textLength();
            auto задевает = [&](const std::vector<std::pair<int, int>>& куски) {
                return std::any_of(куски.begin(), куски.end(), [&](const auto& к) { return к.first < б && к.second > а; });
            };
            const bool с_верхним = задевает(верхние), с_нижним = задевает(нижние);
            if (с_верхним || с_нижним) индекс();
            const double сверху = с_верхним ? std::max(0.0, верх_индекса - линия.ascent()) : 0;
            const double снизу = с_нижним ? std::max(0.0, низ_индекса - линия.descent()) : 0;
            линия.setPosition(QPointF(0, высота + сверху));
            высота += сверху + линия.height() + снизу;
            итог.ширина = std::max(итог.ширина, линия.naturalTextWidth());
            if (линия.naturalTextWidth() > ширина + 0.01) итог.шире = true;
        }
        раскладка.endLayout();
        раскладка.setPosition(QPointF(0, y));
        итог.абзацы.push_back(std::move(абзац));
        y += высота;
    }
    итог.высота = y;
    return итог;
}

Qt::Alignment В_выравнивание(Выравнивание в) {
    switch (в) {
    case Выравнивание::По_центру: return Qt::AlignHCenter;
    case Выравнивание::Справа: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

// A table laid out at one point size: its cells' text, and the sizes of its columns and rows.
struct Таблица_при {
    std::vector<std::vector<Текст>> клетки;  // rows of cells, each laid out from (0, 0) on one line per markup line
    std::vector<double> ширины, высоты;
    double поле_x = 0, поле_y = 0, толщина = 1;
    double ширина = 0, высота = 0;

    void Размеры(double поле_x_, double поле_y_, double строка) {
        поле_x = поле_x_;
        поле_y = поле_y_;
        std::size_t столбцов = 0;
        for (const auto& ряд : клетки) столбцов = std::max(столбцов, ряд.size());
        ширины.assign(столбцов, std::ceil(2 * поле_x));
        высоты.assign(клетки.size(), std::ceil(строка + 2 * поле_y));
        for (std::size_t r = 0; r < клетки.size(); ++r)
            for (std::size_t c = 0; c < клетки[r].size(); ++c) {
                ширины[c] = std::max(ширины[c], std::ceil(клетки[r][c].ширина + 2 * поле_x));
                высоты[r] = std::max(высоты[r], std::ceil(std::max(клетки[r][c].высота, строка) + 2 * поле_y));
            }
        Итоги();
    }
    void Итоги() {
        ширина = толщина;
        for (double w : ширины) ширина += w + толщина;
        высота = толщина;
        for (double h : высоты) высота += h + толщина;
    }
};

// The whole card at one point size; `растянуть_ряды`: the rows of the table share the height left
// in the card (up to a limit).
Раскладка Разложить_при(const Содержимое_карточки& с, const Оформление_карточки& о, QSizeF внутри, double масштаб,
                        double кегль, QTextOption::WrapMode перенос, bool растянуть_ряды = false) {
    Раскладка р;
    р.кегль = кегль;
    р.перенос = перенос;
    р.растянуть_ряды = растянуть_ряды;
    р.масштаб = масштаб;
    р.внутри = внутри;
    const double пункты = кегль * масштаб;
    if (пункты < 1.5) return р;  // too small to be read: the card alone
    const QFont шрифт = Шрифт_карточки(пункты, false);
    const QColor цвет = В_цвет(о.цвет_текста);
    const QFontMetricsF метрики(шрифт, const_cast<QPaintDevice*>(Устройство_96()));
    const Qt::Alignment выравнивание = В_выравнивание(о.выравнивание);
    const double W = внутри.width();

    Текст выше = Разложить_строки(с.выше, шрифт, цвет, W, выравнивание, перенос);
    Текст ниже = Разложить_строки(с.ниже, шрифт, цвет, W, выравнивание, перенос);
    р.шире = выше.шире || ниже.шире;
    р.ширина = std::max(выше.ширина, ниже.ширина);
    double y = выше.высота;
    выше.Отдать(р.абзацы);

    if (!с.таблица.empty()) {
        const double промежуток = метрики.lineSpacing() * 0.4;
        const double промежутки = (с.выше.empty() ? 0 : промежуток) + (с.ниже.empty() ? 0 : промежуток);
        if (!с.выше.empty()) y += промежуток;
        const QFont жирный = Шрифт_карточки(пункты, true);
        const double em = пункты * 96.0 / 72.0;
        Таблица_при т;
        т.толщина = std::max(1.0, std::round(масштаб));
        for (std::size_t r = 0; r < с.таблица.size(); ++r) {
            т.клетки.emplace_back();
            for (const auto& клетка : с.таблица[r])
                т.клетки.back().push_back(
                    Разложить_строки(клетка, r == 0 ? жирный : шрифт, цвет, 1e6, Qt::AlignLeft, QTextOption::NoWrap));
        }
        // Cells with room around their text; where the table is too wide so, tighter cells
        // before a smaller size, their text still clear of the grid lines.
        т.Размеры(std::ceil(em * 0.5), std::ceil(em * 0.15), метрики.lineSpacing());
        if (т.ширина > W + 0.01) т.Размеры(std::max(3.0, std::ceil(em * 0.3)), std::ceil(em * 0.15), метрики.lineSpacing());
        if (т.ширина > W + 0.01) р.шире = true;
        р.ширина = std::max(р.ширина, т.ширина);
        if (растянуть_ряды) {
            const double свободно = внутри.height() - выше.высота - промежутки - ниже.высота - т.высота;
            const double ряды = т.высота - т.толщина * double(т.высоты.size() + 1);
            if (свободно > 1 && ряды > 0) {
                const double k = std::min(Наибольшее_растяжение_рядов, 1 + свободно / ряды);
                for (double& h : т.высоты) h = std::floor(h * k);
                т.Итоги();
            }
        }
        const std::size_t столбцов = т.ширины.size(), рядов = т.высоты.size();
        const double x0 = std::round(std::max(0.0, (W - т.ширина) / 2));
        const double y0 = std::round(y);
        // Grid lines: every line is a filled strip of whole pixels, so it stays crisp.
        double x = x0;
        for (std::size_t c = 0; c <= столбцов; ++c) {
            р.линии.emplace_back(x, y0, т.толщина, т.высота);
            if (c < столбцов) x += т.толщина + т.ширины[c];
        }
        double yy = y0;
        for (std::size_t r = 0; r <= рядов; ++r) {
            р.линии.emplace_back(x0, yy, т.ширина, т.толщина);
            if (r < рядов) yy += т.толщина + т.высоты[r];
        }
        // Each cell's lines centred in it.
        yy = y0 + т.толщина;
        for (std::size_t r = 0; r < рядов; ++r) {
            x = x0 + т.толщина;
            for (std::size_t c = 0; c < столбцов; ++c) {
                р.клетки.emplace_back(x, yy, т.ширины[c], т.высоты[r]);
                if (c < т.клетки[r].size()) {
                    Текст& клетка = т.клетки[r][c];
                    for (Абзац& а : клетка.абзацы) {
                        const double w = а.раскладка->lineCount() ? а.раскладка->lineAt(0).naturalTextWidth() : 0;
                        а.раскладка->setPosition(а.раскладка->position() +
                                                 QPointF(x + (т.ширины[c] - w) / 2, yy + (т.высоты[r] - клетка.высота) / 2));
                    }
                    клетка.Отдать(р.абзацы);
                }
                x += т.ширины[c] + т.толщина;
            }
            yy += т.высоты[r] + т.толщина;
        }
        y = y0 + т.высота;
        if (!с.ниже.empty()) y += промежуток;
    }

    ниже.Сдвинуть({0, y});
    ниже.Отдать(р.абзацы);
    y += ниже.высота;

    р.знаки.setFillRule(Qt::WindingFill);
    for (const Абзац& а : р.абзацы) {
        р.строк += а.раскладка->lineCount();
        if (!а.знаки.empty()) р.знаки.addPath(знаки::Контуры(*а.раскладка, а.знаки, Устройство_96()));
    }
    р.высота = y;
    р.помещается = !р.шире && y <= внутри.height() + 0.01;
    return р;
}

// The card of natural size `естественный` drawn at `размер` pixels: its scale, margin and inner rect.
struct Поле {
    double масштаб, отступ;
    QSizeF внутри;
    Поле(QSizeF естественный, QSizeF размер)
        : масштаб(std::min(размер.width() / естественный.width(), размер.height() / естественный.height())),
          отступ(Отступ_пикселей * масштаб),
          внутри(std::max(0.0, размер.width() - 2 * отступ), std::max(0.0, размер.height() - 2 * отступ)) {}
};

// The card laid out at one point size.
Раскладка Разложить_в(const Содержимое_карточки& с, const Оформление_карточки& о, QSizeF естественный, QSizeF размер,
                      double кегль, QTextOption::WrapMode перенос = QTextOption::WordWrap, bool растянуть = false) {
    const Поле п(естественный, размер);
    Раскладка р = Разложить_при(с, о, п.внутри, п.масштаб, кегль, перенос, растянуть);
    р.отступ = п.отступ;
    return р;
}

// `с_кегля`: the size the text is written for, `до_кегля` the largest it may grow to (a picture
// drawn at another size keeps the size of its natural layout, so that its text only scales).
Раскладка Подобрать(const Содержимое_карточки& с, const Оформление_карточки& о, QSizeF естественный, QSizeF размер,
                    double с_кегля, double до_кегля) {
    if (естественный.isEmpty()) return {};
    const QSizeF внутри = Поле(естественный, размер).внутри;
    auto при = [&](double кегль, QTextOption::WrapMode перенос = QTextOption::WordWrap, bool растянуть = false) {
        return Разложить_в(с, о, естественный, размер, кегль, перенос, растянуть);
    };
    const double кегль = с_кегля;
    Раскладка своя = при(кегль);
    // The text grows and shrinks nearly in proportion: the size at which it would just fill the
    // card is the first guess, and a size or two around it, or halving, settle it.
    const double доля = std::min(своя.ширина > 0 ? внутри.width() / своя.ширина : 1e9,
                                 своя.высота > 0 ? внутри.height() / своя.высота : 1e9);
    const double догадка = кегль * доля;
    std::vector<double> размеры;  // ascending
    std::function<bool(const Раскладка&)> годится;
    if (своя.помещается) {
        // Grows in half points while it fits and breaks no further line.
        for (double k = кегль; k <= до_кегля + 1e-9; k += 0.5) размеры.push_back(k);
        годится = [строк = своя.строк](const Раскладка& р) { return р.помещается && р.строк <= строк; };
    } else {
        // Shrinks in half points to the largest size that fits, down to 7 points.
        const double низ = std::min(Наименьший_кегль, кегль);
        for (double k = кегль - 0.5; k > низ + 1e-9; k -= 0.5) размеры.push_back(k);
        размеры.push_back(низ);
        std::reverse(размеры.begin(), размеры.end());
        годится = [](const Раскладка& р) { return р.помещается; };
    }
    // The largest good size lies between `годный` (good, or -1) and `негодный` (not good, or past
    // the end); whether the one just above it is too wide is kept for a table.
    int годный = -1, негодный = int(размеры.size());
    std::optional<Раскладка> лучшая;
    bool выше_шире = false;
    auto проверить = [&](int i) {
        Раскладка р = при(размеры[i]);
        if (годится(р)) {
            годный = i;
            лучшая = std::move(р);
        } else {
            негодный = i;
            выше_шире = р.шире;
        }
        return i == годный;
    };
    if (своя.помещается) {
        годный = 0;
        лучшая = std::move(своя);
    } else {
        выше_шире = своя.шире;  // the written size itself lies just past the end
    }
    int i = 0;
    while (i + 1 < int(размеры.size()) && размеры[i + 1] <= догадка + 1e-9) ++i;
    if (i > годный && i < негодный) {
        if (проверить(i)) {
            if (i + 1 < негодный) проверить(i + 1);
        } else if (i - 1 > годный) {
            проверить(i - 1);
        }
    }
    while (негодный - годный > 1) проверить((годный + негодный + 1) / 2);
    // Even the smallest size is too big: words may be broken now, and what still does not fit is
    // cut off at the bottom.
    if (!лучшая) return при(размеры.front(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A table held down by its width takes the height left in the card for its rows.
    if (!с.таблица.empty()) {
        if (негодный >= int(размеры.size()) && годный == int(размеры.size()) - 1 && лучшая->кегль >= кегль)
            выше_шире = при(лучшая->кегль + 0.5).шире;
        if (выше_шире) return при(лучшая->кегль, QTextOption::WordWrap, true);
    }
    return std::move(*лучшая);
}

// ---------------------------------------------------------------------------------------------
// The picture

class Карточка final : public Изображение {
public:
    Карточка(double ширина, double высота, Содержимое_карточки содержимое, const Оформление_карточки& оформление)
        : ширина_(ширина), высота_(высота), содержимое_(std::move(содержимое)), оформление_(оформление) {}

    double Ширина() const override { return ширина_; }
    double Высота() const override { return высота_; }
    bool Рисуется_где_угодно() const override { return true; }

    // The layout for a size, made when first asked for and kept for the last two sizes (a card is
    // drawn at one size, its control's): the size chosen at the natural size is kept as a number.
    // Let go of (Отпустить), a layout leaves behind the point size and wrapping it chose, so that
    // the card's next showing lays it out once, without searching again.
    std::shared_ptr<const Раскладка> Раскладка_для(QSizeF размер) const {
        std::lock_guard замок(замок_);
        for (Выбор& в : кэш_)
            if (в.размер == размер) {
                if (!в.раскладка)
                    в.раскладка = std::make_shared<const Раскладка>(
                        Разложить_в(содержимое_, оформление_, Естественный(), в.по, в.кегль, в.перенос, в.растянуть_ряды));
                return в.раскладка;
            }
        const QSizeF естественный = Естественный();
        // A control of the stored size has it rounded to whole pixels: within a pixel of it the
        // card is laid out as at its stored size, so that its text is not drawn a size smaller
        // than that of a card a fraction of a pixel larger.
        const bool свой_размер = std::abs(размер.width() - естественный.width()) < 1 &&
                                 std::abs(размер.height() - естественный.height()) < 1;
        std::shared_ptr<const Раскладка> раскладка;
        if (естественный_кегль_ < 0 || свой_размер) {
            auto своя = std::make_shared<const Раскладка>(Подобрать(содержимое_, оформление_, естественный, естественный,
                                                                     оформление_.кегль, оформление_.наибольший_кегль));
            естественный_кегль_ = своя->кегль > 0 ? своя->кегль : оформление_.кегль;
            if (свой_размер) раскладка = std::move(своя);
        }
        if (!раскладка)
            раскладка = std::make_shared<const Раскладка>(
                Подобрать(содержимое_, оформление_, естественный, размер, естественный_кегль_, естественный_кегль_));
        // A layout of no point size (a card too small to hold text) is made again whole: Отпустить
        // forgets its choice.
        const QSizeF по = свой_размер ? естественный : размер;
        кэш_.push_back({размер, по, раскладка->кегль, раскладка->перенос, раскладка->растянуть_ряды, раскладка});
        if (кэш_.size() > 2) кэш_.erase(кэш_.begin());
        return раскладка;
    }

    void Отпустить() const override {
        std::lock_guard замок(замок_);
        for (Выбор& в : кэш_) в.раскладка.reset();
        std::erase_if(кэш_, [](const Выбор& в) { return в.кегль <= 0; });
    }

    // The card's rectangle on whole device pixels, so that its edges stay crisp.
    static QRectF На_пиксели(const QTransform& т, const QRectF& куда) {
        if (т.type() > QTransform::TxScale) return куда;
        const QRectF на_устройстве = т.mapRect(куда);
        const QRectF ровно(QPointF(std::round(на_устройстве.left()), std::round(на_устройстве.top())),
                           QPointF(std::round(на_устройстве.right()), std::round(на_устройстве.bottom())));
        return т.inverted().mapRect(ровно);
    }

    void Нарисовать(QPainter& p, const QRectF& заданный) const override {
        if (!(заданный.width() > 0 && заданный.height() > 0 && ширина_ > 0 && высота_ > 0)) return;
        const QRectF куда = На_пиксели(p.worldTransform(), заданный);
        const auto р = Раскладка_для(куда.size());
        const double масштаб = р->масштаб;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);

        // One radius for every card but the smallest, so that a card lying on another of the same
        // width shows no second corner.
        const double радиус = оформление_.скруглённая
                                  ? std::min(0.25 * std::min(куда.width(), куда.height()), Наибольший_радиус * масштаб)
                                  : 0;
        QPainterPath форма;
        if (радиус > 0) форма.addRoundedRect(куда, радиус, радиус);
        else форма.addRect(куда);
        p.fillPath(форма, В_цвет(оформление_.фон));
        if (оформление_.рамка) {
            const double толщина = std::max(1.0, std::round(масштаб));
            const QRectF край = куда.adjusted(толщина / 2, толщина / 2, -толщина / 2, -толщина / 2);
            QPen перо(В_цвет(оформление_.цвет_рамки), толщина);
            перо.setJoinStyle(Qt::MiterJoin);
            p.setPen(перо);
            p.setBrush(Qt::NoBrush);
            if (радиус > 0) p.drawRoundedRect(край, std::max(0.0, радиус - толщина / 2), std::max(0.0, радиус - толщина / 2));
            else p.drawRect(край);
        }
        p.setClipPath(форма, Qt::IntersectClip);

        const QPointF начало = Начало(куда, *р);
        if (!р->помещается) p.setClipRect(QRectF(куда.topLeft() + QPointF(р->отступ, р->отступ), р->внутри), Qt::IntersectClip);
        const QColor цвет = В_цвет(оформление_.цвет_текста);
        for (const QRectF& линия : р->линии) p.fillRect(линия.translated(начало), цвет);
        p.setPen(цвет);
        for (const Абзац& абзац : р->абзацы) абзац.раскладка->draw(&p, начало);
        if (!р->знаки.isEmpty()) p.fillPath(р->знаки.translated(начало), цвет);
        p.restore();
    }

    QStringList Строки(const QRectF& заданный) const {
        const auto р = Раскладка_для(На_пиксели({}, заданный).size());
        QStringList строки;
        for (const Абзац& а : р->абзацы)
            for (int i = 0; i < а.раскладка->lineCount(); ++i) {
                const QTextLine л = а.раскладка->lineAt(i);
                строки << а.текст.mid(л.textStart(), л.textLength());
            }
        return строки;
    }

    std::vector<QRectF> Клетки(const QRectF& заданный) const {
        const QRectF куда = На_пиксели({}, заданный);
        const auto р = Раскладка_для(куда.size());
        const QPointF начало = Начало(куда, *р);
        std::vector<QRectF> клетки;
        for (const QRectF& к : р->клетки) клетки.push_back(к.translated(начало));
        return клетки;
    }

private:
    // Where the content's top left lies when the card is drawn into `куда`.
    QPointF Начало(const QRectF& куда, const Раскладка& р) const {
        const QRectF внутри(куда.topLeft() + QPointF(р.отступ, р.отступ), р.внутри);
        double сдвиг = 0;
        if (оформление_.по_центру_вертикально && р.помещается) сдвиг = (внутри.height() - р.высота) / 2;
        return QPointF(std::round(внутри.left()), std::round(внутри.top() + сдвиг));
    }

    double ширина_, высота_;
    Содержимое_карточки содержимое_;
    Оформление_карточки оформление_;
    mutable std::mutex замок_;
    mutable double естественный_кегль_ = -1;  // the size chosen at the natural size, once known
    QSizeF Естественный() const { return {ширина_ / Твипов_в_пикселе, высота_ / Твипов_в_пикселе}; }

    // What was chosen for a size, and its layout while kept.
    struct Выбор {
        QSizeF размер;
        QSizeF по;  // the size laid out for: the natural one within a pixel of it
        double кегль;
        QTextOption::WrapMode перенос;
        bool растянуть_ряды;
        std::shared_ptr<const Раскладка> раскладка;
    };
    mutable std::vector<Выбор> кэш_;  // (a deque would take half a kilobyte before the card is first drawn)
};

const Карточка* Как_карточка(const Изображение& изображение) { return dynamic_cast<const Карточка*>(&изображение); }

}  // namespace

std::shared_ptr<Изображение> Текстовая_карточка(double ширина, double высота, Содержимое_карточки содержимое,
                                               const Оформление_карточки& оформление) {
    return std::make_shared<Карточка>(ширина, высота, std::move(содержимое), оформление);
}

double Кегль_изображения(const Изображение& карточка, const QRectF& куда) {
    const auto* к = Как_карточка(карточка);
    if (!к || !(куда.width() > 0 && куда.height() > 0)) return 0;
    return к->Раскладка_для(Карточка::На_пиксели({}, куда).size())->кегль;
}

bool Текст_поместился(const Изображение& карточка, const QRectF& куда) {
    const auto* к = Как_карточка(карточка);
    if (!к || !(куда.width() > 0 && куда.height() > 0)) return false;
    return к->Раскладка_для(Карточка::На_пиксели({}, куда).size())->помещается;
}

QStringList Строки_карточки(const Изображение& карточка, const QRectF& куда) {
    const auto* к = Как_карточка(карточка);
    if (!к || !(куда.width() > 0 && куда.height() > 0)) return {};
    return к->Строки(куда);
}

std::vector<QRectF> Клетки_таблицы(const Изображение& карточка, const QRectF& куда) {
    const auto* к = Как_карточка(карточка);
    if (!к || !(куда.width() > 0 && куда.height() > 0)) return {};
    return к->Клетки(куда);
}

}  // namespace формы
