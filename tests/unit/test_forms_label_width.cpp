// A wrapped label never draws a line wider than itself: whatever widths decide where its lines
// break, each line's letters fit the label as they are drawn.
#include "platform/forms.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

using namespace формы;

namespace {

TEST(Надпись_с_переносом, Строки_не_шире_надписи) {
    Приложение::Текущее().Сбросить();
    Приложение::Текущее().Задать_дисплей(1024, 768);
    Экран э("Проба");
    const QString текст =
        "Для групповых операций с файлами используются маски имен файлов. Маска представляет собой "
        "последовательность букв, цифр и прочих допустимых в именах файлов символов, в которых также могут "
        "встречаться следующие символы: вопросительный знак и звездочка, означающая любую последовательность.";
    int проверено = 0, номер = 0;
    // The widths run 300, 337, ... 781 pixels, 14 in all; a step of 37 makes the breaks fall after
    // different words.
    for (double кегль : {8.25, 9.75, 11.25, 12.0, 13.5, 14.25})
        for (bool жирный : {false, true})
            for (int ширина = 300; ширина <= 800; ширина += 37) {
                // Sizes are given at 15 units to the pixel, so the bare ширина can be compared
                // with pixel widths below. The counter gives each label on the shared screen its
                // own name.
                Элемент& н = э.Добавить(
                    Надпись(QStringLiteral("Label%1").arg(++номер), текст).Размер(ширина * 15, 3000).Шрифт_("Arial", кегль, жирный).Перенос());
                // Fractional metrics of the label's own font measure the line independently of the
                // whole-pixel widths that chose its breaks.
                const QFontMetricsF fm(В_шрифт(н.Font()));
                // Each line is taken by value so its trailing blanks can be cut; only blanks may
                // overhang the edge.
                for (QString строка : н.Строки_надписи()) {
                    while (строка.endsWith(' ')) строка.chop(1);
                    EXPECT_LE(fm.horizontalAdvance(строка), ширина)
                        << кегль << (жирный ? " bold" : "") << " at " << ширина << ": " << qPrintable(строка);
                    ++проверено;
                }
            }
    // The loops build 6 * 2 * 14 = 168 labels, so one line from each already passes; labels that
    // returned no lines would otherwise let the test succeed without checking anything.
    EXPECT_GT(проверено, 100);
}

}  // namespace
