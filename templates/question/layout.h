// Layout rows: where a screen puts its controls, written as the screen's own formulas.
//
// A row names a control and gives its Left and Top as small expressions of
//   W, H                     the screen's width and height, twips (the display's, on a screen that
//                            takes the whole display)
//   SW, SH                   the display's width and height
//   w, h                     the control's own width and height when it is placed
//   X.left X.top X.width X.height X.right X.bottom
//                            another control's current place (X.right = left + width,
//                            X.bottom = top + height); X may be Cyrillic: Отв1.bottom
//   numbers, + − * /, parentheses, min(a, b) and max(a, b)
// e.g. {"Image3", "(W-w)/2", "(H-h)*0.07"} or {"Какой_ответ", "(W-w)/2", "Отв1.bottom + 200"}.
// An empty formula leaves that coordinate as it is. On a question screen the row "Объяснения"
// places both explanations, and on a choice screen the row "Ответы" the whole answer row
// (Отв1–Отв4 and Не_знаю) at once; a control that bears a group's name is written in single
// quotes: {"'Ответы'", "(W-w)/2", "(H-h)*0.14"} places the label Ответы, not the answer row.
//
// Rows are parsed when the screen is built and run in order, each row seeing the places the
// rows before it gave; a formula that does not parse, or names a control the screen does not
// have, is an error that names the screen and the row.
#pragma once

#include "platform/forms.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace шаблоны {

struct Строка_раскладки {
    QString имя;
    QString left;   // empty: Left stays
    QString top;    // empty: Top stays
};
using Раскладка = std::vector<Строка_раскладки>;

// The rows of `база` that `свои` does not name, in their order, then the rows of `свои`: a screen
// moves any default row by writing its own, and its rows may read what the defaults placed.
Раскладка Слить(const Раскладка& база, const Раскладка& свои);

struct Ошибка_раскладки : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The rows of one screen, parsed once.
class Разметка {
public:
    Разметка() = default;
    // `группы`: names that stand for several controls ("Ответы" → Отв1 … Не_знаю).
    Разметка(const QString& экран, const Раскладка& строки,
             std::vector<std::pair<QString, QStringList>> группы = {});
    // Runs every row on the screen as it is now.
    void Применить(формы::Экран& экран) const;
    // Runs every row with W and H the given size (a window of another size than the screen's), and
    // `после` called for each control a row has just placed, before the next row reads it.
    void Применить(формы::Экран& экран, double W, double H, const std::function<void(формы::Элемент&)>& после) const;
    // Whether a row places the control (by its name, or as a member of a group).
    bool Размещает(const QString& имя) const;

    struct Выражение;
private:
    struct Строка {
        QString имя;
        std::shared_ptr<const Выражение> left, top;
    };
    QString экран_;
    std::vector<Строка> строки_;
    std::vector<std::pair<QString, QStringList>> группы_;
};

// One formula evaluated outside a screen (tests): W, H, w, h and no control names.
double Вычислить(const QString& формула, double W, double H, double w, double h);

}  // namespace шаблоны
