// Pictures drawn on the canvas can be drawn again on another canvas, which is how the tests read
// what a screen's picture shows.
#include "canvas_record.h"

#include <gtest/gtest.h>

namespace {

TEST(Холст, Рисунок_рисуется_снова_на_другом_холсте) {
    const auto рисунок = формы::Рисунок_на_холсте(2000, 1000, [](формы::Холст& х) {
        х.Линия({0, 0}, {2000, 1000}, 0x0000FF);
        х.Прямоугольник(100, 200, 300, 400, 0x000000, 0xFFFFFF);
        х.Текст(10, 20, 500, 240, "A1", {"Arial", 10}, 0x800000);
    });
    EXPECT_DOUBLE_EQ(рисунок->Ширина(), 2000);
    проба::Записывающий_холст х;
    ASSERT_TRUE(формы::Нарисовать_снова(*рисунок, х));
    ASSERT_EQ(х.линии.size(), 1u);
    EXPECT_DOUBLE_EQ(х.линии[0].до.x, 2000);  // in the picture's own twips
    ASSERT_EQ(х.прямоугольники.size(), 1u);
    EXPECT_EQ(х.прямоугольники[0].заливка, 0xFFFFFFu);
    ASSERT_EQ(х.тексты.size(), 1u);
    EXPECT_EQ(х.тексты[0].текст, "A1");
}

TEST(Холст, Другой_рисунок_снова_не_рисуется) {
    const auto файл = формы::Картинка_из_файла(":/нет/такого.svg");
    проба::Записывающий_холст х;
    EXPECT_FALSE(формы::Нарисовать_снова(*файл, х));
    EXPECT_TRUE(х.линии.empty() && х.тексты.empty());
}

}  // namespace
