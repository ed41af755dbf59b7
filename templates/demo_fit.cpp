// A demo task on a display smaller than its placing needs: its rows placed as the task places them,
// then, only where that does not fit the display, what the pupil sees kept on it and clear of one
// another. On a display the task's placing fits nothing moves.
#include "templates/demo.h"

#include <QRectF>
#include <algorithm>
#include <map>

namespace шаблоны {

namespace {

// The rows of buttons a task keeps together, each in its order from left to right: the answers,
// the box with ОК, the leaving buttons.
const std::vector<QStringList> кРяды = {
    {QStringLiteral("Отв1"), QStringLiteral("Отв2"), QStringLiteral("Отв3"), QStringLiteral("Отв4"), QStringLiteral("Не_знаю")},
    {QStringLiteral("Ответ"), QStringLiteral("ОК")},
    {QStringLiteral("Вопросы"), QStringLiteral("Повтор"), QStringLiteral("Результат")},
};
// The least room the fitting leaves between the controls it places (8 pixels), and between them and
// the display's bottom edge (2 pixels).
constexpr double кЗазор = 120, кНиз = 30;

QRectF Место(const Элемент& э) { return {э.Left(), э.Top(), э.Width(), э.Height()}; }

// What shows of a control on the screen itself: a label with no text that draws no background or
// border shows nothing, and lines are drawn where their ends are.
bool Показывает(const Элемент& э) {
    if (э.Parent() || !э.Visible() || э.вид() == формы::Вид::Линия) return false;
    if (э.вид() == формы::Вид::Надпись && э.Caption().trimmed().isEmpty() && !э.Opaque() && !э.BorderStyle()) return false;
    return э.Width() > 0 && э.Height() > 0;
}

class Умещение {
public:
    Умещение(Экран& экран, const Разметка& разметка) : экран_(экран), разметка_(разметка) {
        for (const QStringList& ряд : кРяды) {
            std::vector<Элемент*> на_экране, в_рамке;
            for (const QString& имя : ряд)
                if (Элемент* э = экран.Найти(имя)) (э->Parent() ? в_рамке : на_экране).push_back(э);
            if (!на_экране.empty()) ряды_.push_back(std::move(на_экране));
            const bool в_одной = !в_рамке.empty() && std::all_of(в_рамке.begin(), в_рамке.end(), [&](const Элемент* э) {
                return э->Parent() == в_рамке.front()->Parent();
            });
            if (в_одной) ряды_в_рамках_.push_back(std::move(в_рамке));
        }
    }

    // The rows, then the rows of buttons that do not fit laid out again and the rows run once more
    // with them pinned, so that what the rows place under them follows. A screen wider than the
    // display whose placing does not fit it is laid out as on a window of the display's width first
    // (its height stays its own: what stands low on it goes as low as the display lets it).
    void Применить() {
        double W = экран_.Width();
        const double H = экран_.Height();
        for (int проход = 0; проход < 4; ++проход) {
            не_умещается_ = false;
            разметка_.Применить(экран_, W, H, [this](Элемент& э) { Разместить(э); });
            bool новые = false;
            for (const auto& ряд : ряды_) новые = Уложить(ряд) || новые;
            if (не_умещается_ && W > Экран::W()) {
                W = Экран::W();
                закреплённые_.clear();
                continue;
            }
            if (!новые) break;
        }
        for (const auto& ряд : ряды_в_рамках_) Подвинуть_в_рамке(ряд);
    }

private:
    bool В_ряду(const Элемент& э) const {
        for (const auto& ряд : ряды_)
            if (std::find(ряд.begin(), ряд.end(), &э) != ряд.end()) return true;
        return false;
    }

    // A control a row has placed: at its pinned place, or else kept on the display: a control
    // wider than the display at its left edge, one that fits inside it; moved so, it goes below a
    // control that shows where the design put it (no row moves it) and that it would cover.
    void Разместить(Элемент& э) {
        if (э.Parent() || э.вид() == формы::Вид::Линия) return;
        if (auto п = закреплённые_.find(&э); п != закреплённые_.end()) {
            э.Move(п->second.x(), п->second.y());
            return;
        }
        if (В_ряду(э)) return;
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
        std::map<Элемент*, QPointF> места;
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

    // A row in a frame (the answers as labels or frames in theirs) whose end runs past the display's
    // right edge, the frame being wider than the display: its last controls moved left, each only as
    // far as it must to end on the display clear of the next, while the row still fits in the frame.
    void Подвинуть_в_рамке(const std::vector<Элемент*>& ряд) {
        const Элемент& рамка = *ряд.front()->Parent();
        double слева = 0;
        for (const Элемент* р = &рамка; р; р = р->Parent()) слева += р->Left();
        if (слева + рамка.Width() <= Экран::W()) return;
        double край = Экран::W() - слева - кЗазор;
        std::vector<Элемент*> по_порядку = ряд;
        std::sort(по_порядку.begin(), по_порядку.end(), [](const Элемент* а, const Элемент* б) { return а->Left() < б->Left(); });
        std::vector<double> места(по_порядку.size());
        for (size_t i = по_порядку.size(); i-- > 0;) {
            места[i] = std::min(по_порядку[i]->Left(), край - по_порядку[i]->Width());
            край = места[i] - кЗазор;
        }
        if (места.front() < 0) return;
        for (size_t i = 0; i < по_порядку.size(); ++i) по_порядку[i]->SetLeft(места[i]);
    }

    Экран& экран_;
    const Разметка& разметка_;
    std::vector<std::vector<Элемент*>> ряды_, ряды_в_рамках_;
    std::map<Элемент*, QPointF> закреплённые_;
    bool не_умещается_ = false;   // the last pass moved something to keep it on the display
};

}  // namespace

void Разместить_на_дисплее(Экран& экран, const Разметка& разметка) { Умещение(экран, разметка).Применить(); }

}  // namespace шаблоны
