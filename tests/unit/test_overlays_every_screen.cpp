// Every value and sign laid over a caption, on every screen, in every state the gallery shows and
// in every variant (and place) of a task, at every display size: it stands inside the blank it
// fills, clear of the words on either side, and on that blank's line (its baseline within a pixel
// of the line's; an index, an exponent and a place value where the rule puts them), inside its
// frame and clear of the frame's border. And every control whose text or sign lies over a line of
// another caption is one of the overlays its screen lists.
#include "screen_probe.h"
#include "templates/demo/task.h"
#include "templates/question/overlays.h"
#include "templates/drawing/sign_strip.h"

#include <gtest/gtest.h>

#include <QRectF>
#include <cmath>
#include <optional>

namespace {

using namespace формы;
using шаблоны::Вставка;

constexpr double П = Твипов_в_пикселе;

QString Имя(const Элемент& э) { return э.Index() >= 0 ? QStringLiteral("%1(%2)").arg(э.Name()).arg(э.Index()) : э.Name(); }

// Where a control's container starts on the screen, in twips.
QPointF Начало(const Элемент& э) { return э.Parent() ? э.Parent()->На_экране().topLeft() : QPointF(); }

// Front to back: the place in the screen's list of the control's outermost container, then its own.
std::pair<int, int> Место_в_стопке(const Экран& экран, const Элемент& э) {
    const Элемент* внешний = &э;
    while (внешний->Parent()) внешний = внешний->Parent();
    int a = -1, b = -1;
    const auto& все = экран.Элементы();
    for (int i = 0; i < int(все.size()); ++i) {
        if (все[size_t(i)].get() == внешний) a = i;
        if (все[size_t(i)].get() == &э) b = i;
    }
    return {a, b};
}

// What a control draws that could lie over a caption, in screen twips: a one-line label its text
// without the blanks about it, a sign strip its sign where its frame lets it show.
struct Рисуемое {
    QRectF место;
    double базовая = 0;
};

std::optional<Рисуемое> Что_рисует(const Элемент& э) {
    const QPointF н = Начало(э);
    if (const auto знак = шаблоны::Знак_на_полосе(э)) {
        const QRectF место(н.x() + э.Left() + знак->слева, н.y() + э.Top(), знак->справа - знак->слева, э.Height());
        if (const Элемент* рамка = э.Parent()) {
            const QRectF внутри(Начало(*рамка) + QPointF(рамка->Left(), рамка->Top()), QSizeF(рамка->Width(), рамка->Height()));
            if (!внутри.intersects(место)) return std::nullopt;
        }
        return Рисуемое{место, н.y() + э.Top() + знак->базовая};
    }
    if (э.вид() != Вид::Надпись || э.Строки_надписи().size() != 1) return std::nullopt;
    const QString& т = э.Caption();
    qsizetype от = 0, до = т.size();
    while (от < до && т[от] == u' ') ++от;
    while (до > от && т[до - 1] == u' ') --до;
    if (от == до) return std::nullopt;
    const auto м = э.Где_нарисовано(от, до);
    if (м.строка < 0) return std::nullopt;
    return Рисуемое{QRectF(н.x() + э.Left() + м.слева, н.y() + э.Top() + м.верх, м.справа - м.слева,
                           Высота_строки(э.Font())),
                    н.y() + э.Top() + м.базовая};
}

// The lines a label draws, in screen twips: each from its first to its last character, one line
// pitch high.
std::vector<QRectF> Линии(const Элемент& м) {
    std::vector<QRectF> линии;
    const QString& т = м.Caption();
    const QPointF н = Начало(м) + QPointF(м.Left(), м.Top());
    qsizetype позиция = 0;
    for (const QString& линия : м.Строки_надписи()) {
        const qsizetype начало = линия.isEmpty() ? позиция : т.indexOf(линия, позиция);
        if (начало < 0) break;
        позиция = начало + линия.size();
        const auto место = м.Где_нарисовано(начало, позиция);
        if (место.строка < 0) break;
        линии.push_back(QRectF(н.x() + место.слева, н.y() + место.верх, место.справа - место.слева,
                               Высота_строки(м.Font())));
    }
    return линии;
}

// Each listed overlay that shows stands in its place: inside its run of blanks (or over its
// characters), on its line, inside its frame and clear of the frame's border.
void Проверить_вставки(const Экран& экран, const QString& где) {
    for (const Вставка& в : шаблоны::Вставки_экрана(экран)) {
        const Элемент* э = шаблоны::Элемент_вставки(экран, в.элемент);
        const Элемент* метка = шаблоны::Элемент_вставки(экран, в.метка);
        ASSERT_TRUE(э && метка) << qPrintable(где + ": " + в.элемент + " over " + в.метка);
        if (!э->Действительно_видим() || !метка->Действительно_видим() || !Что_рисует(*э)) continue;
        const QString что = где + ": " + в.элемент + " over " + в.метка + " \"" + метка->Caption().left(40) + "\"";
        const шаблоны::Место_вставки м = шаблоны::Где_вставка(экран, в);
        ASSERT_TRUE(м.найдено) << qPrintable(что + ": its place is not drawn");
        if (в.знак >= 0) {
            EXPECT_NEAR((м.знак_слева + м.знак_справа) / 2, (м.слева + м.справа) / 2, П)
                << qPrintable(что + ": not over the middle of its characters");
        } else {
            if (!м.открыто_слева) {
                EXPECT_GE(м.знак_слева, м.слева - П / 2) << qPrintable(что + ": over the word before its blank");
            } else {
                EXPECT_LE(м.знак_справа, м.слева + П / 2) << qPrintable(что + ": over the text it stands before");
            }
            // An index wider than the one blank its caption leaves after the number (Д4's ")₁₀=")
            // reaches on under the next sign, lowered below it.
            const bool тесно = в.высота == шаблоны::Высота_вставки::Индекс && м.знак_справа - м.знак_слева > м.справа - м.слева;
            if (!м.открыто && !м.открыто_слева && !тесно) {
                EXPECT_LE(м.знак_справа, м.справа + П / 2) << qPrintable(что + ": over the word after its blank");
            }
        }
        // On its line's baseline; a place value on the line's top; an index below the baseline and
        // an exponent above it, by less than half the line's height over its baseline.
        using шаблоны::Высота_вставки;
        const double подъём = м.базовая - м.верх_строки;
        const double сдвиг = в.высота == Высота_вставки::На_строке ? 0 : в.высота == Высота_вставки::Над_строкой ? -подъём : м.сдвиг;
        if (в.высота == Высота_вставки::Индекс) {
            EXPECT_TRUE(сдвиг >= П && сдвиг < подъём / 2) << qPrintable(что) << ": an index lowered by " << сдвиг;
        }
        if (в.высота == Высота_вставки::Показатель) {
            EXPECT_TRUE(-сдвиг >= П && -сдвиг < подъём / 2) << qPrintable(что) << ": an exponent raised by " << -сдвиг;
        }
        EXPECT_NEAR(м.базовая_знака, м.базовая + сдвиг, П) << qPrintable(что + ": not on its line");
        if (!в.основание.isEmpty()) {
            EXPECT_NEAR(м.базовая_основания, м.базовая + м.сдвиг_основания, П) << qPrintable(что + ": its base is off its line");
            EXPECT_TRUE(м.сдвиг_основания >= П && м.сдвиг_основания < подъём / 2) << qPrintable(что + ": its base is no index");
        }
        // Inside its frame, clear of the frame's border at its sides by three pixels or more.
        if (const Элемент* рамка = э->Parent()) {
            const double левый_край = Начало(*э).x() - Начало(*рамка).x() - рамка->Left();
            const double л = м.знак_слева - левый_край, п = м.знак_справа - левый_край;
            EXPECT_GE(л, 4 * П) << qPrintable(что + ": on its frame's left border");
            EXPECT_LE(п, рамка->Width() - 4 * П) << qPrintable(что + ": on its frame's right border");
        }
    }
}

// Every control drawn over a line of another caption is an overlay the screen lists for it.
void Проверить_перекрытия(const Экран& экран, const QString& где) {
    QStringList вставки;
    for (const Вставка& в : шаблоны::Вставки_экрана(экран)) {
        вставки << в.элемент + " over " + в.метка;
        if (!в.основание.isEmpty()) вставки << в.основание + " over " + в.метка;
    }
    for (const auto& к : экран.Элементы()) {
        if (!к->Действительно_видим()) continue;
        const auto р = Что_рисует(*к);
        if (!р) continue;
        for (const auto& м : экран.Элементы()) {
            // An overlay shares its caption's container: controls of other containers that meet are
            // the layout's matter.
            if (м.get() == к.get() || м->вид() != Вид::Надпись || !м->Действительно_видим() || м->Caption().isEmpty() ||
                м->Parent() != к->Parent())
                continue;
            // An opaque label in front hides what lies behind it; a twin at the same place (a
            // word drawn over itself in another colour) lies over nothing.
            if (м->Opaque() && Место_в_стопке(экран, *м) < Место_в_стопке(экран, *к)) continue;
            if (м->Caption() == к->Caption() && Начало(*м) + QPointF(м->Left(), м->Top()) ==
                                                   Начало(*к) + QPointF(к->Left(), к->Top()))
                continue;
            for (const QRectF& линия : Линии(*м)) {
                const double общее = std::min(р->место.bottom(), линия.bottom()) - std::max(р->место.top(), линия.top());
                const bool на_линии = общее >= р->место.height() / 2 && р->место.right() > линия.left() + П / 2 &&
                                      р->место.left() < линия.right() - П / 2;
                if (!на_линии) continue;
                const QString пара = Имя(*к) + " over " + Имя(*м);
                // A caption does not lie over the overlays laid over it.
                if (вставки.contains(Имя(*м) + " over " + Имя(*к))) break;
                EXPECT_TRUE(вставки.contains(пара)) << qPrintable(где + ": " + пара + " \"" + м->Caption().left(40) +
                                                                  "\" is not one of its overlays");
                break;
            }
        }
    }
}

void Проверить(const Экран& экран, const QString& где) {
    Проверить_вставки(экран, где);
    Проверить_перекрытия(экран, где);
}

class Вставки : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(Вставки, Каждая_в_своём_промежутке_на_своей_строке) {
    const auto [ширина, высота] = GetParam();
    проба::Свежая_программа(ширина, высота);
    const QStringList имена = Приложение::Текущее().Известные();
    for (const QString& имя : имена) {
        for (int состояние = -1;; ++состояние) {
            проба::Свежая_программа(ширина, высота);
            Экран& э = Screens(имя);
            if (шаблоны::Ход_экрана(э)) Screens(шаблоны::кДем09).Show();
            э.Show();
            const auto состояния = э.Состояния_для_галереи();
            if (состояние >= int(состояния.size())) break;
            if (состояние >= 0) состояния[size_t(состояние)].привести();
            const QString где = QStringLiteral("%1 %2 at %3x%4")
                                    .arg(имя, состояние < 0 ? QStringLiteral("start") : состояния[size_t(состояние)].имя)
                                    .arg(ширина)
                                    .arg(высота);
            Проверить(э, где);
        }
        // Every variant of a task at every place of its right option, as its showing fills it.
        проба::Свежая_программа(ширина, высота);
        auto* задание = dynamic_cast<шаблоны::Экран_задания*>(&Screens(имя));
        if (!задание) continue;
        Screens(шаблоны::кДем09).Show();
        задание->Show();
        const шаблоны::Задание& д = задание->Данные_задания();
        for (int вариант = 1; вариант <= д.Вариантов(); ++вариант)
            for (int место = 1; место <= (д.место ? 4 : 1); ++место) {
                if (д.место) задание->Ход().Жребий_().место = uint8_t(место);
                задание->Показать_вариант(вариант);
                Проверить(*задание, QStringLiteral("%1 variant %2 place %3 at %4x%5")
                                        .arg(имя).arg(вариант).arg(место).arg(ширина).arg(высота));
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Дисплеи, Вставки,
                         ::testing::Values(std::pair{640, 480}, std::pair{800, 600}, std::pair{1024, 768},
                                           std::pair{1920, 1080}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& i) {
                             return std::to_string(i.param.first) + "x" + std::to_string(i.param.second);
                         });

}  // namespace

namespace {

// Where a label draws the middle of its `знак`-th character, in twips on its container.
double Середина_знака(const Элемент& метка, qsizetype знак) {
    const auto м = метка.Где_нарисовано(знак, знак + 1);
    EXPECT_GE(м.строка, 0) << qPrintable(метка.Name()) << " does not draw character " << знак;
    return метка.Left() + (м.слева + м.справа) / 2;
}

// A row of numbers or letters stands under the parts of a drawing they name, each as near the
// middle of its part as the caption's runs of blanks let it: Ит12's diagram numbers under the four
// diagrams, Ло40's column letters under the maze's columns.
TEST(Ряды_под_рисунком, Номера_под_диаграммами_буквы_под_столбцами) {
    for (const auto& [ширина, высота] : {std::pair{640, 480}, std::pair{1024, 768}, std::pair{1920, 1080}}) {
        проба::Свежая_программа(ширина, высота);
        Экран& ит = Screens("Ит12");
        ит.Show();
        const char* диаграммы[] = {"Image1", "Image2", "Image4", "Image5"};
        const qsizetype номера[] = {9, 33, 56, 79};
        for (int i = 0; i < 4; ++i) {
            const Элемент& д = ит(диаграммы[i]);
            EXPECT_EQ(ит("Label4").Caption()[номера[i]], QChar(u'1' + i));
            EXPECT_NEAR(Середина_знака(ит("Label4"), номера[i]), д.Left() + д.Width() / 2, 8 * П)
                << "number " << i + 1 << " at " << ширина << "x" << высота;
        }
        проба::Свежая_программа(ширина, высота);
        Экран& ло = Screens("Ло40");
        ло.Show();
        const Элемент& лабиринт = ло("Image4");
        const qsizetype буквы[] = {3, 10, 17, 25, 32, 39};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(ло("Label10").Caption()[буквы[i]], QChar(u'A' + i));
            // The maze's grid starts 90 twips into its picture, its columns 540 wide.
            EXPECT_NEAR(Середина_знака(ло("Label10"), буквы[i]), лабиринт.Left() + 90 + 540 * (i + 0.5), 3 * П)
                << "letter " << char('A' + i) << " at " << ширина << "x" << высота;
        }
    }
}

}  // namespace
