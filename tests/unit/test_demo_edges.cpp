// The demo tasks' texts stand clear of the edges of what holds them: a flowchart box's lines of its
// border, a table's headers of their cells' borders, a statement's longest line and a worked
// example of their frames' borders.
#include "tests/unit/demo_probe.h"

namespace {

constexpr double кПиксель = 15;

// Д19's flowchart boxes: no ink in the three columns inside the left border, whichever line the
// box's wrap starts at its left.
TEST(Демо_края, Строки_блоков_Д19_отступают_от_рамки) {
    auto& з = проба::Задание("Д19", 1);
    for (const char* имя : {"Label2", "зад3"}) {
        const QImage img = формы::Снимок(з(QString::fromUtf8(имя)));
        int чернил = 0;
        for (int y = 1; y + 1 < img.height(); ++y)
            for (int x = 1; x <= 3; ++x) чернил += qGray(img.pixel(x, y)) < 200;
        EXPECT_EQ(чернил, 0) << имя;
    }
}

// Д14's header cells: each heading has at least 3 pixels of its cell free on each side inside the
// border.
TEST(Демо_края, Заголовки_таблицы_Д14_с_полями) {
    auto& з = проба::Задание("Д14", 1);
    for (const char* имя : {"Label33", "Label32", "Label31", "Label2", "Label4", "Label3"}) {
        const формы::Элемент& клетка = з(QString::fromUtf8(имя));
        const double текст = формы::Ширина_текста(клетка.Caption(), клетка.Font(), true) / кПиксель;
        EXPECT_LE(текст + 2 * (1 + 3), клетка.Width() / кПиксель) << qPrintable(клетка.Caption());
    }
}

// Д25's question, in every variant, ends as far inside its frame as the lines of the rule above it
// may (150 twips).
TEST(Демо_края, Вопрос_Д25_внутри_рамки) {
    for (int в = 1; в <= 6; ++в) {
        auto& з = проба::Задание("Д25", в);
        const формы::Элемент& вопрос = з("зад15");
        EXPECT_LE(вопрос.Left() + вопрос.Width(), з("Задание").Width() - 150) << в;
    }
}

// Д3's octal example lies inside its explanation frame, clear of the frame's bottom border (two
// pixels high).
TEST(Демо_края, Пример_Д3_над_краем_рамки) {
    auto& з = проба::Задание("Д3", 1);
    const формы::Элемент& пример = з("Image2");
    EXPECT_LE(пример.Top() + пример.Height(), з("Пояснение2").Height() - 2 * кПиксель);
}

}  // namespace
