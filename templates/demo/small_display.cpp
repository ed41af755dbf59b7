// A demo task on a display smaller than its placing needs: its rows placed as the task places them,
// then, only where that does not fit the display, what the pupil sees kept on it and clear of one
// another. On a display the task's placing fits nothing moves.
#include "templates/demo/task.h"

#include <QRectF>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace шаблоны {

namespace {

// Controls in the order of their names (and indices in a control array): what is moved is moved in
// the same order at every showing, whatever addresses the controls were given.
struct По_имени {
    bool operator()(const Элемент* a, const Элемент* b) const {
        const int с = a->Name().compare(b->Name());
        if (с != 0) return с < 0;
        return a->Index() != b->Index() ? a->Index() < b->Index() : std::less<const Элемент*>()(a, b);
    }
};
template <class Место>
using Места = std::map<Элемент*, Место, По_имени>;

// The rows of buttons a task keeps together, each in its order from left to right: the answers,
// the box with ОК, the leaving buttons.
const std::vector<QStringList> кРяды = {
    {QStringLiteral("Отв1"), QStringLiteral("Отв2"), QStringLiteral("Отв3"), QStringLiteral("Отв4"), QStringLiteral("Не_знаю")},
    {QStringLiteral("Ответ"), QStringLiteral("ОК")},
    {QStringLiteral("Вопросы"), QStringLiteral("Повтор"), QStringLiteral("Результат")},
};
// The least room the fitting leaves between the controls it places (8 pixels), and between them and
// the display's bottom edge (2 pixels); the least room that closing up a column or a frame's
// contents leaves (4 pixels).
constexpr double кЗазор = 120, кНиз = 30, кТесно = 60;

QRectF Место(const Элемент& э) { return {э.Left(), э.Top(), э.Width(), э.Height()}; }

// What shows of a control on the screen itself: a label with no text that draws no background or
// border shows nothing, and lines are drawn where their ends are.
bool Показывает(const Элемент& э) {
    if (э.Parent() || !э.Visible() || э.вид() == формы::Вид::Линия) return false;
    if (э.вид() == формы::Вид::Надпись && э.Caption().trimmed().isEmpty() && !э.Opaque() && !э.BorderStyle()) return false;
    return э.Width() > 0 && э.Height() > 0;
}

// Room closed up by `t` (1: as designed, 0: down to кТесно); less room than кТесно stays as it is.
double Сжато(double зазор, double t) { return зазор <= кТесно ? зазор : кТесно + t * (зазор - кТесно); }

// A control (or a row of them) as one axis of closing up sees it: where it starts and ends along
// the axis as it stands, its size along it after closing up, and its extent across; a block that
// does not show keeps only its room from the axis' start.
struct Блок {
    double начало, конец, размер, поперёк_от, поперёк_до;
    bool виден = true;
};

// The blocks' new starts along the axis: each keeps from the axis' start (0) and from every block
// before it that it faces across the axis the room it had, closed up by `t`. Blocks that overlap
// keep their overlap, or with `разнять` are set кТесно apart, the later one after the earlier.
std::vector<double> Сомкнуть(const std::vector<Блок>& блоки, double t, bool разнять) {
    std::vector<size_t> порядок(блоки.size());
    for (size_t i = 0; i < порядок.size(); ++i) порядок[i] = i;
    std::stable_sort(порядок.begin(), порядок.end(), [&](size_t а, size_t б) { return блоки[а].начало < блоки[б].начало; });
    std::vector<double> начала(блоки.size());
    for (size_t к = 0; к < порядок.size(); ++к) {
        const Блок& б = блоки[порядок[к]];
        double начало = Сжато(б.начало, t);
        for (size_t п = 0; п < к; ++п) {
            const Блок& а = блоки[порядок[п]];
            if (!а.виден || !б.виден || а.поперёк_от >= б.поперёк_до || б.поперёк_от >= а.поперёк_до) continue;
            if (а.начало == б.начало && !разнять) continue;
            const double зазор = б.начало - а.конец;
            const double новый = зазор < 0 ? (разнять ? кТесно : зазор) : Сжато(зазор, t);
            начало = std::max(начало, начала[порядок[п]] + а.размер + новый);
        }
        начала[порядок[к]] = начало;
    }
    return начала;
}

// The largest share of the designed room, in steps of 1/1024, at which `годится` holds; -1 where
// it holds not even with all room closed up.
double Наибольшее(const std::function<bool(double)>& годится) {
    if (годится(1)) return 1;
    if (!годится(0)) return -1;
    double да = 0, нет = 1;
    while (нет - да > 1.0 / 1024) (годится((да + нет) / 2) ? да : нет) = (да + нет) / 2;
    return да;
}

// The rows of buttons a screen has: those on the screen itself, and those standing together in a
// frame (the answers as labels or frames in theirs).
struct Ряды {
    std::vector<std::vector<Элемент*>> на_экране, в_рамках;
    explicit Ряды(const Экран& экран) {
        for (const QStringList& ряд : кРяды) {
            std::vector<Элемент*> свои, в_рамке;
            for (const QString& имя : ряд)
                if (Элемент* э = экран.Найти(имя)) (э->Parent() ? в_рамке : свои).push_back(э);
            if (!свои.empty()) на_экране.push_back(std::move(свои));
            const bool в_одной = !в_рамке.empty() && std::all_of(в_рамке.begin(), в_рамке.end(), [&](const Элемент* э) {
                return э->Parent() == в_рамке.front()->Parent();
            });
            if (в_одной) в_рамках.push_back(std::move(в_рамке));
        }
    }
    // Whether a control on the screen itself stands in one of its rows.
    bool В_ряду(const Элемент& э) const {
        return std::any_of(на_экране.begin(), на_экране.end(),
                           [&](const auto& ряд) { return std::find(ряд.begin(), ряд.end(), &э) != ряд.end(); });
    }
};

class Умещение {
public:
    Умещение(Экран& экран, const Разметка& разметка)
        : экран_(экран), разметка_(разметка), ряды_(экран) {}

    // The rows, then the rows of buttons that do not fit laid out again and the rows run once more
    // with them pinned, so that what the rows place under them follows; so too frames that overlap
    // and the frames of answers that run past the display's edge, their contents closed up. A
    // screen wider than the display whose placing does not fit it is laid out as on a window of the
    // display's width first (its height stays its own: what stands low on it goes as low as the
    // display lets it).
    void Применить() {
        double W = экран_.Width();
        const double H = экран_.Height();
        for (int проход = 0; проход < 6; ++проход) {
            не_умещается_ = false;
            разметка_.Применить(экран_, W, H, [this](Элемент& э) { Разместить(э); });
            bool новые = false;
            for (const auto& ряд : ряды_.на_экране) новые = Уложить(ряд) || новые;
            if (не_умещается_ && W > Экран::W()) {
                W = Экран::W();
                закреплённые_.clear();
                continue;
            }
            новые = Развести_рамки() || новые;
            for (const auto& ряд : ряды_.в_рамках) новые = Сжать_к_ряду(ряд) || новые;
            if (!новые) break;
        }
        for (const auto& ряд : ряды_.в_рамках)
            if (const auto места = Места_в_рамке(ряд))
                for (const auto& [э, left] : *места) э->SetLeft(left);
    }

private:
    // A control a row has placed: at its pinned place, or else kept on the display: a control
    // wider than the display at its left edge, one that fits inside it; moved so, it goes below a
    // control that shows where the design put it (no row moves it) and that it would cover.
    void Разместить(Элемент& э) {
        if (э.Parent() || э.вид() == формы::Вид::Линия) return;
        if (auto п = закреплённые_.find(&э); п != закреплённые_.end()) {
            э.Move(п->second.x(), п->second.y());
            return;
        }
        if (ряды_.В_ряду(э)) return;
        const double SW = Экран::W(), left = э.Width() >= SW ? 0 : std::clamp(э.Left(), 0.0, SW - э.Width());
        if (left == э.Left()) return;
        не_умещается_ = true;
        э.SetLeft(left);
        for (const auto& другой : экран_.Элементы())
            if (другой.get() != &э && Показывает(*другой) && !разметка_.Размещает(другой->Name()) &&
                Место(*другой).intersects(Место(э)) && другой->Top() + другой->Height() + э.Height() <= Экран::H())
                э.SetTop(другой->Top() + другой->Height());
    }

    // A row of buttons that overlaps itself, leaves the display or meets the layout indicator's
    // corner: on the display and, where its buttons do not fit where they stand, spread over the
    // display's width (left of the indicator at its height) with equal room between them, or
    // stacked where they do not fit side by side. True where it pins a place anew.
    bool Уложить(const std::vector<Элемент*>& ряд) {
        const double SW = Экран::W(), SH = Экран::H();
        const QRectF угол = Экран::Угол_индикатора();
        bool тесно = false, вне = false;
        for (size_t i = 0; i < ряд.size(); ++i) {
            const QRectF м = Место(*ряд[i]);
            вне = вне || м.left() < 0 || м.right() > SW || м.bottom() > SH || м.intersects(угол);
            for (size_t j = i + 1; j < ряд.size(); ++j) тесно = тесно || м.intersects(Место(*ряд[j]));
        }
        if (!тесно && !вне) return false;
        не_умещается_ = true;

        double верх = ряд.front()->Top(), высота = 0;
        for (const Элемент* э : ряд) верх = std::min(верх, э->Top());
        for (const Элемент* э : ряд) высота = std::max(высота, э->Top() + э->Height() - верх);
        верх = std::max(0.0, std::min(верх, SH - высота - кНиз));

        // Side by side where they stand, if that fits; else spread, or stacked.
        auto справа = [&](double y, double h) { return y < угол.bottom() && y + h > угол.top() ? угол.left() - кЗазор : SW; };
        bool стоят = !тесно;
        for (const Элемент* э : ряд) стоят = стоят && э->Left() >= 0 && э->Left() + э->Width() <= справа(верх, высота);
        Места<QPointF> места;
        if (стоят) {
            for (Элемент* э : ряд) места[э] = {э->Left(), верх};
        } else {
            for (size_t от = 0; от < ряд.size();) {
                const double край = справа(верх, высота);
                size_t до = от;
                double ширина = 0;
                while (до < ряд.size() && (до == от || ширина + ряд[до]->Width() + (до - от + 2) * кЗазор <= край))
                    ширина += ряд[до++]->Width();
                const double зазор = std::max(0.0, (край - ширина) / double(до - от + 1));
                double x = зазор;
                for (size_t i = от; i < до; ++i) {
                    места[ряд[i]] = {x, верх};
                    x += ряд[i]->Width() + зазор;
                }
                от = до;
                верх += высота + кЗазор;
            }
        }
        bool новые = false;
        for (const auto& [э, место] : места) {
            const auto п = закреплённые_.find(э);
            новые = новые || п == закреплённые_.end() || п->second != место;
            закреплённые_[э] = место;
            э->Move(место.x(), место.y());
        }
        return новые;
    }

    // A row in a frame whose end runs past the display's right edge, the frame being wider than
    // the display: its last controls moved left, each only as far as it must to end on the display
    // clear of the next, where the row still fits in the frame so (else none). Nothing where the
    // frame ends on the display.
    std::optional<std::vector<std::pair<Элемент*, double>>> Места_в_рамке(const std::vector<Элемент*>& ряд) const {
        const Элемент& рамка = *ряд.front()->Parent();
        if (рамка.На_экране().right() <= Экран::W()) return std::vector<std::pair<Элемент*, double>>{};
        double край = Экран::W() - рамка.На_экране().left() - кЗазор;
        std::vector<Элемент*> по_порядку = ряд;
        std::sort(по_порядку.begin(), по_порядку.end(), [](const Элемент* а, const Элемент* б) { return а->Left() < б->Left(); });
        std::vector<std::pair<Элемент*, double>> места(по_порядку.size());
        for (size_t i = по_порядку.size(); i-- > 0;) {
            места[i] = {по_порядку[i], std::min(по_порядку[i]->Left(), край - по_порядку[i]->Width())};
            край = места[i].second - кЗазор;
        }
        if (места.front().second < 0) return std::nullopt;
        return места;
    }

    // Whether a frame holds a row of answers, or a frame that does: closing up a frame's contents
    // closes up such a frame's too, its answers coming together; other frames in it move whole.
    bool Ведёт_к_ряду(const Элемент& рамка) const {
        for (const auto& ряд : ряды_.в_рамках)
            for (const Элемент* р = ряд.front()->Parent(); р; р = р->Parent())
                if (р == &рамка) return true;
        return false;
    }

    // The new lefts and widths of a frame's contents, and of the frame itself, with their room
    // closed up by `t` (see Сомкнуть): each control keeps from the frame's left edge and from every
    // control left of it on its height the room it had, closed up so; the frame ends after its
    // last control with the room it had there closed up alike. Returns the frame's new width; a
    // frame with lines in it (drawn by their ends) stays as it is.
    double Сжать(Элемент& рамка, double t, Места<QRectF>& места) const {
        std::vector<Элемент*> внутри;
        for (const auto& э : экран_.Элементы())
            if (э->Parent() == &рамка) {
                if (э->вид() == формы::Вид::Линия) return рамка.Width();
                внутри.push_back(э.get());
            }
        if (внутри.empty()) return рамка.Width();
        std::vector<Блок> блоки;
        double было = 0;
        for (Элемент* э : внутри) {
            const double ширина = э->вид() == формы::Вид::Рамка && Ведёт_к_ряду(*э) ? Сжать(*э, t, места) : э->Width();
            блоки.push_back({э->Left(), э->Left() + э->Width(), ширина, э->Top(), э->Top() + э->Height(), э->Visible()});
            было = std::max(было, э->Left() + э->Width());
        }
        const std::vector<double> начала = Сомкнуть(блоки, t, false);
        double стало = 0;
        for (size_t i = 0; i < внутри.size(); ++i) {
            места[внутри[i]] = {начала[i], внутри[i]->Top(), блоки[i].размер, внутри[i]->Height()};
            стало = std::max(стало, начала[i] + блоки[i].размер);
        }
        const double ширина = стало + Сжато(рамка.Width() - было, t);
        места[&рамка] = {рамка.Left(), рамка.Top(), ширина, рамка.Height()};
        return ширина;
    }

    // Sets the places closed up; true where one changed.
    static bool Поставить(const Места<QRectF>& места) {
        bool сдвинуто = false;
        for (const auto& [э, м] : места) {
            сдвинуто = сдвинуто || э->Left() != м.left() || э->Width() != м.width();
            э->SetLeft(м.left());
            э->SetWidth(м.width());
        }
        return сдвинуто;
    }

    // Frames that show side by side and overlap (Д17's bar chart over its pies on a narrow
    // display): their contents closed up (as little as lets them stand side by side kept кТесно
    // from the display's edges and from one another), then, where the rows still place them over
    // one another, pinned side by side with equal room between them. True where it changed a place.
    bool Развести_рамки() {
        std::vector<Элемент*> рамки;
        for (const auto& э : экран_.Элементы())
            if (э->вид() == формы::Вид::Рамка && Показывает(*э)) рамки.push_back(э.get());
        std::vector<Элемент*> внахлёст;
        for (Элемент* а : рамки)
            for (Элемент* б : рамки)
                if (а != б && Место(*а).intersects(Место(*б))) {
                    внахлёст.push_back(а);
                    break;
                }
        if (внахлёст.size() < 2) return false;
        не_умещается_ = true;
        const double SW = Экран::W(), поля = кТесно * double(внахлёст.size() + 1);
        auto ширины = [&](double t, Места<QRectF>& места) {
            double сумма = 0;
            for (Элемент* р : внахлёст) сумма += Сжать(*р, t, места);
            return сумма;
        };
        const double t = Наибольшее([&](double t) {
            Места<QRectF> места;
            return ширины(t, места) + поля <= SW + 1;
        });
        if (t < 1) {
            Места<QRectF> места;
            ширины(std::max(t, 0.0), места);
            if (Поставить(места)) return true;
        }
        std::sort(внахлёст.begin(), внахлёст.end(), [](const Элемент* а, const Элемент* б) { return а->Left() < б->Left(); });
        double сумма = 0;
        for (const Элемент* р : внахлёст) сумма += р->Width();
        const double зазор = std::max(кТесно, (SW - сумма) / double(внахлёст.size() + 1));
        double x = зазор;
        for (Элемент* р : внахлёст) {
            закреплённые_[р] = {x, р->Top()};
            р->Move(x, р->Top());
            x += р->Width() + зазор;
        }
        return true;
    }

    // A row of answers in a frame that runs past the display's right edge and does not fit there by
    // moving its last answers left (Д9's options, in their frame in the statement's): the contents
    // of the outermost frame closed up, the row's frame's with them, as little as ends that frame
    // кТесно inside the display. True where it changed a place.
    bool Сжать_к_ряду(const std::vector<Элемент*>& ряд) {
        if (Места_в_рамке(ряд)) return false;
        Элемент& рамка = *ряд.front()->Parent();
        Элемент* внешняя = &рамка;
        while (внешняя->Parent()) внешняя = внешняя->Parent();
        auto правее = [&](double t, Места<QRectF>& места) {
            Сжать(*внешняя, t, места);
            double x = места[&рамка].right();
            for (Элемент* р = рамка.Parent(); р; р = р->Parent()) x += места.count(р) ? места[р].left() : р->Left();
            return x;
        };
        const double t = Наибольшее([&](double t) {
            Места<QRectF> места;
            return правее(t, места) <= Экран::W() - кТесно;
        });
        if (t >= 1) return false;
        не_умещается_ = true;
        Места<QRectF> места;
        правее(std::max(t, 0.0), места);
        return Поставить(места);
    }

    Экран& экран_;
    const Разметка& разметка_;
    const Ряды ряды_;
    Места<QPointF> закреплённые_;
    bool не_умещается_ = false;   // the last pass moved something to keep it on the display
};

// How far down a frame shows something: its lowest visible control's bottom, a line's lower end,
// a label that draws only its text at the end of its last line (nothing for blanks alone); none
// where nothing in it shows.
std::optional<double> Низ_содержимого(const Экран& экран, const Элемент& рамка) {
    std::optional<double> низ;
    for (const auto& э : экран.Элементы()) {
        if (э->Parent() != &рамка || !э->Visible()) continue;
        double н = э->Top() + э->Height();
        if (э->вид() == формы::Вид::Линия) н = std::max(э->Top(), э->Height());   // its ends' heights
        else if (э->вид() == формы::Вид::Надпись && !э->Opaque() && !э->BorderStyle()) {
            if (э->Caption().trimmed().isEmpty()) continue;
            н = э->Top() + std::min(э->Height(), double(э->Строки_надписи().size()) * формы::Высота_строки(э->Font()));
        }
        низ = std::max(низ.value_or(0), н);
    }
    return низ;
}

// What shows of a task, one under another down the display, closed up where it runs under the
// leaving buttons, past the display's bottom or into the layout indicator's corner, or overlaps
// itself: its room (see Сомкнуть), and the room a frame leaves below what it shows, closed up as
// little as lets it end кТесно above them, a row of buttons moving as one. Where even all room
// closed up does not do, the leaving buttons go down to the display's bottom (clear of the corner)
// and the room is closed up as that lets; where that does not do either, the room stays closed up
// and the leaving buttons lie over the last lines.
void Сомкнуть_столбец(Экран& экран, Сомкнутое& сомкнутое) {
    const double SH = Экран::H();
    const QRectF угол = Экран::Угол_индикатора();
    const Ряды ряды(экран);
    std::vector<Элемент*> уход;
    std::vector<std::vector<Элемент*>> части;
    for (const auto& ряд : ряды.на_экране) {
        std::vector<Элемент*> видны;
        for (Элемент* э : ряд)
            if (Показывает(*э)) видны.push_back(э);
        if (видны.empty()) continue;
        if (кРяды.back().contains(ряд.front()->Name())) уход = std::move(видны);
        else части.push_back(std::move(видны));
    }
    for (const auto& э : экран.Элементы())
        if (Показывает(*э) && !ряды.В_ряду(*э)) части.push_back({э.get()});
    if (части.empty()) return;
    auto место = [](const std::vector<Элемент*>& члены) {
        QRectF м;
        for (const Элемент* э : члены) м |= Место(*э);
        return м;
    };
    // How low each part may end: above the leaving buttons it stands over, above the corner, on the
    // display; `поле` the room it keeps from them.
    auto низ = [&](size_t i, double поле) {
        const QRectF м = место(части[i]);
        double н = SH - (поле > 0 ? кНиз : 0);
        if (м.left() < угол.right() && м.right() > угол.left()) н = std::min(н, угол.top() - поле);
        for (const Элемент* б : уход)
            if (м.left() < б->Left() + б->Width() && м.right() > б->Left()) н = std::min(н, б->Top() - поле);
        return н;
    };
    bool умещается = true;
    for (size_t i = 0; i < части.size(); ++i) {
        const QRectF м = место(части[i]);
        умещается = умещается && м.bottom() <= низ(i, 0);
        for (size_t j = i + 1; j < части.size(); ++j) умещается = умещается && !м.intersects(место(части[j]));
    }
    if (умещается) return;

    std::vector<std::optional<double>> содержимое(части.size());
    for (size_t i = 0; i < части.size(); ++i)
        if (части[i].size() == 1 && части[i].front()->вид() == формы::Вид::Рамка)
            содержимое[i] = Низ_содержимого(экран, *части[i].front());
    auto блоки = [&](double t) {
        std::vector<Блок> б;
        for (size_t i = 0; i < части.size(); ++i) {
            const QRectF м = место(части[i]);
            const double высота = содержимое[i] ? *содержимое[i] + Сжато(м.height() - *содержимое[i], t) : м.height();
            б.push_back({м.top(), м.bottom(), высота, м.left(), м.right()});
        }
        return б;
    };
    auto годится = [&](double t) {
        const std::vector<Блок> б = блоки(t);
        const std::vector<double> верхи = Сомкнуть(б, t, true);
        for (size_t i = 0; i < части.size(); ++i)
            if (верхи[i] + б[i].размер > низ(i, кТесно)) return false;
        return true;
    };
    double t = Наибольшее(годится);
    if (t < 0 && !уход.empty()) {
        // The leaving buttons as low as the display lets them, off the corner.
        double вниз = SH;
        for (const Элемент* б : уход) {
            const bool у_угла = б->Left() < угол.right() && б->Left() + б->Width() > угол.left();
            вниз = std::min(вниз, (у_угла ? угол.top() - кТесно : SH - кНиз) - б->Top() - б->Height());
        }
        if (вниз > 0)
            for (Элемент* б : уход) {
                сомкнутое.Запомнить(*б);
                б->SetTop(б->Top() + вниз);
            }
        t = Наибольшее(годится);
    }
    t = std::max(t, 0.0);
    const std::vector<Блок> б = блоки(t);
    const std::vector<double> верхи = Сомкнуть(б, t, true);
    for (size_t i = 0; i < части.size(); ++i)
        for (Элемент* э : части[i]) {
            сомкнутое.Запомнить(*э);
            э->SetTop(э->Top() + верхи[i] - б[i].начало);
            if (содержимое[i]) э->SetHeight(б[i].размер);
        }
}

}  // namespace

void Разместить_на_дисплее(Экран& экран, const Разметка& разметка) { Умещение(экран, разметка).Применить(); }

void Сомкнутое::Запомнить(Элемент& э) {
    if (std::none_of(места_.begin(), места_.end(), [&](const auto& м) { return м.first == &э; }))
        места_.emplace_back(&э, Место(э));
}

void Сомкнутое::Вернуть() {
    for (const auto& [э, м] : места_) {
        э->Move(м.left(), м.top());
        э->SetHeight(м.height());
    }
    места_.clear();
}

void Экран_задания::Уместить_показанное() { Сомкнуть_столбец(*this, сомкнутое_); }

}  // namespace шаблоны
