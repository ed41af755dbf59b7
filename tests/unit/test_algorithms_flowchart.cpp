// The flowchart vocabulary: where arrows run and what is drawn for them; and the section's five
// flowcharts drawn cleanly (blocks inside the picture and apart, texts inside their blocks,
// arrows clear of the blocks they do not join).
#include "sections/algorithms/algorithms.h"
#include "templates/drawing/flowchart.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGuiApplication>

namespace {

using namespace шаблоны::блок_схема;
using формы::Точка;

std::vector<std::pair<double, double>> Пары(const std::vector<Точка>& т) {
    std::vector<std::pair<double, double>> п;
    for (const Точка& x : т) п.push_back({x.x, x.y});
    return п;
}
using П = std::vector<std::pair<double, double>>;

// A canvas that records what is drawn.
struct Запись : формы::Холст {
    std::vector<std::pair<Точка, Точка>> линии;
    std::vector<std::vector<Точка>> многоугольники;
    std::vector<Точка> точки;   // filled dots
    QStringList тексты;
    void Линия(Точка от, Точка до, uint32_t, double) override { линии.push_back({от, до}); }
    void Прямоугольник(double, double, double, double, std::optional<uint32_t>, std::optional<uint32_t>, double,
                       double) override {}
    void Эллипс(Точка ц, double, double, std::optional<uint32_t>, std::optional<uint32_t> заливка, double) override {
        if (заливка) точки.push_back(ц);
    }
    void Многоугольник(const std::vector<Точка>& т, std::optional<uint32_t>, std::optional<uint32_t>, double) override {
        многоугольники.push_back(т);
    }
    void Штриховка(double, double, double, double, uint32_t) override {}
    void Текст(double, double, double, double, const QString& т, const формы::Шрифт&, uint32_t, формы::Выравнивание,
               bool) override {
        тексты << т;
    }
    double Ширина_текста(const QString& т, const формы::Шрифт& ш) const override {
        return QFontMetricsF(формы::В_шрифт(ш)).horizontalAdvance(т) * формы::Твипов_в_пикселе;
    }
};

// A condition with two boxes that join, coming in from above and leading out below.
Схема Развилка() {
    return {.ширина = 4000, .высота = 3000,
            .блоки = {{"У", Фигура::Условие, "x > 0", 2000, 600, 1200, 600},
                      {"А", Фигура::Блок, "a := 1", 800, 1600, 1000, 400},
                      {"Б", Фигура::Блок, "a := 2", 3200, 1600, 1000, 400},
                      {"С", Фигура::Узел, "", 2000, 2300}},
            .стрелки = {{.к = "У", .через = {{2000, 50}}},
                        {.от = "У", .к = "А", .подпись = "да", .выход = Сторона::Лево},
                        {.от = "У", .к = "Б", .подпись = "нет", .выход = Сторона::Право},
                        {.от = "А", .к = "С"},
                        {.от = "Б", .к = "С"},
                        {.от = "С", .через = {{2000, 2900}}}}};
}

TEST(Блок_схема, Стрелки_идут_под_прямыми_углами) {
    const Схема с = Развилка();
    // In from above to the diamond's top corner.
    EXPECT_EQ(Пары(Путь(с, с.стрелки[0])), (П{{2000, 50}, {2000, 300}}));
    // Out of the side corner, along, then down onto the box.
    EXPECT_EQ(Пары(Путь(с, с.стрелки[1])), (П{{1400, 600}, {800, 600}, {800, 1400}}));
    // Down from the box, then along into the join point.
    EXPECT_EQ(Пары(Путь(с, с.стрелки[4])), (П{{3200, 1800}, {3200, 2300}, {2000, 2300}}));
    // Out of the fragment from the join point.
    EXPECT_EQ(Пары(Путь(с, с.стрелки[5])), (П{{2000, 2300}, {2000, 2900}}));
    // Two boxes one above the other, apart sideways: down, across halfway, down.
    Схема д = {.блоки = {{"1", Фигура::Блок, "", 1000, 500, 800, 400}, {"2", Фигура::Блок, "", 2000, 1500, 800, 400}}};
    EXPECT_EQ(Пары(Путь(д, {.от = "1", .к = "2"})), (П{{1000, 700}, {1000, 1000}, {2000, 1000}, {2000, 1300}}));
}

TEST(Блок_схема, Острия_точки_слияния_и_подписи) {
    Запись з;
    Нарисовать(з, Развилка());
    // Heads where arrows enter blocks or lead out: the way in, both branches, the way out; the
    // diamond is the fifth polygon.
    int острий = 0;
    for (const auto& м : з.многоугольники) острий += м.size() == 3;
    EXPECT_EQ(острий, 4);
    EXPECT_EQ(Пары(з.точки), (П{{2000, 2300}}));
    for (const char* т : {"да", "нет", "x > 0", "a := 1", "a := 2"}) EXPECT_TRUE(з.тексты.contains(т)) << т;

    // A way back into a join point draws its head when asked to.
    Схема с = Развилка();
    с.стрелки.push_back({.от = "С", .к = "С", .через = {{3800, 2300}, {3800, 2300}}, .остриё_в_узел = true});
    Запись з2;
    Нарисовать(з2, с);
    int острий2 = 0;
    for (const auto& м : з2.многоугольники) острий2 += м.size() == 3;
    EXPECT_EQ(острий2, 5);
}

// Whether a straight piece of an arrow crosses the inside of a block.
bool Пересекает(Точка a, Точка b, const Блок& б) {
    const double л = б.x - б.ширина / 2 + 1, п = б.x + б.ширина / 2 - 1, в = б.y - б.высота / 2 + 1, н = б.y + б.высота / 2 - 1;
    if (a.x == b.x) return a.x > л && a.x < п && std::max(a.y, b.y) > в && std::min(a.y, b.y) < н;
    if (a.y == b.y) return a.y > в && a.y < н && std::max(a.x, b.x) > л && std::min(a.x, b.x) < п;
    ADD_FAILURE() << "a slanting arrow";
    return false;
}

TEST(Блок_схема, Схемы_раздела_нарисованы_чисто) {
    struct Случай { const char* имя; const Схема& схема; };
    for (const auto& [имя, с] : {Случай{"Ап2", алгоритмы::Схема_Ап2()}, Случай{"Ап3", алгоритмы::Схема_Ап3()},
                                  Случай{"Ап4", алгоритмы::Схема_Ап4()}, Случай{"Ап5", алгоритмы::Схема_Ап5()},
                                  Случай{"Ап14", алгоритмы::Схема_Ап14()}}) {
        SCOPED_TRACE(имя);
        Запись з;
        const формы::Шрифт шрифт{"Arial", с.кегль};
        for (const Блок& б : с.блоки) {
            EXPECT_GE(б.x - б.ширина / 2, 0) << qPrintable(б.имя);
            EXPECT_LE(б.x + б.ширина / 2, с.ширина) << qPrintable(б.имя);
            EXPECT_GE(б.y - б.высота / 2, 0) << qPrintable(б.имя);
            EXPECT_LE(б.y + б.высота / 2, с.высота) << qPrintable(б.имя);
            // The text inside its block, a diamond's inside its middle half.
            const double доля = б.фигура == Фигура::Условие ? 0.6 : 0.9;
            for (const QString& строка : б.текст.split('\n'))
                EXPECT_LE(з.Ширина_текста(строка, шрифт), б.ширина * доля) << qPrintable(строка);
            for (const Блок& другой : с.блоки)
                if (&другой != &б && б.фигура != Фигура::Узел && другой.фигура != Фигура::Узел) {
                    EXPECT_FALSE(std::abs(б.x - другой.x) * 2 < б.ширина + другой.ширина &&
                                 std::abs(б.y - другой.y) * 2 < б.высота + другой.высота)
                        << qPrintable(б.имя + " and " + другой.имя);
                }
        }
        for (const Стрелка& стрелка : с.стрелки) {
            const auto путь = Путь(с, стрелка);
            ASSERT_GE(путь.size(), 2u);
            for (const Точка& т : путь) {
                EXPECT_TRUE(т.x >= 0 && т.x <= с.ширина && т.y >= 0 && т.y <= с.высота) << qPrintable(стрелка.от + ">" + стрелка.к);
            }
            for (size_t i = 0; i + 1 < путь.size(); ++i)
                for (const Блок& б : с.блоки)
                    if (б.фигура != Фигура::Узел && б.имя != стрелка.от && б.имя != стрелка.к) {
                        EXPECT_FALSE(Пересекает(путь[i], путь[i + 1], б))
                            << qPrintable(стрелка.от + ">" + стрелка.к + " crosses " + б.имя);
                    }
        }
    }
}

}  // namespace
