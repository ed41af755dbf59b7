// Line breaking as the Windows label draws its caption: a run of blanks counts toward the width
// and is swallowed where a line ends, so a long run of blanks pushes what follows onto the next
// line. CR LF (or a lone CR or LF) always ends a line. A word wider than the whole line is cut
// between characters.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>

namespace формы {

// `ширина_текста` measures a piece of text in the same unit as `ширина`.
QStringList Разбить_на_строки(const QString& текст, double ширина,
                              const std::function<double(const QString&)>& ширина_текста);
// As a label of `ширина` pixels breaks its caption in a font: by the whole-pixel widths of the font
// hinted onto the pixels (as Windows measures), and so that a line that does not end in blanks
// also fits as it is drawn.
QStringList Разбить_на_строки(const QString& текст, double ширина, const QFont& шрифт);
// Only the explicit breaks (a label without word wrap).
QStringList Строки_без_переноса(const QString& текст);

}  // namespace формы
