// The chart vocabulary: bars as lines and shapes and on the canvas, pies in proportion to their
// shares, spreadsheet fragments with their headings.
#include "canvas_record.h"

#include "templates/drawing/charts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace шаблоны::диаграммы;

TEST(Диаграммы, Столбцы_из_линий_и_фигур) {
    const Столбцы с{.значения = {2, 4, 1, 3}, .x = 150, .y = 300, .шаг = 330, .делений = 5, .высота = 1200,
                    .толщина_столбца = 180};
    const auto элементы = Из_линий_и_фигур(с, "Отв11", "Line1", "Shape1");
    std::vector<const формы::Описание*> фигуры, линии;
    for (const auto& о : элементы) {
        EXPECT_EQ(о.в_рамке, "Отв11");
        (о.вид == формы::Вид::Фигура ? фигуры : линии).push_back(&о);
    }
    ASSERT_EQ(фигуры.size(), 4u);
    ASSERT_EQ(линии.size(), 7u);  // the axis, the base line, five grid lines
    for (size_t i = 0; i < фигуры.size(); ++i) {
        EXPECT_EQ(фигуры[i]->имя, "Shape1");
        EXPECT_EQ(фигуры[i]->индекс, int(i));
        EXPECT_DOUBLE_EQ(фигуры[i]->слева, 150);
        EXPECT_DOUBLE_EQ(фигуры[i]->ширина, 330 * с.значения[i]);
        EXPECT_TRUE(фигуры[i]->заливка);
        // Each bar lies within its quarter of the axis, in order top to bottom.
        EXPECT_GE(фигуры[i]->сверху, 300 + 300 * double(i));
        EXPECT_LE(фигуры[i]->сверху + 180, 300 + 300 * double(i + 1));
    }
    // Grid lines one step apart, as tall as the axis.
    for (int k = 1; k <= 5; ++k) {
        const формы::Описание& л = *линии[size_t(k + 1)];
        EXPECT_DOUBLE_EQ(л.слева, 150 + 330 * k);
        EXPECT_DOUBLE_EQ(л.ширина, 150 + 330 * k);  // a line's x2
        EXPECT_DOUBLE_EQ(л.высота - л.сверху, 1200);
    }
}

TEST(Диаграммы, Рисунок_столбцов_вмещает_наибольший) {
    const auto рисунок = Рисунок_столбцов(1785, 1740, {1, 1, 2, 3});
    проба::Записывающий_холст х;
    ASSERT_TRUE(формы::Нарисовать_снова(*рисунок, х));
    std::vector<double> длины;
    for (const auto& п : х.прямоугольники)
        if (п.заливка == Цвет_столбцов) {
            длины.push_back(п.w);
            EXPECT_LE(п.x + п.w, 1785.0);
            EXPECT_LE(п.y + п.h, 1740.0);
        }
    ASSERT_EQ(длины.size(), 4u);
    EXPECT_DOUBLE_EQ(длины[3] / длины[0], 3);
    EXPECT_DOUBLE_EQ(длины[2] / длины[1], 2);
}

TEST(Диаграммы, Сектора_круга_в_пропорции_долей) {
    проба::Записывающий_холст х;
    Нарисовать(х, Круг{{4, 2, 1, 1}, {1000, 1000}, 500});
    ASSERT_EQ(х.многоугольники.size(), 4u);
    const double доли[] = {0.5, 0.25, 0.125, 0.125};
    double начало = -std::numbers::pi / 2;
    for (size_t i = 0; i < 4; ++i) {
        const auto& т = х.многоугольники[i].точки;
        EXPECT_DOUBLE_EQ(т.front().x, 1000);  // the centre
        const auto угол = [](const формы::Точка& p) { return std::atan2(p.y - 1000, p.x - 1000); };
        EXPECT_NEAR(std::remainder(угол(т[1]) - начало, 2 * std::numbers::pi), 0, 1e-9);
        const double размах = std::remainder(угол(т.back()) - угол(т[1]) - 1e-12, 2 * std::numbers::pi);
        EXPECT_NEAR(размах < 0 ? размах + 2 * std::numbers::pi : размах, 2 * std::numbers::pi * доли[i], 1e-9);
        начало += 2 * std::numbers::pi * доли[i];
        EXPECT_NE(х.многоугольники[i].заливка, х.многоугольники[(i + 1) % 4].заливка);
    }
}

TEST(Диаграммы, Фрагмент_таблицы_с_заголовками) {
    const auto рисунок = Рисунок_фрагмента(2415, 1320, {.столбцы = {"A", "B"}, .строки = {{"5", "=A1+1"}}});
    проба::Записывающий_холст х;
    ASSERT_TRUE(формы::Нарисовать_снова(*рисунок, х));
    auto где = [&](const QString& текст) {
        for (const auto& т : х.тексты)
            if (т.текст == текст) return т;
        ADD_FAILURE() << qPrintable(текст) << " is not drawn";
        return проба::Записывающий_холст::Текст_{};
    };
    // The column letter over its cell, the row number to the left of it.
    EXPECT_DOUBLE_EQ(где("B").x + где("B").w / 2, где("=A1+1").x + где("=A1+1").w / 2);
    EXPECT_DOUBLE_EQ(где("1").y, где("=A1+1").y);
    EXPECT_LT(где("A").y, где("5").y);
    EXPECT_LT(где("1").x, где("5").x);
}

}  // namespace
