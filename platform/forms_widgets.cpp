// The forms layer's widgets and their painting: each screen, and each control that takes the
// focus or holds others, is a Qt widget that draws itself from its control's properties and hands
// clicks, mouse moves and keys on to the control's handlers; a screen's or frame's widget also
// draws the windowless controls it holds and hands them the mouse.
#include "platform/forms.h"

#include "platform/cp1251.h"
#include "platform/forms_internal.h"
#include "platform/wrap.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <sys/mman.h>

namespace формы {

using внутри::Годен;
using внутри::Завершено;
using внутри::Обработать_клавишу;

namespace {

void Нажатие_мыши(Элемент& э) {
    Приложение& п = Приложение::Текущее();
    if (п.Передний() != &э.Screen()) п.На_передний(э.Screen());
    if (!п.Завершено() && э.Может_принять_фокус()) э.SetFocus();
}

// A line of single pixels, horizontal or vertical, ends included, as a 1-pixel pen draws it: as
// a fill, which is one solid span a row, where a pen is plotted pixel by pixel.
void Отрезок(QPainter& p, QPoint от, QPoint до, const QColor& цвет) {
    p.fillRect(QRect(от, до).normalized(), цвет);
}

// The outline of the pixels `r` covers, as drawRect(r.adjusted(0, 0, -1, -1)) draws it with a
// 1-pixel pen.
void Контур(QPainter& p, const QRect& r, const QColor& цвет) {
    if (r.isEmpty()) return;
    Отрезок(p, r.topLeft(), r.topRight(), цвет);
    Отрезок(p, r.bottomLeft(), r.bottomRight(), цвет);
    if (r.height() > 2) {
        Отрезок(p, r.topLeft() + QPoint(0, 1), r.bottomLeft() - QPoint(0, 1), цвет);
        Отрезок(p, r.topRight() + QPoint(0, 1), r.bottomRight() - QPoint(0, 1), цвет);
    }
}

void Рельеф(QPainter& p, const QRect& r, bool нажата) {
    const QColor светлый(255, 255, 255), тёмный(105, 105, 105), средний(160, 160, 160);
    const QColor& сверху = нажата ? тёмный : светлый;
    const QColor& снизу = нажата ? светлый : тёмный;
    // In the order a pen would draw them: where two lines meet, the later one shows.
    Отрезок(p, r.topLeft(), r.topRight(), сверху);
    Отрезок(p, r.topLeft(), r.bottomLeft(), сверху);
    Отрезок(p, r.bottomLeft(), r.bottomRight(), снизу);
    Отрезок(p, r.topRight(), r.bottomRight(), снизу);
    if (!нажата) {
        Отрезок(p, r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1), средний);
        Отрезок(p, r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1), средний);
    }
}

// Lines laid out before (with their widths, a long text's shaped), one under another from the top
// of `r`, or centred in it.
// `поля`: a left or right aligned line stands that far off its edge where the line leaves room
// (the lines keep the breaks of the whole width; a centred line is off both edges already).
void Текст_строками(QPainter& p, const QRectF& r, const Элемент::Строки_рисунка& с, Выравнивание в,
                    bool по_вертикали_центр, bool доступен, const QColor& цвет, double поля = 0) {
    p.setFont(с.шрифт);
    const QFontMetricsF fm(с.шрифт);
    const double lh = внутри::Шаг_строк(fm);
    double y = r.top();
    if (по_вертикали_центр) y = r.top() + (r.height() - lh * с.строки.size()) / 2;
    for (std::size_t i = 0; i < std::size_t(с.строки.size()); ++i) {
        if (!по_вертикали_центр && !внутри::Строка_видна(y - r.top(), lh, r.height())) break;
        const double w = в == Выравнивание::Слева && поля == 0 ? 0 : с.ширины[i];
        const double x = r.left() + внутри::Начало_строки(в, r.width(), w, поля);
        const auto нарисовать = [&](QPointF место) {
            if (i < с.готовые.size()) p.drawStaticText(место, с.готовые[i]);
            else p.drawText(место + QPointF(0, fm.ascent()), с.строки[int(i)]);
        };
        const QPointF место(x, y);
        if (доступен) {
            p.setPen(цвет);
            нарисовать(место);
        } else {
            p.setPen(QColor(255, 255, 255));
            нарисовать(место + QPointF(1, 1));
            p.setPen(QColor(160, 160, 160));
            нарисовать(место);
        }
        y += lh;
    }
}

// The rectangle a button centres its caption in: inside its edges, 4 pixels off its sides and 3 off
// its top and bottom. A line wider than that is centred on the face between the edges (the
// highlight left, the shadow right), so that none of it lies on them. On a button too low for its
// lines the descenders' whole pixels stay above the shadow's dark line (a baseline stands on a
// whole pixel), the capitals below the outline at the top, which comes first where both cannot.
QRectF Место_подписи(const QRect& r, const Элемент::Строки_рисунка& с) {
    QRectF место = QRectF(r).adjusted(4, 3, -4, -3);
    const QRectF лицо = QRectF(r).adjusted(2, 2, -4, -4);
    double ширина = 0;
    for (double w : с.ширины) ширина = std::max(ширина, w);
    if (ширина > место.width()) место.setLeft(лицо.left()), место.setRight(лицо.right());
    if (с.строки.isEmpty()) return место;
    const QFontMetricsF fm(с.шрифт);
    const double верх = место.top() + (место.height() - внутри::Шаг_строк(fm) * с.строки.size()) / 2;
    const double база = верх + внутри::Шаг_строк(fm) * (с.строки.size() - 1) + fm.ascent();
    const double низ = r.top() + r.height() - 3 - std::floor(fm.descent());
    double сдвиг = std::round(база) > низ ? низ - база : 0;
    сдвиг = std::max(сдвиг, r.top() + 1 - (верх + fm.ascent() - fm.capHeight()));
    return место.translated(0, сдвиг);
}

// A picture as a control keeps it drawn, on whichever thread: its ready image at that size
// (true), or else the picture drawn onto a transparent image (false).
std::pair<QImage, bool> Нарисовать_для_хранения(const Изображение& к, QSize размер, qreal dpr) {
    if (dpr == 1) {
        QImage готовый = к.Готовый_растр(размер);
        if (!готовый.isNull()) return {std::move(готовый), true};
    }
    QImage растр(размер * dpr, QImage::Format_ARGB32_Premultiplied);
    растр.setDevicePixelRatio(dpr);
    растр.fill(Qt::transparent);
    QPainter p(&растр);
    к.Нарисовать(p, QRectF(QPointF(0, 0), QSizeF(размер)));
    p.end();
    return {std::move(растр), false};
}

// The thread that draws pictures ahead of their first paint, one after another (a thread for
// each picture would leave each its own heap and stack behind). It is stopped (what still waits
// dropped, the drawing under way finished) when the program resets its screens and before
// QApplication goes, whose fonts a painter needs.
class Рисовальщик {
public:
    using Рисунок = std::pair<QImage, bool>;
    static Рисовальщик& Общий() {
        static Рисовальщик р;
        return р;
    }
    std::future<Рисунок> Нарисовать(std::function<Рисунок()> что) {
        std::packaged_task<Рисунок()> задача(std::move(что));
        auto будет = задача.get_future();
        {
            std::lock_guard<std::mutex> з(мьютекс_);
            очередь_.push_back(std::move(задача));
            if (!поток_.joinable()) {
                static const bool при_выходе = (qAddPostRoutine([] { Общий().Остановить(); }), true);
                (void)при_выходе;
                поток_ = std::thread([this] { Работать(); });
            }
        }
        есть_.notify_one();
        return будет;
    }
    void Остановить() {
        {
            std::lock_guard<std::mutex> з(мьютекс_);
            очередь_.clear();
            стоп_ = true;
        }
        есть_.notify_one();
        if (поток_.joinable()) поток_.join();
        std::lock_guard<std::mutex> з(мьютекс_);
        стоп_ = false;
    }
    ~Рисовальщик() { Остановить(); }

private:
    void Работать() {
        for (;;) {
            std::packaged_task<Рисунок()> задача;
            {
                std::unique_lock<std::mutex> з(мьютекс_);
                есть_.wait(з, [this] { return стоп_ || !очередь_.empty(); });
                if (стоп_) return;
                задача = std::move(очередь_.front());
                очередь_.pop_front();
            }
            задача();
        }
    }

    std::mutex мьютекс_;
    std::condition_variable есть_;
    std::deque<std::packaged_task<Рисунок()>> очередь_;
    bool стоп_ = false;
    std::thread поток_;
};

// What a picture control keeps drawn, made when first asked for.
внутри::Хранимый_растр& Хранимый(const Элемент& э) {
    auto& хранимый = э.Растр_рисунка();
    if (!хранимый) хранимый = std::make_unique<внутри::Хранимый_растр>();
    return *хранимый;
}

// The picture of a picture control drawn once at `размер`, kept with the control; what a thread
// began to draw for it is taken when it is of this picture at this size.
const QPixmap& Растр(const Элемент& э, const std::shared_ptr<Изображение>& к, QSize размер, qreal dpr) {
    внутри::Хранимый_растр& х = Хранимый(э);
    if (!х.Держит(к, размер, dpr)) {
        std::optional<std::pair<QImage, bool>> нарисованный;
        if (х.в_потоке) {
            if (х.в_потоке->Того(к, размер, dpr)) {
                try {
                    нарисованный = х.в_потоке->растр.get();
                } catch (const std::future_error&) {
                    // Dropped as the drawing thread stopped: drawn here.
                }
            }
            х.в_потоке.reset();  // of another picture or size: dropped (the thread still ends it)
        }
        if (!нарисованный) нарисованный = Нарисовать_для_хранения(*к, размер, dpr);
        // As drawn: the image's format is the one a pixmap drawn on takes.
        х.растр = QPixmap::fromImage(std::move(нарисованный->first), Qt::NoFormatConversion);
        х.готовый = нарисованный->second;
        х.для = к;
    }
    return х.растр;
}

// A screen is being painted where nobody sees it: that is no frame of the window.
bool Рисуется_на_пробу = false;

qreal Плотность(const Элемент& э) {
    const QWidget* w = э.Виджет() ? э.Виджет() : э.Виджет_контейнера();
    return w ? w->devicePixelRatioF() : 1.0;
}

// What a control (not a text box) draws in `r`, its own rectangle at (0, 0), with a fresh painter
// state: its widget's paint, or its container's for it.
void Нарисовать_элемент(QPainter& p, const Элемент& э, const QRect& r, bool нажата, qreal dpr) {
    p.setRenderHint(QPainter::TextAntialiasing);
    const bool доступен = э.Действительно_доступен();
    switch (э.вид()) {
    case Вид::Кнопка: {
        p.fillRect(r, В_цвет(э.BackColor()));
        Контур(p, r, Qt::black);
        Рельеф(p, r.adjusted(1, 1, -2, -2), нажата);
        const QRectF внутри = Место_подписи(r, э.Строки_для_рисования());
        Текст_строками(p, внутри.translated(нажата ? 1 : 0, нажата ? 1 : 0), э.Строки_для_рисования(),
                       Выравнивание::По_центру, true, доступен, В_цвет(э.ForeColor()));
        if (э.Screen().Фокус() == &э && доступен && э.Рамка_фокуса()) {
            QPen пунктир(Qt::black, 1, Qt::DotLine);
            p.setPen(пунктир);
            p.drawRect(r.adjusted(4, 4, -5, -5));
        }
        break;
    }
    case Вид::Надпись: {
        if (э.Opaque()) p.fillRect(r, В_цвет(э.BackColor()));
        if (э.BorderStyle()) Контур(p, r, Qt::black);
        p.setClipRect(r);
        const int поля = э.Поля_надписи();
        Текст_строками(p, QRectF(r), э.Строки_для_рисования(поля > 0 || э.Alignment() != Выравнивание::Слева),
                       э.Alignment(), false, доступен, В_цвет(э.ForeColor()), поля);
        break;
    }
    case Вид::Рисунок: {
        if (э.Укрыт()) break;
        // A picture at its natural size fills its control, which has that size in whole
        // pixels: its edges then fall on pixel edges and stay crisp.
        // A file's picture is kept drawn, and one drawn by code while its screen is in front.
        if (auto к = э.Picture()) {
            const bool держать = э.Растр_рисунка() && э.Растр_рисунка()->держать;
            // Such a paint of a screen not loaded yet leaves out what it would keep drawn: a
            // screen the pupil may never open would hold it for good.
            if (к->Хранить_растр() && Рисуется_на_пробу && !э.Screen().Загружен()) break;
            if (к->Хранить_растр() || держать) p.drawPixmap(0, 0, Растр(э, к, r.size(), dpr));
            else к->Нарисовать(p, QRectF(r));
        }
        if (э.BorderStyle()) Контур(p, r, Qt::black);
        break;
    }
    case Вид::Рамка: {
        p.fillRect(r, В_цвет(э.BackColor()));
        if (э.BorderStyle()) {
            const Элемент::Строки_рисунка& с = э.Строки_для_рисования();
            const QFontMetricsF fm(с.шрифт);
            const int верх = э.Caption().isEmpty() ? 0 : int(fm.height() / 2);
            Контур(p, r.adjusted(0, верх, -1, -1), QColor(160, 160, 160));
            Контур(p, r.adjusted(1, верх + 1, 0, 0), Qt::white);
            if (!э.Caption().isEmpty()) {
                const QRectF место(8, 0, с.ширины[0] + 4, fm.height());
                p.fillRect(место, В_цвет(э.BackColor()));
                Текст_строками(p, место.adjusted(2, 0, 0, 0), с, Выравнивание::Слева, false, доступен,
                               В_цвет(э.ForeColor()));
            }
        }
        break;
    }
    case Вид::Линия: {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(В_цвет(э.ForeColor()), э.Толщина()));
        const double x0 = std::min(э.Left(), э.Width()) / Твипов_в_пикселе - э.Толщина();
        const double y0 = std::min(э.Top(), э.Height()) / Твипов_в_пикселе - э.Толщина();
        p.drawLine(QPointF(э.Left() / Твипов_в_пикселе - x0, э.Top() / Твипов_в_пикселе - y0),
                   QPointF(э.Width() / Твипов_в_пикселе - x0, э.Height() / Твипов_в_пикселе - y0));
        break;
    }
    case Вид::Фигура: {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(В_цвет(э.ForeColor()), э.Толщина()));
        p.setBrush(э.Залита() ? QBrush(В_цвет(э.BackColor())) : Qt::NoBrush);
        const QRectF ф = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
        if (э.Форма() == Форма_фигуры::Прямоугольник && э.Толщина() == 1 && э.Залита()) {
            // The inside filled as one solid span a row; only the border is smoothed.
            p.fillRect(r.adjusted(1, 1, -1, -1), В_цвет(э.BackColor()));
            p.setBrush(Qt::NoBrush);
        }
        if (э.Форма() == Форма_фигуры::Овал) p.drawEllipse(ф);
        else if (э.Форма() == Форма_фигуры::Скруглённый_прямоугольник) p.drawRoundedRect(ф, 8, 8);
        else p.drawRect(ф);
        break;
    }
    case Вид::Поле: break;
    }
}

// The windowless controls a screen's widget (`рамка` null) or a frame's draws, front-most first.
template <class F>
Элемент* Первый_без_окна(const Экран& экран, const Элемент* рамка, F подходит) {
    for (const auto& э : экран.Элементы())
        if (!э->Виджет() && э->Parent() == рамка && э->Visible() && подходит(*э)) return э.get();
    return nullptr;
}

// A container paints its windowless controls back to front, each clipped to its rectangle, over
// its own look and under its child widgets; `нажатый`, a button the mouse holds down, looks pressed.
void Нарисовать_без_окон(QPainter& p, const Экран& экран, const Элемент* рамка, const QRegion& область, qreal dpr,
                         const Элемент* нажатый) {
    const auto& элементы = экран.Элементы();
    for (auto it = элементы.rbegin(); it != элементы.rend(); ++it) {
        const Элемент& э = **it;
        if (э.Виджет() || э.Parent() != рамка || !э.Visible()) continue;
        const QRect r = э.Прямоугольник();
        if (r.isEmpty() || !область.intersects(r)) continue;
        p.save();
        const QRect своё(QPoint(0, 0), r.size());
        p.translate(r.topLeft());
        // A pattern (a hatch) lies as on its own widget, from its rectangle's corner.
        p.setBrushOrigin(r.topLeft());
        p.setClipRect(своё);
        Нарисовать_элемент(p, э, своё, &э == нажатый, dpr);
        p.restore();
    }
}

bool Берёт_мышь(const Элемент& э) { return э.Enabled() && э.вид() != Вид::Линия; }

// A container's mouse for the windowless controls it draws: the press (a button pressed looks so
// until the mouse lets go), the release (a click of the control pressed, still under the mouse),
// moves (to the pressed control while the button is held, as a widget's grab gives them), tool tips.
class Мышь_без_окон {
public:
    Мышь_без_окон(Экран& экран, const Элемент* рамка) : экран_(экран), рамка_(рамка) {}
    const Элемент* Нажатый() const { return нажат_; }
    Элемент* Под(QPoint где) const {
        return Первый_без_окна(экран_, рамка_, [&](const Элемент& э) { return Берёт_мышь(э) && э.Прямоугольник().contains(где); });
    }
    bool Нажатие(QMouseEvent* e) {
        Отпустить();
        Элемент* э = Под(e->position().toPoint());
        if (!э) return false;
        if (e->button() == Qt::LeftButton) {
            нажат_ = э;
            if (э->вид() == Вид::Кнопка) э->Перерисовать();
            Нажатие_мыши(*э);
        }
        return true;
    }
    bool Отпускание(QMouseEvent* e) {
        if (e->button() != Qt::LeftButton || !нажат_) return false;
        Элемент* э = нажат_;
        Отпустить();
        if (Завершено() || !э->Прямоугольник().contains(e->position().toPoint())) return true;
        if (Годен(э) && э->Click) э->Click();
        return true;
    }
    bool Движение(QMouseEvent* e) {
        Элемент* э = нажат_ && (e->buttons() & Qt::LeftButton) ? нажат_ : Под(e->position().toPoint());
        if (!э) return false;
        if (!Завершено() && э->MouseMove) э->MouseMove();
        return true;
    }
    bool Подсказка(QWidget* w, QHelpEvent* e) const {
        Элемент* э = Под(e->pos());
        if (!э) return false;
        if (э->ToolTipText().isEmpty()) QToolTip::hideText();
        else QToolTip::showText(e->globalPos(), э->ToolTipText(), w, э->Прямоугольник());
        return true;
    }

private:
    void Отпустить() {
        if (нажат_ && нажат_->вид() == Вид::Кнопка) нажат_->Перерисовать();
        нажат_ = nullptr;
    }

    Экран& экран_;
    const Элемент* рамка_;
    Элемент* нажат_ = nullptr;
};

class Виджет_элемента : public QWidget {
public:
    Виджет_элемента(Элемент& э, QWidget* родитель) : QWidget(родитель), э_(э), мышь_(э.Screen(), &э) {
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
    }
    Элемент& Его_элемент() const { return э_; }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            Обработать_клавишу(э_.Screen(), &э_, static_cast<QKeyEvent*>(e), nullptr);
            e->accept();
            return true;
        }
        if (e->type() == QEvent::ToolTip && Рамка() && мышь_.Подсказка(this, static_cast<QHelpEvent*>(e))) return true;
        if (e->type() == QEvent::ToolTip && э_.ToolTipText().isEmpty()) return true;
        return QWidget::event(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (Рамка() && мышь_.Нажатие(e)) return;
        if (e->button() != Qt::LeftButton) return;
        нажата_ = true;
        Нажатие_мыши(э_);
        update();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (Рамка() && мышь_.Отпускание(e)) return;
        if (e->button() != Qt::LeftButton || !нажата_) return;
        нажата_ = false;
        update();
        if (Завершено() || !rect().contains(e->position().toPoint())) return;
        if (Годен(&э_) && э_.Click) э_.Click();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (Рамка() && !нажата_ && мышь_.Движение(e)) return;
        if (!Завершено() && э_.MouseMove) э_.MouseMove();
    }
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.save();
        Нарисовать_элемент(p, э_, rect(), нажата_, devicePixelRatioF());
        p.restore();
        if (Рамка()) {
            Нарисовать_без_окон(p, э_.Screen(), &э_, e->region(), devicePixelRatioF(), мышь_.Нажатый());
        }
    }

private:
    bool Рамка() const { return э_.вид() == Вид::Рамка; }

    Элемент& э_;
    Мышь_без_окон мышь_;  // a frame's, for the controls it draws
    bool нажата_ = false;
};

// A text box holds only what the code page has, and no control character or DEL: whatever else
// comes in (pasted, set) is dropped, but a character that spaces text (a line break, CR LF as one,
// a tab, a vertical tab, a form feed) becomes a blank, so that words pasted from elsewhere stay
// apart. Control characters would otherwise reach the teacher's log, where they break the line or
// end the file for its readers (a form feed, the DOS end of file) or drive a terminal (escape).
class Только_1251 : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& текст, int& позиция) const override {
        QString годный;
        годный.reserve(текст.size());
        for (int i = 0; i < текст.size(); ++i) {
            const QChar c = текст[i];
            const bool пропуск = c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
            if (c == u'\r' && i + 1 < текст.size() && текст[i + 1] == u'\n') {
                if (i < позиция) --позиция;   // the LF of CR LF goes with its CR
                continue;
            }
            if (пропуск) годный += u' ';
            else if (c >= u' ' && c != u'\x7F' && Код_1251(c) >= 0) годный += c;
            else if (i < позиция) --позиция;
        }
        текст = годный;
        return Acceptable;
    }
};

class Виджет_поля : public QLineEdit {
public:
    Элемент& Его_элемент() const { return э_; }
    Виджет_поля(Элемент& э, QWidget* родитель) : QLineEdit(родитель), э_(э) {
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
        setContextMenuPolicy(Qt::NoContextMenu);
        setValidator(new Только_1251(this));
        connect(this, &QLineEdit::textChanged, [this](const QString& t) { э_.На_изменение_текста(t); });
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            QString вставить;
            const bool взято = Обработать_клавишу(э_.Screen(), &э_, k, &вставить);
            if (Завершено()) return true;
            if (!вставить.isEmpty()) insert(вставить);
            else if (!взято) QLineEdit::keyPressEvent(k);
            k->accept();  // an unused key must not travel on to the screen a second time
            return true;
        }
        if (e->type() == QEvent::ToolTip && э_.ToolTipText().isEmpty()) return true;
        return QLineEdit::event(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        Нажатие_мыши(э_);
        if (!Завершено()) QLineEdit::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QLineEdit::mouseReleaseEvent(e);
        if (!Завершено() && Годен(&э_) && э_.Click) э_.Click();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        QLineEdit::mouseMoveEvent(e);
        if (!Завершено() && э_.MouseMove) э_.MouseMove();
    }

private:
    Элемент& э_;
};

class Виджет_экрана : public QWidget {
public:
    Виджет_экрана(Экран& э, QWidget* родитель) : QWidget(родитель), э_(э), мышь_(э, nullptr) {
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
        setAutoFillBackground(true);
    }
    Экран& Его_экран() const { return э_; }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            Обработать_клавишу(э_, э_.Фокус(), static_cast<QKeyEvent*>(e), nullptr);
            e->accept();
            return true;
        }
        if (e->type() == QEvent::ToolTip && мышь_.Подсказка(this, static_cast<QHelpEvent*>(e))) return true;
        return QWidget::event(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (мышь_.Нажатие(e)) return;
        Приложение& п = Приложение::Текущее();
        if (п.Передний() != &э_) п.На_передний(э_);
    }
    void mouseReleaseEvent(QMouseEvent* e) override { мышь_.Отпускание(e); }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (мышь_.Движение(e)) return;
        if (!Завершено() && э_.MouseMove) э_.MouseMove();
    }
    void paintEvent(QPaintEvent* e) override {
        if (!Рисуется_на_пробу) {
            Приложение::Текущее().Кадр_нарисован();
            э_.Нарисован();
        }
        QPainter p(this);
        Нарисовать_без_окон(p, э_, nullptr, e->region(), devicePixelRatioF(), мышь_.Нажатый());
    }

private:
    Экран& э_;
    Мышь_без_окон мышь_;
};

// The top-level window: keys that reach no control go to the front screen's focus.
class Окно_программы : public QWidget {
public:
    Окно_программы() {
        setFocusPolicy(Qt::NoFocus);
        setWindowTitle(QStringLiteral("Ортивел по информатике"));
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::black);
        setPalette(pal);
        setAutoFillBackground(true);
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            if (Экран* э = Приложение::Текущее().Передний()) QCoreApplication::sendEvent(э->Виджет_для_клавиш(), e);
            return true;
        }
        if (e->type() == QEvent::Close && !Приложение::Текущее().Завершено()) {
            // The window manager's close ends the program like the program's own way out.
            Приложение::Текущее().Завершить();
        }
        return QWidget::event(e);
    }
};

}  // namespace

namespace внутри {

QWidget* Создать_виджет(Элемент& э, QWidget* родитель) {
    QWidget* виджет;
    if (э.вид() == Вид::Поле) {
        auto* поле = new Виджет_поля(э, родитель);
        поле->setText(э.Caption());
        поле->setFrame(true);
        виджет = поле;
    } else {
        виджет = new Виджет_элемента(э, родитель);
    }
    if (э.вид() == Вид::Линия) виджет->setAttribute(Qt::WA_TransparentForMouseEvents);
    return виджет;
}

QWidget* Создать_виджет_экрана(Экран& э, QWidget* окно) { return new Виджет_экрана(э, окно); }

void Подготовить_рисунок(const Элемент& э) {
    if (auto к = э.Picture(); к && к->Хранить_растр()) Растр(э, к, э.Прямоугольник().size(), Плотность(э));
}

void Рисовать_в_потоках(const Экран& экран) {
    // In the order the screen paints them, back to front.
    const auto& элементы = экран.Элементы();
    for (auto it = элементы.rbegin(); it != элементы.rend(); ++it) {
        const auto& э = *it;
        if (э->вид() != Вид::Рисунок || э->Укрыт() || !э->Действительно_видим()) continue;
        auto к = э->Picture();
        if (!к || !к->Хранить_растр() || !к->Рисуется_в_потоке()) continue;
        const QSize размер = э->Прямоугольник().size();
        const qreal dpr = Плотность(*э);
        if (размер.isEmpty()) continue;
        внутри::Хранимый_растр& х = Хранимый(*э);
        if (х.Держит(к, размер, dpr) || х.в_потоке) continue;
        х.в_потоке = внутри::Хранимый_растр::В_потоке{
            к, размер, dpr, Рисовальщик::Общий().Нарисовать([к, размер, dpr] { return Нарисовать_для_хранения(*к, размер, dpr); })};
    }
}

void Остановить_рисование_в_потоках() { Рисовальщик::Общий().Остановить(); }

void Нарисовать_на_пробу(const Экран& экран) {
    QWidget* w = экран.Виджет();
    if (!w) return;
    const qreal dpr = w->devicePixelRatioF();
    const QSize размер = w->size() * dpr;
    if (размер.isEmpty()) return;
    // On memory of its own, given back at once: an image of the whole display from the heap would
    // raise the size from which the heap maps large blocks apart, and what it then holds stays.
    const qsizetype строка = qsizetype(размер.width()) * 4;
    const size_t байт = size_t(строка) * size_t(размер.height());
    void* память = mmap(nullptr, байт, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (память == MAP_FAILED) return;
    {
        QImage образ(static_cast<uchar*>(память), размер.width(), размер.height(), строка, QImage::Format_RGB32);
        образ.setDevicePixelRatio(dpr);
        Рисуется_на_пробу = true;
        w->render(&образ);
        Рисуется_на_пробу = false;
    }
    munmap(память, байт);
}

void Держать_рисунок(const Элемент& э, bool держать) {
    auto к = э.Picture();
    // A file's picture is kept drawn for good, but for one shown as its ready image, which is read
    // again at its next showing; one drawn by code only while its screen is in front: it draws
    // again at its next showing.
    const bool хранится = к && к->Хранить_растр();
    auto& х = э.Растр_рисунка();
    if (держать && к && !хранится) {
        Растр(э, к, э.Прямоугольник().size(), Плотность(э));
        х->держать = true;
    } else if (!держать && х && (!хранится || х->готовый)) {
        х.reset();
    } else if (х) {
        х->держать = false;
    }
}

QWidget* Создать_окно_программы() { return new Окно_программы(); }

QString Текст_поля(const QWidget* поле) { return static_cast<const QLineEdit*>(поле)->text(); }

void Задать_текст_поля(QWidget* поле, const QString& текст) {
    auto* строка = static_cast<QLineEdit*>(поле);
    if (строка->text() != текст) строка->setText(текст);
}

void Обновить_вид_поля(QWidget* виджет, const Элемент& э) {
    auto* поле = static_cast<QLineEdit*>(виджет);
    поле->setFont(В_шрифт(э.Font()));
    поле->setAlignment(э.Alignment() == Выравнивание::По_центру ? Qt::AlignCenter
                       : э.Alignment() == Выравнивание::Справа ? Qt::AlignRight | Qt::AlignVCenter
                                                              : Qt::AlignLeft | Qt::AlignVCenter);
    QPalette pal = поле->palette();
    for (auto группа : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(группа, QPalette::Base, В_цвет(э.BackColor()));
        pal.setColor(группа, QPalette::Text, группа == QPalette::Disabled ? QColor(109, 109, 109) : В_цвет(э.ForeColor()));
    }
    поле->setPalette(pal);
}

}  // namespace внутри

Элемент* Нарисованный_в_точке(QWidget* контейнер, QPoint точка, const std::function<bool(const Элемент&)>& учесть) {
    const auto там = [&](const Элемент& э) { return э.Прямоугольник().contains(точка) && учесть(э); };
    if (auto* в = dynamic_cast<Виджет_экрана*>(контейнер)) return Первый_без_окна(в->Его_экран(), nullptr, там);
    if (auto* в = dynamic_cast<Виджет_элемента*>(контейнер); в && в->Его_элемент().вид() == Вид::Рамка)
        return Первый_без_окна(в->Его_элемент().Screen(), &в->Его_элемент(), там);
    return nullptr;
}

Элемент* Элемент_под_мышью(QWidget* виджет, QPoint точка) {
    if (Элемент* э = Нарисованный_в_точке(виджет, точка, Берёт_мышь)) return э;
    if (auto* в = dynamic_cast<Виджет_элемента*>(виджет)) return &в->Его_элемент();
    if (auto* в = dynamic_cast<Виджет_поля*>(виджет)) return &в->Его_элемент();
    return nullptr;
}

QImage Снимок(const Элемент& э) {
    if (э.Виджет()) return э.Виджет()->grab().toImage();
    const QRect r = э.Прямоугольник();
    const qreal dpr = Плотность(э);
    QPixmap снимок(r.size() * dpr);
    снимок.setDevicePixelRatio(dpr);
    снимок.fill(Qt::transparent);
    if (!r.isEmpty()) {
        QPainter p(&снимок);
        if (const QWidget* к = э.Виджет_контейнера()) {
            p.setPen(к->palette().color(QPalette::WindowText));
            p.setFont(к->font());
        }
        Нарисовать_элемент(p, э, QRect(QPoint(0, 0), r.size()), false, dpr);
    }
    return снимок.toImage();
}

}  // namespace формы
