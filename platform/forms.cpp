#include "platform/forms.h"

#include "platform/cp1251.h"
#include "platform/keyboard_layout.h"
#include "platform/wrap.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace формы {

// ---------------------------------------------------------------------------------------------
// Colours and fonts

QColor В_цвет(uint32_t цвет) {
    if (цвет & 0x80000000u) {
        switch (цвет & 0xFF) {
        case 0x05: return QColor(255, 255, 255);   // window
        case 0x06: return QColor(100, 100, 100);   // window frame
        case 0x08: return QColor(0, 0, 0);         // window text
        case 0x0F: return QColor(240, 240, 240);   // button face
        case 0x10: return QColor(160, 160, 160);   // button shadow
        case 0x11: return QColor(109, 109, 109);   // grey text
        case 0x12: return QColor(0, 0, 0);         // button text
        case 0x14: return QColor(255, 255, 255);   // button highlight
        case 0x0D: return QColor(0, 120, 215);     // highlight
        case 0x0E: return QColor(255, 255, 255);   // highlight text
        case 0x18: return QColor(255, 255, 225);   // tool tip
        default: return QColor(0, 0, 0);
        }
    }
    return QColor(цвет & 0xFF, (цвет >> 8) & 0xFF, (цвет >> 16) & 0xFF);
}

QFont В_шрифт(const Шрифт& шрифт) {
    // Arial and MS Sans Serif both come out as Liberation Sans, which has Arial's metrics.
    QString семейство = QStringLiteral("Liberation Sans");
    if (шрифт.Name.contains(QStringLiteral("Times"), Qt::CaseInsensitive)) семейство = QStringLiteral("Liberation Serif");
    else if (шрифт.Name.contains(QStringLiteral("Courier"), Qt::CaseInsensitive)) семейство = QStringLiteral("Liberation Mono");
    QFont f(семейство);
    f.setPixelSize(std::max(1, int(std::lround(шрифт.Size * 96.0 / 72.0))));
    f.setBold(шрифт.Bold);
    f.setUnderline(шрифт.Underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// ---------------------------------------------------------------------------------------------
// Pictures

namespace {

class Файловая_картинка : public Изображение {
public:
    explicit Файловая_картинка(const QString& путь) {
        if (путь.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
            svg_ = std::make_unique<QSvgRenderer>(путь);
            if (svg_->isValid()) {
                const QSizeF s = svg_->defaultSize();
                w_ = s.width() * Твипов_в_пикселе;
                h_ = s.height() * Твипов_в_пикселе;
            }
        } else if (картинка_.load(путь)) {
            w_ = картинка_.width() * Твипов_в_пикселе;
            h_ = картинка_.height() * Твипов_в_пикселе;
        }
    }
    double Ширина() const override { return w_; }
    double Высота() const override { return h_; }
    void Нарисовать(QPainter& p, const QRectF& куда) const override {
        if (svg_ && svg_->isValid()) svg_->render(&p, куда);
        else if (!картинка_.isNull()) p.drawImage(куда, картинка_);
        else {
            // A missing picture is drawn as a plain frame instead of failing.
            p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
            p.drawRect(куда.adjusted(0, 0, -1, -1));
        }
    }

private:
    std::unique_ptr<QSvgRenderer> svg_;
    QImage картинка_;
    double w_ = 0, h_ = 0;
};

class Рисунок_кодом : public Изображение {
public:
    Рисунок_кодом(double w, double h, std::function<void(QPainter&, const QRectF&)> f)
        : w_(w), h_(h), f_(std::move(f)) {}
    double Ширина() const override { return w_; }
    double Высота() const override { return h_; }
    void Нарисовать(QPainter& p, const QRectF& куда) const override {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        f_(p, куда);
        p.restore();
    }

private:
    double w_, h_;
    std::function<void(QPainter&, const QRectF&)> f_;
};

}  // namespace

std::shared_ptr<Изображение> Картинка_из_файла(const QString& путь) {
    return std::make_shared<Файловая_картинка>(путь);
}

std::shared_ptr<Изображение> Нарисованная(double ширина, double высота,
                                         std::function<void(QPainter&, const QRectF&)> рисунок) {
    return std::make_shared<Рисунок_кодом>(ширина, высота, std::move(рисунок));
}

std::shared_ptr<Изображение> Рисунок_в_твипах(double ширина, double высота, std::function<void(QPainter&)> рисунок) {
    return Нарисованная(ширина, высота, [ширина, высота, рисунок](QPainter& p, const QRectF& куда) {
        p.translate(куда.topLeft());
        p.scale(куда.width() / ширина, куда.height() / высота);
        рисунок(p);
    });
}

// ---------------------------------------------------------------------------------------------
// Descriptions with the toolkit's defaults

Описание Кнопка(const QString& имя, const QString& caption) {
    Описание о;
    о.вид = Вид::Кнопка;
    о.имя = имя;
    о.текст = caption;
    о.width = 1215;
    о.height = 495;
    return о;
}
Описание Надпись(const QString& имя, const QString& caption) {
    Описание о;
    о.вид = Вид::Надпись;
    о.имя = имя;
    о.текст = caption;
    о.fore = Цвет_текста_кнопки;
    о.back = Цвет_кнопки;
    о.width = 1215;
    о.height = 255;
    return о;
}
Описание Поле(const QString& имя, const QString& text) {
    Описание о;
    о.вид = Вид::Поле;
    о.имя = имя;
    о.текст = text;
    о.fore = Цвет_текста_окна;
    о.back = Цвет_окна;
    о.width = 1215;
    о.height = 375;
    return о;
}
Описание Рисунок(const QString& имя, std::shared_ptr<Изображение> рисунок) {
    Описание о;
    о.вид = Вид::Рисунок;
    о.имя = имя;
    if (рисунок) {
        о.width = рисунок->Ширина();
        о.height = рисунок->Высота();
    }
    о.рисунок = std::move(рисунок);
    return о;
}
Описание Рамка(const QString& имя, const QString& caption) {
    Описание о;
    о.вид = Вид::Рамка;
    о.имя = имя;
    о.текст = caption;
    о.border = true;
    о.width = 2000;
    о.height = 1500;
    return о;
}
Описание Линия(const QString& имя, double x1, double y1, double x2, double y2) {
    Описание о;
    о.вид = Вид::Линия;
    о.имя = имя;
    о.left = x1;
    о.top = y1;
    о.width = x2;
    о.height = y2;
    о.fore = Цвет_текста_окна;
    return о;
}
Описание Фигура(const QString& имя) {
    Описание о;
    о.вид = Вид::Фигура;
    о.имя = имя;
    о.fore = Цвет_текста_окна;
    о.back = Цвет_окна;
    о.width = 1000;
    о.height = 1000;
    return о;
}

// ---------------------------------------------------------------------------------------------
// Keys

namespace {

int Код_клавиши(const QKeyEvent* e) {
    const int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: case Qt::Key_AltGr: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return k & 0xFFFF;
    }
}

int Сдвиг(const QKeyEvent* e) {
    int s = 0;
    if (e->modifiers() & Qt::ShiftModifier) s |= 1;
    if (e->modifiers() & Qt::ControlModifier) s |= 2;
    if (e->modifiers() & Qt::AltModifier) s |= 4;
    return s;
}

bool Годен(const Элемент* э) { return э && э->Действительно_видим() && э->Действительно_доступен(); }

bool Завершено() { return Приложение::Текущее().Завершено(); }

}  // namespace

// The one road of every key: KeyDown, KeyPress, then what the key does by default.
// Returns true when the key was taken (a text box then does not edit with it).
static bool Обработать_клавишу(Экран& экран, Элемент* фокус, QKeyEvent* e, QString* вставить) {
    if (Завершено()) return true;
    int код = Код_клавиши(e);
    const int сдвиг = Сдвиг(e);
    if (фокус && фокус->KeyDown) фокус->KeyDown(код, сдвиг);
    else if (!фокус && экран.KeyDown) экран.KeyDown(код, сдвиг);
    if (код == 0 || Завершено()) return true;

    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        экран.Передать_фокус_дальше(фокус, (e->key() == Qt::Key_Backtab || (сдвиг & 1)) ? -1 : 1);
        return true;
    }
    if (сдвиг & 6) return false;  // Ctrl and Alt combinations go to the control's own editing

    int символ = 0;
    QChar знак;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) символ = 13;
    else if (e->key() == Qt::Key_Escape) символ = 27;
    else if (e->key() == Qt::Key_Backspace) символ = 8;
    else if (!e->text().isEmpty() && e->text()[0].isPrint()) {
        знак = e->text()[0];
        if (фокус && фокус->вид() == Вид::Поле) знак = Раскладка::Текущая().Перевести(знак);
        символ = Код_1251(знак);
        if (символ < 0) {
            // Not in the code page: no KeyPress, the character goes in as it is.
            if (вставить) *вставить = QString(знак);
            return true;
        }
    }
    if (символ && фокус && фокус->KeyPress) {
        фокус->KeyPress(символ);
        if (символ == 0 || Завершено()) return true;
    }

    auto нажать = [](Элемент* кнопка) {
        if (Годен(кнопка) && кнопка->Click) кнопка->Click();
    };
    if (символ == 13) {
        if (фокус && фокус->вид() == Вид::Кнопка) нажать(фокус);
        else нажать(экран.Default);
        return true;
    }
    if (символ == 27) {
        нажать(экран.Cancel);
        return true;
    }
    if (фокус && фокус->вид() == Вид::Кнопка && e->key() == Qt::Key_Space) {
        нажать(фокус);
        return true;
    }
    if (фокус && фокус->вид() == Вид::Поле && символ && символ != 8) {
        if (вставить) *вставить = QString(Символ_1251(символ));
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Widgets

namespace {

void Нажатие_мыши(Элемент& э) {
    Приложение& п = Приложение::Текущее();
    if (п.Передний() != &э.Screen()) п.На_передний(э.Screen());
    if (!п.Завершено() && э.Может_принять_фокус()) э.SetFocus();
}

void Рельеф(QPainter& p, const QRect& r, bool нажата) {
    const QColor светлый(255, 255, 255), тёмный(105, 105, 105), средний(160, 160, 160);
    p.setPen(нажата ? тёмный : светлый);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(нажата ? светлый : тёмный);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (!нажата) {
        p.setPen(средний);
        p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
        p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
    }
}

void Текст_строками(QPainter& p, const QRectF& r, const QStringList& строки, Выравнивание в,
                    bool по_вертикали_центр, bool доступен, const QColor& цвет) {
    const QFontMetricsF fm(p.font());
    const double lh = fm.height();
    double y = r.top();
    if (по_вертикали_центр) y = r.top() + (r.height() - lh * строки.size()) / 2;
    for (const QString& с : строки) {
        // A label draws only whole lines: a line that would be cut through is left out.
        if (!по_вертикали_центр && y > r.top() && y + lh > r.bottom() + 1) break;
        const double w = fm.horizontalAdvance(с);
        double x = r.left();
        if (в == Выравнивание::По_центру) x = r.left() + (r.width() - w) / 2;
        else if (в == Выравнивание::Справа) x = r.right() - w;
        const QPointF место(x, y + fm.ascent());
        if (доступен) {
            p.setPen(цвет);
            p.drawText(место, с);
        } else {
            p.setPen(QColor(255, 255, 255));
            p.drawText(место + QPointF(1, 1), с);
            p.setPen(QColor(160, 160, 160));
            p.drawText(место, с);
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
            p.setPen(Qt::black);
            p.drawRect(r.adjusted(0, 0, -1, -1));
            Рельеф(p, r.adjusted(1, 1, -2, -2), нажата_);
            p.setFont(В_шрифт(э_.Font()));
            const QFontMetricsF fm(p.font());
            const QRectF внутри = QRectF(r).adjusted(4, 3, -4, -3);
            QStringList строки = Строки_без_переноса(э_.Caption());
            if (строки.size() == 1 && fm.horizontalAdvance(строки[0]) > внутри.width() && внутри.height() >= 2 * fm.height())
                строки = Разбить_на_строки(э_.Caption(), внутри.width(), [&](const QString& s) { return fm.horizontalAdvance(s); });
            Текст_строками(p, внутри.translated(нажата_ ? 1 : 0, нажата_ ? 1 : 0), строки, Выравнивание::По_центру, true,
                           доступен, В_цвет(э_.ForeColor()));
            if (э_.Screen().Фокус() == &э_ && доступен) {
                QPen пунктир(Qt::black, 1, Qt::DotLine);
                p.setPen(пунктир);
                p.drawRect(r.adjusted(4, 4, -5, -5));
            }
            break;
        }
        case Вид::Надпись: {
            if (э_.Opaque()) p.fillRect(r, В_цвет(э_.BackColor()));
            if (э_.border_есть()) {
                p.setPen(Qt::black);
                p.drawRect(r.adjusted(0, 0, -1, -1));
            }
            p.setFont(В_шрифт(э_.Font()));
            p.setClipRect(r);
            Текст_строками(p, QRectF(r), э_.Строки_надписи(), э_.Alignment(), false, доступен, В_цвет(э_.ForeColor()));
            break;
        }
        case Вид::Рисунок: {
            if (auto к = э_.Picture()) {
                const QRectF куда = э_.Растянуть()
                    ? QRectF(r)
                    : QRectF(0, 0, к->Ширина() / Твипов_в_пикселе, к->Высота() / Твипов_в_пикселе);
                к->Нарисовать(p, куда);
            }
            if (э_.border_есть()) {
                p.setPen(Qt::black);
                p.drawRect(r.adjusted(0, 0, -1, -1));
            }
            break;
        }
        case Вид::Рамка: {
            p.fillRect(r, В_цвет(э_.BackColor()));
            if (э_.border_есть()) {
                p.setFont(В_шрифт(э_.Font()));
                const QFontMetricsF fm(p.font());
                const int верх = э_.Caption().isEmpty() ? 0 : int(fm.height() / 2);
                p.setPen(QColor(160, 160, 160));
                p.drawRect(r.adjusted(0, верх, -2, -2));
                p.setPen(Qt::white);
                p.drawRect(r.adjusted(1, верх + 1, -1, -1));
                if (!э_.Caption().isEmpty()) {
                    const QRectF место(8, 0, fm.horizontalAdvance(э_.Caption()) + 4, fm.height());
                    p.fillRect(место, В_цвет(э_.BackColor()));
                    Текст_строками(p, место.adjusted(2, 0, 0, 0), {э_.Caption()}, Выравнивание::Слева, false, доступен,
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
            if (э_.Форма() == Форма_фигуры::Овал) p.drawEllipse(ф);
            else if (э_.Форма() == Форма_фигуры::Скруглённый_прямоугольник) p.drawRoundedRect(ф, 8, 8);
            else p.drawRect(ф);
            break;
        }
        case Вид::Поле: break;
        }
    }

private:
    Элемент& э_;
    bool нажата_ = false;
};

class Виджет_поля : public QLineEdit {
public:
    Виджет_поля(Элемент& э, QWidget* родитель) : QLineEdit(родитель), э_(э) {
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
        setContextMenuPolicy(Qt::NoContextMenu);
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

// ---------------------------------------------------------------------------------------------
// Элемент

Элемент::Элемент(Экран& экран, const Описание& о)
    : экран_(экран), вид_(о.вид), имя_(о.имя), индекс_(о.индекс), left_(о.left), top_(о.top),
      width_(о.width), height_(о.height), текст_(о.текст), visible_(о.visible), enabled_(о.enabled),
      tab_(о.tab), подсказка_(о.подсказка), fore_(о.fore), back_(о.back), opaque_(о.opaque),
      шрифт_(о.шрифт), autosize_(о.autosize), wordwrap_(о.wordwrap), border_(о.border), align_(о.align),
      рисунок_(о.рисунок), stretch_(о.stretch), толщина_(о.толщина), форма_(о.форма), заливка_(о.заливка) {
    if (!о.рамка.isEmpty()) {
        родитель_ = экран.Найти(о.рамка);
        if (!родитель_) throw std::logic_error(("no frame " + о.рамка + " for " + о.имя).toStdString());
    }
    QWidget* куда = родитель_ ? родитель_->Виджет() : экран.Виджет();
    if (вид_ == Вид::Поле) {
        auto* поле = new Виджет_поля(*this, куда);
        поле->setText(текст_);
        поле->setFrame(true);
        виджет_ = поле;
    } else {
        виджет_ = new Виджет_элемента(*this, куда);
    }
    if (вид_ == Вид::Линия) виджет_->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (вид_ == Вид::Рисунок && рисунок_ && !stretch_) {
        width_ = рисунок_->Ширина();
        height_ = рисунок_->Высота();
    }
    Пересчитать_авторазмер();
    Обновить_виджет();
    Обновить_геометрию();
    Обновить_доступность();
    виджет_->setVisible(visible_);
}

Элемент::~Элемент() = default;

void Элемент::Обновить_геометрию() {
    if (!виджет_) return;
    if (вид_ == Вид::Линия) {
        const int t = толщина_;
        const int x0 = int(std::floor(std::min(left_, width_) / Твипов_в_пикселе)) - t;
        const int y0 = int(std::floor(std::min(top_, height_) / Твипов_в_пикселе)) - t;
        const int x1 = int(std::ceil(std::max(left_, width_) / Твипов_в_пикселе)) + t;
        const int y1 = int(std::ceil(std::max(top_, height_) / Твипов_в_пикселе)) + t;
        виджет_->setGeometry(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
        return;
    }
    const int x = int(std::lround(left_ / Твипов_в_пикселе));
    const int y = int(std::lround(top_ / Твипов_в_пикселе));
    const int x2 = int(std::lround((left_ + width_) / Твипов_в_пикселе));
    const int y2 = int(std::lround((top_ + height_) / Твипов_в_пикселе));
    виджет_->setGeometry(x, y, std::max(0, x2 - x), std::max(0, y2 - y));
}

void Элемент::Обновить_виджет() {
    if (!виджет_) return;
    виджет_->setToolTip(подсказка_);
    if (вид_ == Вид::Поле) {
        auto* поле = static_cast<QLineEdit*>(виджет_.data());
        поле->setFont(В_шрифт(шрифт_));
        поле->setAlignment(align_ == Выравнивание::По_центру ? Qt::AlignCenter
                           : align_ == Выравнивание::Справа ? Qt::AlignRight | Qt::AlignVCenter
                                                            : Qt::AlignLeft | Qt::AlignVCenter);
        QPalette pal = поле->palette();
        for (auto группа : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(группа, QPalette::Base, В_цвет(back_));
            pal.setColor(группа, QPalette::Text, группа == QPalette::Disabled ? QColor(109, 109, 109) : В_цвет(fore_));
        }
        поле->setPalette(pal);
    }
    виджет_->update();
}

void Элемент::Обновить_доступность() {
    if (!виджет_) return;
    виджет_->setEnabled(enabled_);
    // A disabled control lets mouse moves through to its container.
    if (вид_ != Вид::Линия) виджет_->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled_);
    виджет_->update();
}

void Элемент::Пересчитать_авторазмер() {
    if (!autosize_ || вид_ != Вид::Надпись) return;
    const QFontMetricsF fm(В_шрифт(шрифт_));
    if (wordwrap_) {
        const QStringList строки = Строки_надписи();
        height_ = std::ceil(fm.height() * строки.size()) * Твипов_в_пикселе;
    } else {
        const QStringList строки = Строки_без_переноса(текст_);
        double w = 0;
        for (const QString& с : строки) w = std::max(w, fm.horizontalAdvance(с));
        if (!текст_.isEmpty()) width_ = std::ceil(w) * Твипов_в_пикселе;
        height_ = std::ceil(fm.height() * строки.size()) * Твипов_в_пикселе;
    }
}

QStringList Элемент::Строки_надписи() const {
    if (!wordwrap_) return Строки_без_переноса(текст_);
    const QFontMetricsF fm(В_шрифт(шрифт_));
    return Разбить_на_строки(текст_, width_ / Твипов_в_пикселе,
                             [&](const QString& s) { return fm.horizontalAdvance(s); });
}

void Элемент::SetLeft(double v) { left_ = v; Обновить_геометрию(); }
void Элемент::SetTop(double v) { top_ = v; Обновить_геометрию(); }
void Элемент::SetWidth(double v) {
    width_ = v;
    if (autosize_ && wordwrap_) Пересчитать_авторазмер();
    Обновить_геометрию();
}
void Элемент::SetHeight(double v) { height_ = v; Обновить_геометрию(); }
void Элемент::Move(double left, double top) { left_ = left; top_ = top; Обновить_геометрию(); }

const QString& Элемент::Caption() const {
    if (вид_ == Вид::Поле && виджет_) {
        // The box's text is its widget's; keep the copy current for callers holding a reference.
        const_cast<Элемент*>(this)->текст_ = static_cast<QLineEdit*>(виджет_.data())->text();
    }
    return текст_;
}

void Элемент::SetCaption(const QString& v) {
    if (вид_ == Вид::Поле) {
        auto* поле = static_cast<QLineEdit*>(виджет_.data());
        if (поле->text() != v) поле->setText(v);  // Change runs through the widget's signal
        return;
    }
    текст_ = v;
    Пересчитать_авторазмер();
    Обновить_геометрию();
    if (виджет_) виджет_->update();
}

void Элемент::На_изменение_текста(const QString& новый) {
    if (новый == текст_) return;
    текст_ = новый;
    if (!Приложение::Текущее().Завершено() && Change) Change();
}

bool Элемент::Действительно_видим() const {
    if (!visible_) return false;
    return родитель_ ? родитель_->Действительно_видим() : true;
}
bool Элемент::Действительно_доступен() const {
    if (!enabled_) return false;
    return родитель_ ? родитель_->Действительно_доступен() : true;
}

void Элемент::SetVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    if (виджет_) виджет_->setVisible(v);
    if (!v) экран_.Передать_фокус_дальше(this);
}

void Элемент::SetEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    Обновить_доступность();
    if (!v) экран_.Передать_фокус_дальше(this);
}

void Элемент::SetToolTipText(const QString& v) { подсказка_ = v; Обновить_виджет(); }
void Элемент::SetForeColor(uint32_t v) { fore_ = v; Обновить_виджет(); }
void Элемент::SetBackColor(uint32_t v) { back_ = v; Обновить_виджет(); }
void Элемент::SetOpaque(bool v) { opaque_ = v; Обновить_виджет(); }
void Элемент::SetFont(const Шрифт& v) {
    шрифт_ = v;
    Пересчитать_авторазмер();
    Обновить_геометрию();
    Обновить_виджет();
}
void Элемент::SetFontSize(double pt) { Шрифт ш = шрифт_; ш.Size = pt; SetFont(ш); }
void Элемент::SetFontBold(bool v) { Шрифт ш = шрифт_; ш.Bold = v; SetFont(ш); }

void Элемент::SetPicture(std::shared_ptr<Изображение> v) {
    рисунок_ = std::move(v);
    if (рисунок_ && !stretch_) {
        width_ = рисунок_->Ширина();
        height_ = рисунок_->Высота();
        Обновить_геометрию();
    }
    if (виджет_) виджет_->update();
}

bool Элемент::Может_принять_фокус() const {
    return (вид_ == Вид::Кнопка || вид_ == Вид::Поле) && Действительно_видим() && Действительно_доступен();
}

void Элемент::SetFocus() {
    if (!Может_принять_фокус() || Приложение::Текущее().Завершено()) return;
    Приложение& п = Приложение::Текущее();
    if (п.Передний() != &экран_) п.На_передний(экран_);
    if (п.Завершено()) return;
    экран_.Установить_фокус(this);
}

void Элемент::Нажать() {
    SetFocus();
    if (Приложение::Текущее().Завершено()) return;
    if (Click) Click();
}

// ---------------------------------------------------------------------------------------------
// Экран

Экран::Экран(const QString& имя) : имя_(имя) {
    Приложение& п = Приложение::Текущее();
    виджет_ = new Виджет_экрана(*this, п.Окно());
    виджет_->hide();
    SetBackColor(back_);
    виджет_->setGeometry(0, 0, int(width_ / Твипов_в_пикселе), int(height_ / Твипов_в_пикселе));
}

Экран::~Экран() {
    элементы_.clear();
    delete виджет_.data();
}

double Экран::W() { return Приложение::Текущее().Ширина_дисплея() * Твипов_в_пикселе; }
double Экран::H() { return Приложение::Текущее().Высота_дисплея() * Твипов_в_пикселе; }

void Экран::SetBackColor(uint32_t v) {
    back_ = v;
    QPalette pal = виджет_->palette();
    pal.setColor(QPalette::Window, В_цвет(v));
    виджет_->setPalette(pal);
}

static void Геометрия_экрана(QWidget* w, double l, double t, double ww, double hh) {
    const int x = int(std::lround(l / Твипов_в_пикселе));
    const int y = int(std::lround(t / Твипов_в_пикселе));
    w->setGeometry(x, y, int(std::lround((l + ww) / Твипов_в_пикселе)) - x,
                   int(std::lround((t + hh) / Твипов_в_пикселе)) - y);
}
void Экран::SetLeft(double v) { left_ = v; Геометрия_экрана(виджет_, left_, top_, width_, height_); }
void Экран::SetTop(double v) { top_ = v; Геометрия_экрана(виджет_, left_, top_, width_, height_); }
void Экран::SetWidth(double v) { width_ = v; Геометрия_экрана(виджет_, left_, top_, width_, height_); }
void Экран::SetHeight(double v) { height_ = v; Геометрия_экрана(виджет_, left_, top_, width_, height_); }
void Экран::Move(double left, double top) { left_ = left; top_ = top; Геометрия_экрана(виджет_, left_, top_, width_, height_); }

Элемент& Экран::Добавить(const Описание& описание) {
    if (Найти(описание.имя, описание.индекс))
        throw std::logic_error(("duplicate control " + описание.имя + " on " + имя_).toStdString());
    элементы_.push_back(std::make_unique<Элемент>(*this, описание));
    Упорядочить();
    return *элементы_.back();
}

void Экран::Добавить(const std::vector<Описание>& описания) {
    for (const Описание& о : описания) Добавить(о);
}

Элемент* Экран::Найти(const QString& имя, int индекс) const {
    for (const auto& э : элементы_)
        if (э->Name() == имя && э->Index() == индекс) return э.get();
    return nullptr;
}

Элемент& Экран::operator()(const QString& имя, int индекс) const {
    if (Элемент* э = Найти(имя, индекс)) return *э;
    throw std::logic_error(("no control " + имя + " on " + имя_).toStdString());
}

void Экран::Упорядочить() {
    // Declared front to back: raise from the back so the first declared ends in front.
    for (auto it = элементы_.rbegin(); it != элементы_.rend(); ++it)
        if ((*it)->Виджет()) (*it)->Виджет()->raise();
}

bool Экран::Впереди() const { return Приложение::Текущее().Передний() == this; }

void Экран::Show() {
    Приложение& п = Приложение::Текущее();
    if (п.Завершено()) return;
    if (!загружен_) {
        загружен_ = true;
        if (Load) Load();
        if (п.Завершено()) return;
    }
    if (!показан_) {
        показан_ = true;
        виджет_->show();
        Первый_фокус();
    }
    п.На_передний(*this);
}

void Экран::Первый_фокус() {
    std::vector<Элемент*> порядок;
    for (const auto& э : элементы_)
        if (э->TabIndex() >= 0) порядок.push_back(э.get());
    std::stable_sort(порядок.begin(), порядок.end(),
                     [](Элемент* a, Элемент* b) { return a->TabIndex() < b->TabIndex(); });
    for (Элемент* э : порядок)
        if (э->Может_принять_фокус()) {
            Установить_фокус(э);
            return;
        }
    Установить_фокус(nullptr);
}

void Экран::Фокус_на_себя() { Установить_фокус(nullptr); }

void Экран::Установить_фокус(Элемент* элемент) {
    Элемент* было = фокус_;
    фокус_ = элемент;
    if (было && было->Виджет()) было->Виджет()->update();
    Синхронизировать_фокус();
}

void Экран::Синхронизировать_фокус() {
    if (!Впереди()) return;
    if (фокус_ && фокус_->Виджет()) {
        фокус_->Виджет()->setFocus(Qt::OtherFocusReason);
        фокус_->Виджет()->update();
    } else {
        виджет_->setFocus(Qt::OtherFocusReason);
    }
}

void Экран::Передать_фокус_дальше(Элемент* от, int направление) {
    if (от && от != фокус_) return;
    std::vector<Элемент*> порядок;
    for (const auto& э : элементы_)
        if (э->TabIndex() >= 0) порядок.push_back(э.get());
    std::stable_sort(порядок.begin(), порядок.end(),
                     [](Элемент* a, Элемент* b) { return a->TabIndex() < b->TabIndex(); });
    if (порядок.empty()) return;
    auto it = std::find(порядок.begin(), порядок.end(), от);
    const int n = int(порядок.size());
    int i = it == порядок.end() ? (направление > 0 ? -1 : 0) : int(it - порядок.begin());
    for (int шаг = 0; шаг < n; ++шаг) {
        i = ((i + направление) % n + n) % n;
        if (порядок[i] != от && порядок[i]->Может_принять_фокус()) {
            Установить_фокус(порядок[i]);
            return;
        }
    }
    if (от && !от->Может_принять_фокус()) Установить_фокус(nullptr);
}

// ---------------------------------------------------------------------------------------------
// Приложение

Приложение::Приложение() {}

Приложение::~Приложение() {
    // At the program's very end Qt may already be gone: the widgets then go with the process.
    if (!QCoreApplication::instance())
        for (auto& [имя, экран] : экраны_) (void)экран.release();
}

Приложение& Приложение::Текущее() {
    static Приложение п;
    if (!п.окно_) п.Создать_окно();
    return п;
}

void Приложение::Создать_окно() {
    окно_ = new Окно_программы();
    окно_->resize(ширина_, высота_);
}

void Приложение::Задать_дисплей(int ширина, int высота) {
    ширина_ = ширина;
    высота_ = высота;
    if (окно_) окно_->resize(ширина_, высота_);
}

void Приложение::Зарегистрировать(const QString& имя, Фабрика фабрика) { фабрики_[имя] = std::move(фабрика); }
bool Приложение::Известен(const QString& имя) const { return фабрики_.count(имя) || экраны_.count(имя); }

QStringList Приложение::Известные() const {
    QStringList имена;
    for (const auto& [имя, ф] : фабрики_) имена << имя;
    return имена;
}

Экран* Приложение::Существующий(const QString& имя) const {
    auto it = экраны_.find(имя);
    return it == экраны_.end() ? nullptr : it->second.get();
}

Экран* Приложение::Найти(const QString& имя) {
    if (Экран* э = Существующий(имя)) return э;
    auto f = фабрики_.find(имя);
    if (f == фабрики_.end()) return nullptr;
    auto экран = f->second();
    Экран* указатель = экран.get();
    экраны_[имя] = std::move(экран);
    return указатель;
}

Экран& Приложение::Получить(const QString& имя) {
    if (Экран* э = Найти(имя)) return *э;
    throw std::logic_error(("no screen " + имя).toStdString());
}

void Приложение::На_передний(Экран& экран) {
    if (завершено_ || !экран.показан_) return;
    if (Передний() == &экран) return;
    стопка_.erase(std::remove(стопка_.begin(), стопка_.end(), &экран), стопка_.end());
    стопка_.push_back(&экран);
    экран.Виджет()->raise();
    if (auto* индикатор = окно_->findChild<QWidget*>(QStringLiteral("индикатор_раскладки"))) индикатор->raise();
    экран.Синхронизировать_фокус();
    if (экран.Activate) экран.Activate();
}

void Приложение::Завершить() {
    if (завершено_) return;
    завершено_ = true;
    if (При_завершении) {
        При_завершении();
        return;
    }
    if (окно_) окно_->hide();
    QCoreApplication::exit(0);
}

void Приложение::Сообщить(const QString& текст) {
    последнее_сообщение_ = текст;
    if (При_сообщении) При_сообщении(текст);
    else QMessageBox::information(окно_, QStringLiteral("Ортивел по информатике"), текст);
}

void Приложение::Сбросить() {
    последнее_сообщение_.clear();
    стопка_.clear();
    экраны_.clear();
    фабрики_.clear();
    завершено_ = false;
}

}  // namespace формы
