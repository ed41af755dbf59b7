// Pictures drawn on the canvas can be drawn again on another canvas, which is how the tests read
// what a screen's picture shows.
#include "canvas_record.h"
#include "platform/forms.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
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

// A picture file gives the pixels and the size Qt's own guessing reader gives, whatever case or
// truth its name's ending tells; an SVG with its drawing at the natural size beside it shows that
// drawing at that size.
TEST(Холст, Картинка_из_файла_читается_как_её_файл) {
    QTemporaryDir папка;
    ASSERT_TRUE(папка.isValid());
    const QString образец = QStringLiteral(":/assets/pictures/mark_good.png");
    const QImage ожидаемая(образец);
    ASSERT_FALSE(ожидаемая.isNull());
    const struct {
        const char* имя;  // the file's name in a folder of its own; empty: the resource itself
        bool есть_svg;    // the resource's SVG, shown from its PNG at the natural size
    } случаи[] = {{"", false}, {"ЗНАК.PNG", false}, {"на_деле_png.jpg", false}, {"без_окончания", false}, {"", true}};
    for (const auto& с : случаи) {
        SCOPED_TRACE(с.имя);
        QString путь = образец;
        if (*с.имя) {
            путь = папка.filePath(QString::fromUtf8(с.имя));
            QFile::remove(путь);
            ASSERT_TRUE(QFile::copy(образец, путь));
        }
        if (с.есть_svg) путь = QStringLiteral(":/assets/pictures/mark_good.svg");
        const auto картинка = формы::Картинка_из_файла(путь);
        EXPECT_DOUBLE_EQ(картинка->Ширина(), ожидаемая.width() * формы::Твипов_в_пикселе);
        EXPECT_DOUBLE_EQ(картинка->Высота(), ожидаемая.height() * формы::Твипов_в_пикселе);
        QImage растр(ожидаемая.size(), QImage::Format_ARGB32_Premultiplied);
        растр.fill(Qt::transparent);
        {
            QPainter p(&растр);
            картинка->Нарисовать(p, QRectF(QPointF(0, 0), QSizeF(ожидаемая.size())));
        }
        EXPECT_EQ(растр, ожидаемая.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        if (с.есть_svg) {
            EXPECT_EQ(картинка->Готовый_растр(ожидаемая.size()), ожидаемая);
        }
    }
}

}  // namespace
