// Where a button's caption shows: the box of its pixels, with the caption drawn red so that its
// pixels stand apart from the button's black and grey edges.
#pragma once

#include <gtest/gtest.h>

#include "platform/forms.h"

#include <QColor>
#include <QImage>
#include <QRect>

namespace проба {

// The pixels of the red caption of `кнопка` (the caption's colour set red for the look), as a
// rectangle in the button's own pixels; empty where nothing red shows.
inline QRect Чернила_подписи(формы::Элемент& кнопка) {
    const uint32_t цвет = кнопка.ForeColor();
    кнопка.SetForeColor(0x0000FF);
    const QImage img = формы::Снимок(кнопка);
    кнопка.SetForeColor(цвет);
    QRect чернила;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (const QColor c(img.pixel(x, y)); c.red() - c.green() > 24) чернила |= QRect(x, y, 1, 1);
    return чернила;
}

// Whether the caption of a button lies inside its edges: below the outline at the top, down to the
// shadow's dark line and no lower, right of the highlight, and with a column of the face between
// it and the shadow on the right.
inline ::testing::AssertionResult Подпись_внутри_краёв(формы::Элемент& кнопка) {
    const QRect ч = Чернила_подписи(кнопка);
    const QImage img = формы::Снимок(кнопка);
    if (ч.isEmpty()) return ::testing::AssertionFailure() << "no caption shows";
    if (ч.top() >= 1 && ч.bottom() <= img.height() - 3 && ч.left() >= 2 && ч.right() <= img.width() - 6)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "caption at x " << ч.left() << ".." << ч.right() << ", y " << ч.top()
                                         << ".." << ч.bottom() << " in a button of " << img.width() << " × "
                                         << img.height();
}

}  // namespace проба
