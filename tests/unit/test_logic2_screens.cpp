// The second logic section's screens where they differ from the plain template: grids of
// bordered labels, explanations written on labels (stacked, or the second over the first), the
// message restyled at Load, the maze's lines over its picture, a frame captioned "&", a caption
// with tabs, and Esc, which never presses an answer.
#include "screen_probe.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace {

using формы::Элемент;
using формы::Экран;

int Место(const Экран& экран, const QString& имя) {
    const auto& все = экран.Элементы();
    for (size_t i = 0; i < все.size(); ++i)
        if (все[i]->Name() == имя) return int(i);
    return -1;
}

std::vector<const Элемент*> В_рамке(const Экран& экран, const QString& рамка, формы::Вид вид) {
    std::vector<const Элемент*> внутри;
    for (const auto& э : экран.Элементы())
        if (э->Parent() && э->Parent()->Name() == рамка && э->вид() == вид) внутри.push_back(э.get());
    return внутри;
}

// The columns of an image that hold a pixel of the colour (&HBBGGRR), within `допуск` per channel.
std::vector<int> Столбцы_цвета(const QImage& img, uint32_t цвет, int y0, int y1, int допуск = 60) {
    const QColor ц = формы::В_цвет(цвет);
    std::vector<int> столбцы;
    for (int x = 0; x < img.width(); ++x)
        for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y) {
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - ц.red()) < допуск && std::abs(p.green() - ц.green()) < допуск &&
                std::abs(p.blue() - ц.blue()) < допуск) {
                столбцы.push_back(x);
                break;
            }
        }
    return столбцы;
}

TEST(ЭкраныЛогики2, Сетки_надписей_в_рамках) {
    // Ло37: the truth table, 4 × 4 bordered square cells at the stored columns and rows.
    {
        const Экран& э = проба::Показанный("Ло37");
        const auto клетки = В_рамке(э, "Frame1", формы::Вид::Надпись);
        ASSERT_EQ(клетки.size(), 16u);
        for (const Элемент* к : клетки) {
            EXPECT_TRUE(к->BorderStyle()) << qPrintable(к->Name());
            EXPECT_FALSE(к->Opaque()) << qPrintable(к->Name());
            EXPECT_EQ(к->Width(), 345);
            EXPECT_TRUE(std::set<double>({1110, 1440, 1770, 2100}).count(к->Left())) << qPrintable(к->Name());
            EXPECT_TRUE(std::set<double>({360, 690, 1020, 1350}).count(к->Top())) << qPrintable(к->Name());
        }
        EXPECT_EQ(В_рамке(э, "Frame2", формы::Вид::Надпись).size(), 4u);  // the options
        EXPECT_EQ(э("Frame2").Caption(), "Ответы");
    }
    // Ло39: the results table, a head row and six rows of six bordered cells.
    {
        const Экран& э = проба::Показанный("Ло39");
        const auto клетки = В_рамке(э, "Frame1", формы::Вид::Надпись);
        ASSERT_EQ(клетки.size(), 42u);
        std::map<double, int> в_строке;
        for (const Элемент* к : клетки) {
            EXPECT_TRUE(к->BorderStyle()) << qPrintable(к->Name());
            ++в_строке[к->Top()];
        }
        EXPECT_EQ(в_строке, (std::map<double, int>{{210, 6}, {780, 6}, {1110, 6}, {1440, 6}, {1770, 6}, {2100, 6}, {2430, 6}}));
        EXPECT_EQ(э("Label15").Caption(), " Пай С.В.");
        EXPECT_EQ(э("Label37").Caption(), " 150");
        EXPECT_EQ(э("Label41").Caption(), " Шапсугов М.Х.");
    }
    // Ло46: eight opaque cells, and the sign strips at negative Left lying in front of them.
    {
        const Экран& э = проба::Показанный("Ло46");
        const auto клетки = В_рамке(э, "Frame1", формы::Вид::Надпись);
        ASSERT_EQ(клетки.size(), 8u);
        int сзади = 0;
        for (const Элемент* к : клетки) {
            EXPECT_TRUE(к->Opaque() && к->BorderStyle()) << qPrintable(к->Name());
            EXPECT_EQ(к->BackColor(), формы::Цвет_окна);
            сзади = std::max(сзади, -Место(э, к->Name()));
        }
        const auto полосы = В_рамке(э, "Frame1", формы::Вид::Рисунок);
        ASSERT_EQ(полосы.size(), 4u);
        int первая_клетка = 1 << 20;
        for (const Элемент* к : клетки) первая_клетка = std::min(первая_клетка, Место(э, к->Name()));
        for (const Элемент* п : полосы) {
            EXPECT_LT(п->Left(), 0) << qPrintable(п->Name());
            EXPECT_GT(п->Left() + п->Width(), 990) << qPrintable(п->Name());  // it reaches the query cells
            EXPECT_LT(Место(э, п->Name()), первая_клетка) << qPrintable(п->Name());
        }
    }
}

TEST(ЭкраныЛогики2, Знаки_полос_ложатся_в_промежутки_запросов) {
    // Each strip of Ло46 draws its blue sign where the query cell it lies over has blanks.
    проба::Свежая_программа();
    Экран& э = формы::Screens("Ло46");
    э.Show();
    for (const auto& [полоса, клетка] : std::vector<std::pair<QString, QString>>{
             {"Image3", "Label7"}, {"Image4", "Label7"}, {"Image5", "Label9"}, {"Image6", "Label11"}}) {
        const Элемент& п = э(полоса);
        const QImage img = Снимок(п);
        const auto синие = Столбцы_цвета(img, 0xFF0000, 0, img.height());
        ASSERT_FALSE(синие.empty()) << qPrintable(полоса);
        // The sign's middle, in the cell's pixels, is where the cell draws no text.
        const Элемент& к = э(клетка);
        const double x_знака = (п.Left() + (синие.front() + синие.back()) / 2.0 * 15 - к.Left()) / 15;
        const QImage текст = Снимок(к);
        const auto буквы = Столбцы_цвета(текст, 0xC00000, 2, текст.height() - 2);
        for (int x : буквы) EXPECT_GT(std::abs(x - x_знака), 2) << qPrintable(полоса) << " covers a letter at " << x;
        EXPECT_GT(x_знака, 0);
        EXPECT_LT(x_знака, к.Width() / 15);
    }
}

TEST(ЭкраныЛогики2, Рамка_с_подписью_амперсанд_показывает_его) {
    // A caption "&" is shown as it is, not taken for a mnemonic mark.
    проба::Свежая_программа();
    Экран& э = формы::Screens("Ло46");
    э.Show();
    const Элемент& рамка = э("Frame1");
    EXPECT_EQ(рамка.Caption(), "&");
    const QImage img = Снимок(рамка);
    EXPECT_FALSE(Столбцы_цвета(img, рамка.ForeColor(), 0, 14).empty()) << "no caption drawn";
}

TEST(ЭкраныЛогики2, Объяснения_надписями) {
    for (const QString имя : {"Ло39", "Ло40", "Ло41", "Ло43", "Ло44", "Ло45", "Ло46"}) {
        SCOPED_TRACE(qPrintable(имя));
        const Экран& э = проба::Показанный(имя);
        const auto& д = dynamic_cast<const шаблоны::Экран_вопроса&>(э).Данные();
        const Элемент& первое = э(д.объяснение1);
        const Элемент& второе = э(д.объяснение2);
        for (const Элемент* о : {&первое, &второе}) {
            EXPECT_EQ(о->вид(), формы::Вид::Надпись);
            EXPECT_TRUE(о->Opaque() && о->BorderStyle());
            EXPECT_EQ(о->BackColor(), 0x80FFFFu);
            EXPECT_FALSE(о->Visible());
            // The whole text shows within the label.
            const QFontMetricsF fm(формы::В_шрифт(о->Font()));
            EXPECT_LE(о->Строки_надписи().size() * fm.height() * 15, о->Height() + 15) << qPrintable(о->Name());
        }
        if (имя == "Ло39" || имя == "Ло40") {
            // One under the other, below the message.
            EXPECT_DOUBLE_EQ(второе.Top(), первое.Top() + первое.Height());
            EXPECT_DOUBLE_EQ(первое.Top(), э("Какой_ответ").Top() + э("Какой_ответ").Height() + 200);
        } else {
            // The second in front, covering the first.
            EXPECT_LT(Место(э, второе.Name()), Место(э, первое.Name()));
            EXPECT_LE(второе.Left(), первое.Left());
            EXPECT_LE(второе.Top(), первое.Top());
            EXPECT_GE(второе.Left() + второе.Width(), первое.Left() + первое.Width());
            EXPECT_GE(второе.Top() + второе.Height(), первое.Top() + первое.Height());
        }
    }
}

TEST(ЭкраныЛогики2, Сообщение_перекрашено_при_загрузке_и_измерено_сразу) {
    // The height an empty message label has at Arial 14 pt.
    проба::Свежая_программа();
    Экран образец("Образец");
    const Элемент& пустая = образец.Добавить(шаблоны::Сообщение().Размер(105, 390).Шрифт_("Arial", 14));
    for (const QString имя : {"Ло39", "Ло40"}) {
        SCOPED_TRACE(qPrintable(имя));
        const Экран& э = проба::Показанный(имя);
        const Элемент& м = э("Какой_ответ");
        EXPECT_EQ(м.ForeColor(), 0xFF0000u);
        EXPECT_DOUBLE_EQ(м.Font().Size, 14);
        EXPECT_DOUBLE_EQ(м.Height(), пустая.Height());
        EXPECT_DOUBLE_EQ(э("Label4").Top(), м.Top() + м.Height() + 200);
    }
    // Ло41 keeps the template's message.
    const Элемент& м = проба::Показанный("Ло41")("Какой_ответ");
    EXPECT_EQ(м.ForeColor(), 0xC00000u);
    EXPECT_DOUBLE_EQ(м.Font().Size, 14.25);
}

TEST(ЭкраныЛогики2, Линии_лабиринта_поверх_рисунка) {
    const Экран& э = проба::Показанный("Ло40");
    for (const auto& [линия, толщина] : {std::pair{"Line1", 5}, std::pair{"Line2", 2}, std::pair{"Line3", 5}}) {
        const Элемент& л = э(линия);
        EXPECT_EQ(л.Parent(), &э("Frame2"));
        EXPECT_EQ(л.Толщина(), толщина);
        EXPECT_LT(Место(э, линия), Место(э, "Image4")) << линия << " lies under the maze";
    }
    // The maze's frame stays inside the display, clear of the command frame.
    EXPECT_LE(э("Frame2").Left() + э("Frame2").Width(), Экран::W());
    EXPECT_LE(э("Frame1").Left() + э("Frame1").Width(), э("Frame2").Left());
}

TEST(ЭкраныЛогики2, Табуляция_в_условии_раскрывается) {
    // Ло45 shows each string after its number and a tab: the string starts at a tab stop, well
    // right of where a blank would put it.
    const Экран& э = проба::Показанный("Ло45");
    ASSERT_TRUE(э("Вопрос").Caption().contains("(2)\t211"));
    проба::Свежая_программа();
    Экран пробный("Пробный");
    const auto надпись = [&](const QString& имя, const QString& текст) -> Элемент& {
        return пробный.Добавить(формы::Надпись(имя, текст).Шрифт_("Arial", 13.5).Цвет(0xC00000).Авторазмер());
    };
    Элемент& с_табом = надпись("Таб", "(2)\t211");
    Элемент& с_пробелом = надпись("Пробел", "(2) 211");
    const QFontMetricsF fm(формы::В_шрифт(с_табом.Font()));
    EXPECT_GE(с_табом.Width() - с_пробелом.Width(), 15 * 2 * fm.horizontalAdvance(' '));
    пробный.Show();
    const QImage img = Снимок(с_табом);
    const auto чернила = Столбцы_цвета(img, 0xC00000, 0, img.height());
    ASSERT_FALSE(чернила.empty());
    EXPECT_GT(чернила.back() * 15.0, с_пробелом.Width()) << "the tab drawn as a narrow gap";
    EXPECT_LE(чернила.back() * 15.0, с_табом.Width());
}

TEST(ЭкраныЛогики2, Esc_не_нажимает_ответов) {
    проба::Свежая_программа();
    for (int n = 20; n <= 46; ++n) {
        const QString имя = "Ло" + QString::number(n);
        const Экран& э = формы::Screens(имя);
        ASSERT_NE(э.Cancel, nullptr) << qPrintable(имя);
        EXPECT_EQ(э.Cancel->Name(), "Далее") << qPrintable(имя);
    }
}

}  // namespace
