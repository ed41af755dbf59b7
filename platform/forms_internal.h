// Inside the forms layer: what its model (forms.cpp), its keys and focus (forms_focus.cpp) and its
// widgets and painting (forms_widgets.cpp) share. Nothing outside platform/ includes this.
#pragma once

#include "platform/forms.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPixmap>
#include <future>
#include <optional>

class QKeyEvent;

namespace формы::внутри {

// The program has ended: no handler runs any more.
bool Завершено();
// Shown and enabled, here and in every frame above it.
bool Годен(const Элемент* э);

// The one road of every key: KeyDown, KeyPress, then what the key does by default. Returns true
// when the key was taken (a text box then does not edit with it); `вставить` receives the text a
// text box inserts instead.
bool Обработать_клавишу(Экран& экран, Элемент* фокус, QKeyEvent* e, QString* вставить);

// How a label lays out its lines in its rectangle, the same for its paint and for what it says
// about where it draws a piece of its caption (Элемент::Где_нарисовано), in pixels: the distance
// from one line's top to the next; whether a line at `верх` below the label's top is drawn in a
// label `высота` high (only whole lines are: a line that would be cut through is left out); and
// where a line `ширина_строки` wide starts in a box `ширина` wide, kept `поля` off a side edge it
// is aligned to where the line leaves room (a centred line is off both edges already).
double Шаг_строк(const QFontMetricsF& fm);
bool Строка_видна(double верх, double шаг, double высота);
double Начало_строки(Выравнивание в, double ширина, double ширина_строки, double поля);

// The widgets behind a control, a screen and the program's window.
QWidget* Создать_виджет(Элемент& э, QWidget* родитель);
QWidget* Создать_виджет_экрана(Экран& э, QWidget* окно);
QWidget* Создать_окно_программы();
// A picture drawn once at its control's size, drawn anew only when the size or the picture changes.
struct Хранимый_растр {
    QPixmap растр;
    std::shared_ptr<Изображение> для;  // the picture drawn in it
    bool держать = false;              // a picture drawn by code, kept while its screen is in front
    bool готовый = false;              // the picture's ready image, read again cheaply at its next showing
    // Being drawn on the drawing thread, for the control's first paint: the picture, its size
    // and pixel ratio, and the image to come (the ready image, or the picture drawn).
    struct В_потоке {
        std::shared_ptr<Изображение> для;
        QSize размер;
        qreal dpr = 1;
        std::future<std::pair<QImage, bool>> растр;
        bool Того(const std::shared_ptr<Изображение>& к, QSize р, qreal d) const {
            return для == к && размер == р && dpr == d;
        }
    };
    std::optional<В_потоке> в_потоке;
    // Holds this picture drawn at that size and pixel ratio.
    bool Держит(const std::shared_ptr<Изображение>& к, QSize размер, qreal dpr) const {
        return для == к && растр.size() == размер * dpr && растр.devicePixelRatio() == dpr;
    }
};
// A picture control draws its kept picture now, for its next paint.
void Подготовить_рисунок(const Элемент& э);
// The screen's visible pictures that are kept drawn and not drawn yet are queued for the drawing
// thread, in paint order, while the screen waits for its first paint (which takes what it drew).
void Рисовать_в_потоках(const Экран& экран);
// What still waits to be drawn there is dropped; the drawing under way is waited for.
void Остановить_рисование_в_потоках();
// The screen's widget painted once where nobody sees it, in the window's pixel format, so that
// the glyphs its first showing draws are rasterised ahead into the glyph caches the window's
// painting shares. On a screen not loaded yet, the pictures it would keep drawn are left out.
void Нарисовать_на_пробу(const Экран& экран);
// A picture kept drawn while its screen is in front, or let go.
void Держать_рисунок(const Элемент& э, bool держать);

// A text box's own text, its look (font, alignment, colours) from the control's properties.
QString Текст_поля(const QWidget* поле);
void Задать_текст_поля(QWidget* поле, const QString& текст);
void Обновить_вид_поля(QWidget* поле, const Элемент& э);

}  // namespace формы::внутри
