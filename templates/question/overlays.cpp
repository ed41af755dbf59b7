// Overlays over a caption's blanks: their places found in the caption and measured through the
// forms layer as the label draws them.
#include "templates/question/overlays.h"

#include "templates/drawing/sign_strip.h"
#include "templates/question/question.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace шаблоны {

const Элемент* Элемент_вставки(const формы::Экран& экран, const QString& имя) {
    if (имя.endsWith(u')')) {
        const qsizetype скобка = имя.indexOf(u'(');
        bool число = false;
        const int индекс = имя.mid(скобка + 1, имя.size() - скобка - 2).toInt(&число);
        if (скобка > 0 && число) return экран.Найти(имя.left(скобка), индекс);
    }
    return экран.Найти(имя);
}

namespace {

constexpr double кПиксель = формы::Твипов_в_пикселе;
// How far an overlay in a frame keeps off the frame's sides: clear of its border.
constexpr double кОт_края = 4 * кПиксель;

// The caption positions [от, до) of an overlay's place; `до` at the caption's end where the run
// reaches it.
struct Промежуток {
    qsizetype от = 0, до = 0;
};

std::optional<Промежуток> Место_в_подписи(const QString& т, const Вставка& в) {
    if (в.знак >= 0) {
        if (в.знак + в.знаков > т.size()) return std::nullopt;
        return Промежуток{в.знак, в.знак + в.знаков};
    }
    if (в.в_конце) {
        qsizetype от = т.size();
        while (от > 0 && т[от - 1] == u' ') --от;
        if (от == 0) return std::nullopt;
        return Промежуток{от, т.size()};
    }
    const QStringView вид(т);
    int найдено = 0;
    for (qsizetype i = 0; i <= т.size(); ++i) {
        // A run starts where `после` ends, or, without `после`, at the first blank of a run (or,
        // before a `перед`, at the caption's start).
        qsizetype от = i;
        if (!в.после.isEmpty()) {
            if (!вид.mid(i).startsWith(в.после)) continue;
            от = i + в.после.size();
        } else if (!(i == 0 && !в.перед.isEmpty()) && (i == т.size() || т[i] != u' ' || (i > 0 && т[i - 1] == u' '))) {
            continue;
        }
        qsizetype до = от;
        while (до < т.size() && т[до] == u' ') ++до;
        if (!в.перед.isEmpty() && !вид.mid(до).startsWith(в.перед)) continue;
        // Without either piece of text: a run of two or more blanks after the text's start.
        if (в.после.isEmpty() && в.перед.isEmpty() && (до - от < 2 || от == 0)) continue;
        // A place is blanks, the caption's end, or its start where `перед` begins it.
        if (до == от && до < т.size() && !(от == 0 && !в.перед.isEmpty())) continue;
        if (найдено++ == в.номер) return Промежуток{от, до};
    }
    return std::nullopt;
}

Элемент& Взять(формы::Экран& экран, const QString& имя) {
    if (Элемент* э = const_cast<Элемент*>(Элемент_вставки(экран, имя))) return *э;
    throw std::invalid_argument(("no control " + имя).toStdString());
}

// The offset of a control's container from the screen's top left corner, in twips.
QPointF Начало_контейнера(const Элемент& э) { return э.Parent() ? э.Parent()->На_экране().topLeft() : QPointF(); }

// What an overlay draws, in twips from the top left corner of the whole pixels it is drawn on: a
// label its text without the blanks about it, a sign strip its sign.
struct Рисуемое {
    bool есть = false;
    double слева = 0, справа = 0, базовая = 0;
};

// Where a control's whole pixels start, in twips in its container.
QPointF Угол(const Элемент& э) { return QPointF(э.Прямоугольник().topLeft()) * кПиксель; }

Рисуемое Что_рисует(const Элемент& э) {
    if (const auto знак = Знак_на_полосе(э)) return {true, знак->слева, знак->справа, знак->базовая};
    if (э.вид() != формы::Вид::Надпись) return {};
    const QString& т = э.Caption();
    qsizetype от = 0, до = т.size();
    while (от < до && т[от] == u' ') ++от;
    while (до > от && т[до - 1] == u' ') --до;
    if (от == до) return {};
    const Элемент::Место_в_надписи м = э.Где_нарисовано(от, до);
    if (м.строка < 0) return {};
    const QPointF сдвиг = QPointF(э.Left(), э.Top()) - Угол(э);
    return {true, м.слева + сдвиг.x(), м.справа + сдвиг.x(), м.базовая + сдвиг.y()};
}

// A whole pixel in twips, rounded as asked.
double В_пиксели(double twips, double (*округлить)(double)) { return округлить(twips / кПиксель) * кПиксель; }

// The Top of a control whose text has its baseline `базовая` twips below its top that puts that
// text on the pixel row of a line whose baseline lies at `строка`: text lands on the whole pixel
// nearest to its baseline, so both are rounded alike.
double Верх_на_базовой(double строка, double базовая) {
    return (std::round(строка / кПиксель) - std::round(базовая / кПиксель)) * кПиксель;
}

// How far the overlay's baseline stands below its line's, in twips, for a line whose font rises
// `подъём` twips above its baseline.
double Сдвиг(Высота_вставки высота, double подъём) {
    const double пикселей = подъём / кПиксель;
    switch (высота) {
    case Высота_вставки::На_строке: return 0;
    case Высота_вставки::Индекс: return std::round(пикселей / 3) * кПиксель;
    case Высота_вставки::Показатель: return -std::round(пикселей * 0.4) * кПиксель;
    case Высота_вставки::Над_строкой: return -подъём;
    }
    return 0;
}

}  // namespace

Место_вставки Где_вставка(const формы::Экран& экран, const Вставка& в) {
    Место_вставки м;
    const Элемент* метка = Элемент_вставки(экран, в.метка);
    const Элемент* вставка = Элемент_вставки(экран, в.элемент);
    if (!метка || !вставка) return м;
    const QString& текст = метка->Caption();
    const auto п = Место_в_подписи(текст, в);
    if (!п) return м;
    Элемент::Место_в_надписи место = метка->Где_нарисовано(п->от, п->до);
    // A run swallowed where a line breaks: an overlay that stands before a piece of text goes
    // before the next line's start; one that follows a piece has the rest of that line.
    bool открыто = в.знак < 0 && п->до == текст.size();
    bool открыто_слева = в.знак < 0 && п->до == 0;
    if (место.строка < 0 && в.знак < 0) {
        const bool перед = в.после.isEmpty() && !в.перед.isEmpty();
        место = перед ? метка->Где_нарисовано(п->до, п->до) : метка->Где_нарисовано(п->от, п->от);
        (перед ? открыто_слева : открыто) = true;
    }
    if (место.строка < 0) return м;
    // The label's places in the overlay's container.
    const QPointF к = Начало_контейнера(*метка) - Начало_контейнера(*вставка) + QPointF(метка->Left(), метка->Top());
    м.найдено = true;
    м.строка = место.строка;
    м.слева = к.x() + место.слева;
    м.справа = к.x() + место.справа;
    м.открыто = открыто;
    м.открыто_слева = открыто_слева;
    м.базовая = к.y() + место.базовая;
    м.верх_строки = к.y() + место.верх;
    м.сдвиг = Сдвиг(в.высота, место.базовая - место.верх);
    const Рисуемое р = Что_рисует(*вставка);
    const QPointF у = Угол(*вставка);
    м.знак_слева = у.x() + р.слева;
    м.знак_справа = у.x() + р.справа;
    м.базовая_знака = у.y() + р.базовая;
    if (const Элемент* о = в.основание.isEmpty() ? nullptr : Элемент_вставки(экран, в.основание)) {
        const Рисуемое ро = Что_рисует(*о);
        const QPointF уо = Начало_контейнера(*о) - Начало_контейнера(*вставка) + Угол(*о);
        м.знак_справа = уо.x() + ро.справа;
        м.базовая_основания = уо.y() + ро.базовая;
    }
    м.сдвиг_основания = Сдвиг(Высота_вставки::Индекс, место.базовая - место.верх);
    return м;
}

void Разместить_вставки(формы::Экран& экран, const std::vector<Вставка>& вставки) {
    for (const Вставка& в : вставки) {
        const Место_вставки м = Где_вставка(экран, в);
        Элемент& вставка = Взять(экран, в.элемент);
        const Рисуемое р = Что_рисует(вставка);
        if (!м.найдено || !р.есть) continue;
        Элемент* основание = в.основание.isEmpty() ? nullptr : &Взять(экран, в.основание);
        const Рисуемое ро = основание ? Что_рисует(*основание) : Рисуемое{};
        // The width of what is drawn, the base (right after the overlay) included.
        const double ширина = р.справа - р.слева + (ро.есть ? ро.справа - ро.слева : 0);
        const double пробел = формы::Ширина_текста(QStringLiteral(" "), Взять(экран, в.метка).Font(), true);
        // Where what it draws starts, and how that is rounded onto whole pixels: never past the
        // edge of its run that it keeps to.
        double слева = м.слева;
        double (*округлить)(double) = std::ceil;
        switch (в.где) {
        case Где_в_промежутке::В_конце:
            слева = м.справа - кПиксель - ширина;
            округлить = std::floor;
            break;
        case Где_в_промежутке::Посередине:
            // Before the text's start the overlay ends a pixel before it; an open run has no
            // middle: the overlay stands a blank after the text.
            if (м.открыто_слева) {
                слева = м.слева - кПиксель - ширина;
                округлить = std::floor;
                break;
            }
            if (!м.открыто) {
                слева = (м.слева + м.справа - ширина) / 2;
                округлить = std::round;
                break;
            }
            [[fallthrough]];
        case Где_в_промежутке::После_пробела: слева = м.слева + пробел; break;
        case Где_в_промежутке::Вплотную: break;
        }
        // Inside its frame, clear of the frame's border.
        if (const Элемент* рамка = вставка.Parent()) {
            слева = std::clamp(слева, кОт_края, std::max(кОт_края, рамка->Width() - кОт_края - ширина));
            округлить = std::round;
        }
        вставка.Move(В_пиксели(слева - р.слева, округлить), Верх_на_базовой(м.базовая + м.сдвиг, р.базовая));
        if (основание && ро.есть) {
            const QPointF к = Начало_контейнера(вставка) - Начало_контейнера(*основание);
            const QPointF у = Угол(вставка);
            основание->Move(В_пиксели(к.x() + у.x() + р.справа - ро.слева, std::ceil),
                            Верх_на_базовой(к.y() + м.базовая + м.сдвиг_основания, ро.базовая));
        }
    }
}

const std::vector<Вставка>& Вставки_экрана(const формы::Экран& экран) {
    static const std::vector<Вставка> нет;
    if (const auto* о = dynamic_cast<const Основа_экрана*>(&экран)) return о->Основа().вставки;
    return нет;
}

void Выровнять_знаки(формы::Экран& экран, const QString& метка, const std::vector<qsizetype>& знаки,
                     const std::vector<double>& цели) {
    Элемент& м = экран(метка);
    // The row moves by the middle of the least and the greatest distance to go: no character then
    // stands further from its place than it must.
    double меньшее = 0, большее = 0;
    bool есть = false;
    for (size_t i = 0; i < знаки.size() && i < цели.size(); ++i) {
        const Элемент::Место_в_надписи место = м.Где_нарисовано(знаки[i], знаки[i] + 1);
        if (место.строка < 0) continue;
        const double путь = цели[i] - (м.Left() + (место.слева + место.справа) / 2);
        меньшее = есть ? std::min(меньшее, путь) : путь;
        большее = есть ? std::max(большее, путь) : путь;
        есть = true;
    }
    if (есть) м.SetLeft(м.Left() + (меньшее + большее) / 2);
}

}  // namespace шаблоны
