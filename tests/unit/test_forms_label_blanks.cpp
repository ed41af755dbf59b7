// A label breaks its lines by the widths the Windows label measures them with: whole pixels per
// character of a hinted font. A long run of blanks then pushes the next word onto a new line
// where fractional widths would still let it in.
#include "platform/forms.h"

#include <gtest/gtest.h>

using namespace формы;

namespace {

TEST(Надпись_с_пробелами, Переносит_по_целым_пикселям) {
    Приложение::Текущее().Сбросить();
    Приложение::Текущее().Задать_дисплей(1024, 768);
    Экран э("Проба");
    // A blank of Arial 9.75 pt bold is 4 pixels: "a", 100 blanks and "b" take some 415 pixels,
    // a little over the 390 of the label, though 100 blanks of 3.6 pixels would leave room.
    const QString текст = "a" + QString(100, u' ') + "b";
    Элемент& н = э.Добавить(Надпись("Label1", текст).Размер(390 * 15, 600).Шрифт_("Arial", 9.75, true).Перенос());
    const QStringList строки = н.Строки_надписи();
    ASSERT_EQ(строки.size(), 2) << qPrintable(строки.join("|"));
    EXPECT_EQ(строки[0].trimmed(), "a");
    EXPECT_EQ(строки[1], "b");

    // With room for them the blanks stay on the line.
    н.SetWidth(430 * 15);
    EXPECT_EQ(н.Строки_надписи(), QStringList{текст});
}

}  // namespace
