// The logic signs ∧ ∨ ⇒ ⇔ ⊕ drawn by the layer itself. The text fonts (Liberation, standing for
// Arial and Times) have no such glyphs; a fallback font would draw them small, thin and with wide
// gaps. So a sign is laid out as an invisible stand-in of the sign's width, and its outline,
// built from the text font's own measures (stem, bar, cap height, maths axis), is drawn in its
// place: at the size and weight of the text around it.
#pragma once

#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QString>
#include <QTextLayout>
#include <vector>

class QPaintDevice;

namespace формы::знаки {

// Whether the layer draws this sign itself.
bool Рисуется(QChar знак);

// A drawn sign of a text that is being laid out.
struct Знак {
    int место;    // index in the text
    QChar знак;
    QFont шрифт;  // the font of the run around it (bold or not)
};

// Replaces each drawn sign of `текст` in [от, до) by its stand-in, and splits the format `формат`
// of that stretch into ranges: the stand-ins get the sign's width and are not painted. Appends
// the ranges to `форматы` and the signs to `знаки`. `шрифт`: the stretch's font on `устройство`.
void Заместить(QString& текст, int от, int до, const QTextCharFormat& формат, const QFont& шрифт,
               const QPaintDevice* устройство, QList<QTextLayout::FormatRange>& форматы, std::vector<Знак>& знаки);

// The outlines of the signs of a laid-out text, in the layout's coordinates (add the position the
// layout is drawn at).
QPainterPath Контуры(const QTextLayout& раскладка, const std::vector<Знак>& знаки, const QPaintDevice* устройство);

}  // namespace формы::знаки
