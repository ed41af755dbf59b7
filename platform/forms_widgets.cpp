// The forms layer's widgets and their painting: each control and screen is a Qt widget that
// draws itself from its control's properties and hands clicks, mouse moves and keys on to the
// control's handlers.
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
#include <QValidator>
#include <algorithm>
#include <cmath>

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
    const double lh = fm.height();
    double y = r.top();
    if (по_вертикали_центр) y = r.top() + (r.height() - lh * с.строки.size()) / 2;
    for (std::size_t i = 0; i < std::size_t(с.строки.size()); ++i) {
        // A label draws only whole lines: a line that would be cut through is left out.
        if (!по_вертикали_центр && y > r.top() && y + lh > r.bottom() + 1) break;
        const double w = в == Выравнивание::Слева && поля == 0 ? 0 : с.ширины[i];
        const double отступ = std::clamp(r.width() - w, 0.0, поля);
        double x = r.left() + отступ;
        if (в == Выравнивание::По_центру) x = r.left() + (r.width() - w) / 2;
        else if (в == Выравнивание::Справа) x = r.right() - w - отступ;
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

class Виджет_элемента : public QWidget {
public:
    Виджет_элемента(Элемент& э, QWidget* родитель) : QWidget(родитель), э_(э) {
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
    }
    // A kept picture drawn now, for its next paint.
    void Подготовить() {
        if (auto к = э_.Picture(); к && к->Хранить_растр()) Растр(к, rect().size());
    }
    void Держать(bool держать) {
        auto к = э_.Picture();
        // A file's picture is kept drawn for good; one drawn by code only while its screen is in
        // front: it draws again at its next showing.
        const bool хранится = к && к->Хранить_растр();
        держать_ = держать && к && !хранится;
        if (держать_) Растр(к, rect().size());
        else if (!держать && растр_ && !хранится) растр_.reset();
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            Обработать_клавишу(э_.Screen(), &э_, static_cast<QKeyEvent*>(e), nullptr);
            e->accept();
            return true;
        }
        if (e->type() == QEvent::ToolTip && э_.ToolTipText().isEmpty()) return true;
        return QWidget::event(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        нажата_ = true;
        Нажатие_мыши(э_);
        update();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton || !нажата_) return;
        нажата_ = false;
        update();
        if (Завершено() || !rect().contains(e->position().toPoint())) return;
        if (Годен(&э_) && э_.Click) э_.Click();
    }
    void mouseMoveEvent(QMouseEvent*) override {
        if (!Завершено() && э_.MouseMove) э_.MouseMove();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QRect r = rect();
        const bool доступен = э_.Действительно_доступен();
        switch (э_.вид()) {
        case Вид::Кнопка: {
            p.fillRect(r, В_цвет(э_.BackColor()));
            Контур(p, r, Qt::black);
            Рельеф(p, r.adjusted(1, 1, -2, -2), нажата_);
            const QRectF внутри = QRectF(r).adjusted(4, 3, -4, -3);
            Текст_строками(p, внутри.translated(нажата_ ? 1 : 0, нажата_ ? 1 : 0), э_.Строки_для_рисования(),
                           Выравнивание::По_центру, true, доступен, В_цвет(э_.ForeColor()));
            if (э_.Screen().Фокус() == &э_ && доступен && э_.Рамка_фокуса()) {
                QPen пунктир(Qt::black, 1, Qt::DotLine);
                p.setPen(пунктир);
                p.drawRect(r.adjusted(4, 4, -5, -5));
            }
            break;
        }
        case Вид::Надпись: {
            if (э_.Opaque()) p.fillRect(r, В_цвет(э_.BackColor()));
            if (э_.BorderStyle()) Контур(p, r, Qt::black);
            p.setClipRect(r);
            const int поля = э_.Поля_надписи();
            Текст_строками(p, QRectF(r), э_.Строки_для_рисования(поля > 0 || э_.Alignment() != Выравнивание::Слева),
                           э_.Alignment(), false, доступен, В_цвет(э_.ForeColor()), поля);
            break;
        }
        case Вид::Рисунок: {
            if (э_.Укрыт()) break;
            // A picture at its natural size fills its control, which has that size in whole
            // pixels: its edges then fall on pixel edges and stay crisp.
            // A file's picture is kept drawn, and one drawn by code while its screen is in front.
            if (auto к = э_.Picture()) {
                if (к->Хранить_растр() || держать_) p.drawPixmap(0, 0, Растр(к, r.size()));
                else к->Нарисовать(p, QRectF(r));
            }
            if (э_.BorderStyle()) Контур(p, r, Qt::black);
            break;
        }
        case Вид::Рамка: {
            p.fillRect(r, В_цвет(э_.BackColor()));
            if (э_.BorderStyle()) {
                const Элемент::Строки_рисунка& с = э_.Строки_для_рисования();
                const QFontMetricsF fm(с.шрифт);
                const int верх = э_.Caption().isEmpty() ? 0 : int(fm.height() / 2);
                Контур(p, r.adjusted(0, верх, -1, -1), QColor(160, 160, 160));
                Контур(p, r.adjusted(1, верх + 1, 0, 0), Qt::white);
                if (!э_.Caption().isEmpty()) {
                    const QRectF место(8, 0, с.ширины[0] + 4, fm.height());
                    p.fillRect(место, В_цвет(э_.BackColor()));
                    Текст_строками(p, место.adjusted(2, 0, 0, 0), с, Выравнивание::Слева, false, доступен,
                                   В_цвет(э_.ForeColor()));
                }
            }
            break;
        }
        case Вид::Линия: {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(В_цвет(э_.ForeColor()), э_.Толщина()));
            const double x0 = std::min(э_.Left(), э_.Width()) / Твипов_в_пикселе - э_.Толщина();
            const double y0 = std::min(э_.Top(), э_.Height()) / Твипов_в_пикселе - э_.Толщина();
            p.drawLine(QPointF(э_.Left() / Твипов_в_пикселе - x0, э_.Top() / Твипов_в_пикселе - y0),
                       QPointF(э_.Width() / Твипов_в_пикселе - x0, э_.Height() / Твипов_в_пикселе - y0));
            break;
        }
        case Вид::Фигура: {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(В_цвет(э_.ForeColor()), э_.Толщина()));
            p.setBrush(э_.Залита() ? QBrush(В_цвет(э_.BackColor())) : Qt::NoBrush);
            const QRectF ф = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
            if (э_.Форма() == Форма_фигуры::Прямоугольник && э_.Толщина() == 1 && э_.Залита()) {
                // The inside filled as one solid span a row; only the border is smoothed.
                p.fillRect(r.adjusted(1, 1, -1, -1), В_цвет(э_.BackColor()));
                p.setBrush(Qt::NoBrush);
            }
            if (э_.Форма() == Форма_фигуры::Овал) p.drawEllipse(ф);
            else if (э_.Форма() == Форма_фигуры::Скруглённый_прямоугольник) p.drawRoundedRect(ф, 8, 8);
            else p.drawRect(ф);
            break;
        }
        case Вид::Поле: break;
        }
    }

private:
    // The picture drawn once at the control's size, drawn anew only when the size or the picture
    // changes.
    const QPixmap& Растр(const std::shared_ptr<Изображение>& к, QSize размер) {
        if (!растр_) растр_ = std::make_unique<Хранимый_растр>();
        Хранимый_растр& х = *растр_;
        const qreal dpr = devicePixelRatioF();
        if (х.для != к || х.растр.size() != размер * dpr || х.растр.devicePixelRatio() != dpr) {
            if (dpr == 1) {
                QImage готовый = к->Готовый_растр(размер);
                if (!готовый.isNull()) {
                    х.растр = QPixmap::fromImage(std::move(готовый));
                    х.для = к;
                    return х.растр;
                }
            }
            х.растр = QPixmap(размер * dpr);
            х.растр.setDevicePixelRatio(dpr);
            х.растр.fill(Qt::transparent);
            QPainter p(&х.растр);
            к->Нарисовать(p, QRectF(QPointF(0, 0), QSizeF(размер)));
            х.для = к;
        }
        return х.растр;
    }

    Элемент& э_;
    bool нажата_ = false;
    bool держать_ = false;  // keep the picture drawn: its screen is in front
    // A picture kept drawn (pictures only have one).
    struct Хранимый_растр {
        QPixmap растр;
        std::shared_ptr<Изображение> для;  // the picture drawn in it
    };
    std::unique_ptr<Хранимый_растр> растр_;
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
    Виджет_экрана(Экран& э, QWidget* родитель) : QWidget(родитель), э_(э) {
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
        setAutoFillBackground(true);
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            Обработать_клавишу(э_, э_.Фокус(), static_cast<QKeyEvent*>(e), nullptr);
            e->accept();
            return true;
        }
        return QWidget::event(e);
    }
    void mousePressEvent(QMouseEvent*) override {
        Приложение& п = Приложение::Текущее();
        if (п.Передний() != &э_) п.На_передний(э_);
    }
    void mouseMoveEvent(QMouseEvent*) override {
        if (!Завершено() && э_.MouseMove) э_.MouseMove();
    }
    void paintEvent(QPaintEvent*) override {
        Приложение::Текущее().Кадр_нарисован();
        э_.Нарисован();
    }

private:
    Экран& э_;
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
            if (Экран* э = Приложение::Текущее().Передний()) {
                if (э->Фокус() && э->Фокус()->Виджет()) QCoreApplication::sendEvent(э->Фокус()->Виджет(), e);
                else Обработать_клавишу(*э, nullptr, static_cast<QKeyEvent*>(e), nullptr);
            }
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

void Подготовить_рисунок(QWidget* виджет) {
    if (auto* в = dynamic_cast<Виджет_элемента*>(виджет)) в->Подготовить();
}

void Держать_рисунок(QWidget* виджет, bool держать) {
    if (auto* в = dynamic_cast<Виджет_элемента*>(виджет)) в->Держать(держать);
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

}  // namespace формы
