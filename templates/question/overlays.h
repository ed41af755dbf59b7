// Values and signs laid over a caption: a drawn value standing in the blanks its statement leaves
// for it, a red word of an explanation, a logic sign (a sign strip), the small base or the exponent
// of a number, a place value over a digit.
//
// One rule places every one of them. The overlay names the label and its place in the caption: a
// run of blanks (right after a piece of the text, right before one, or both), or one character.
// The label says where it draws that place (on whichever line its lines break it, with its
// alignment and insets: Элемент::Где_нарисовано), and the overlay moves so that what it draws (its
// text without its blanks, or its sign) stands inside the run, and on the run's line: its baseline
// on the line's baseline, an index lowered and an exponent raised by a fixed share of the line's
// font, a place value standing on the line's top. So each overlay stays in its blank wherever the
// label's lines break, however wide the fonts draw, and whatever a variant writes in it.
//
// A screen lists its overlays (`вставки` of a task or a question); its template places them at
// every set-up, after the layout and the variant's captions.
#pragma once

#include "platform/forms.h"

#include <QString>
#include <vector>

namespace шаблоны {

// Where across its run of blanks an overlay stands.
enum class Где_в_промежутке {
    Посередине,     // centred in the run (in a run open to the right: a blank after its start)
    Вплотную,       // right at the run's start: a base or an exponent after its number
    После_пробела,  // a blank of the label's font after the run's start
    В_конце,        // a pixel before the run's end: a negation right before what it negates
};

// Where up and down on the run's line.
enum class Высота_вставки {
    На_строке,    // its baseline on the line's
    Индекс,       // lowered: the small base of a number
    Показатель,   // raised: an exponent
    Над_строкой,  // its baseline on the line's top: a place value written over a digit
};

struct Вставка {
    QString элемент = {};   // the overlay: a label, or a sign strip ("Label4(2)": element 2 of Label4)
    QString метка = {};     // the label whose caption leaves its place
    // The run of blanks right after `после` and/or right before `перед` (the `номер`-th such run,
    // counted from 0); with neither, the `номер`-th run of two or more blanks. A run that reaches
    // the caption's end leaves the overlay the rest of its line: it is open to the right. Before a
    // `перед` that begins the caption the overlay stands left of the text: the place is open to
    // the left. A run the label swallows where its line breaks goes with the text its overlay is
    // bound to: before `перед` (given alone) to the start of the next line, after `после` to the
    // end of the line it ends.
    QString после = {}, перед = {};
    int номер = 0;
    // Or: the blanks the text ends with (or the caption's end): right after the text.
    bool в_конце = false;
    // Or: over `знаков` characters from the `знак`-th one of the caption (counted from 0), centred
    // on them.
    int знак = -1, знаков = 1;
    Где_в_промежутке где = Где_в_промежутке::Посередине;
    Высота_вставки высота = Высота_вставки::На_строке;
    // A small label that follows the overlay, lowered as an index (a number's base): the two are
    // placed together, as one.
    QString основание = {};
};

// The overlays by their place, as a screen's list writes them.
inline Вставка В_промежутке(const QString& элемент, const QString& метка, const QString& после,
                            const QString& перед = {}) {
    return {.элемент = элемент, .метка = метка, .после = после, .перед = перед};
}
inline Вставка Перед_текстом(const QString& элемент, const QString& метка, const QString& перед) {
    return {.элемент = элемент, .метка = метка, .перед = перед};
}
// A negation sign right before what it negates (the operand or bracket `перед` begins).
inline Вставка Не_перед(const QString& элемент, const QString& метка, const QString& перед) {
    return {.элемент = элемент, .метка = метка, .перед = перед, .где = Где_в_промежутке::В_конце};
}
// A base (lowered) or an exponent (raised) right after `после`, its `номер`-th run.
inline Вставка Индекс_после(const QString& элемент, const QString& метка, const QString& после, int номер = 0) {
    return {.элемент = элемент, .метка = метка, .после = после, .номер = номер, .где = Где_в_промежутке::Вплотную,
            .высота = Высота_вставки::Индекс};
}
inline Вставка Показатель_после(const QString& элемент, const QString& метка, const QString& после, int номер = 0) {
    return {.элемент = элемент, .метка = метка, .после = после, .номер = номер, .где = Где_в_промежутке::Вплотную,
            .высота = Высота_вставки::Показатель};
}
// A base right after the end of the label's text.
inline Вставка Индекс_в_конце(const QString& элемент, const QString& метка) {
    return {.элемент = элемент, .метка = метка, .в_конце = true, .где = Где_в_промежутке::Вплотную,
            .высота = Высота_вставки::Индекс};
}
// A figure written over the `знак`-th character of the caption (over `знаков` of them).
inline Вставка Над_знаком(const QString& элемент, const QString& метка, int знак, int знаков = 1) {
    return {.элемент = элемент, .метка = метка, .знак = знак, .знаков = знаков, .высота = Высота_вставки::Над_строкой};
}

// Where an overlay's place is drawn and where the overlay stands, in twips in the overlay's
// container; `найдено` false where the label has no such place or does not draw it.
struct Место_вставки {
    bool найдено = false;
    int строка = -1;
    // The run of blanks (or the character): its left and right ends; open to the right where the
    // rest of its line is the overlay's, to the left where it stands before the line's text.
    double слева = 0, справа = 0;
    bool открыто = false;
    bool открыто_слева = false;
    double базовая = 0;         // of the run's line
    double верх_строки = 0;     // the line's top
    double сдвиг = 0;           // where the overlay's baseline belongs: this far below the line's
    // What the overlay draws (with its base), as it stands now.
    double знак_слева = 0, знак_справа = 0, базовая_знака = 0;
    double базовая_основания = 0;  // the base's, where it has one
    double сдвиг_основания = 0;    // where the base's baseline belongs: this far below the line's
};

// Where `вставка` belongs on the screen as its captions stand now, and where it stands.
Место_вставки Где_вставка(const формы::Экран& экран, const Вставка& вставка);
// Moves each overlay (and its base) to its place; an overlay whose place is not drawn, or whose
// own text is empty, stays where it is.
void Разместить_вставки(формы::Экран& экран, const std::vector<Вставка>& вставки);

// A control by the name an overlay writes for it ("Label4(2)": element 2 of Label4); null if none.
const формы::Элемент* Элемент_вставки(const формы::Экран& экран, const QString& имя);

// The overlays a screen lists (a demo task's or a practice question's), for tests; empty for others.
const std::vector<Вставка>& Вставки_экрана(const формы::Экран& экран);

// Moves the label `метка` along its line so that its `знаки` (caption positions) stand as near as
// they can to the places `цели` (x in twips in the label's container, one for each): none further
// from its place than it must be. A row of numbers or letters lined up with a drawing, at whatever
// widths the font draws them.
void Выровнять_знаки(формы::Экран& экран, const QString& метка, const std::vector<qsizetype>& знаки,
                     const std::vector<double>& цели);

}  // namespace шаблоны
