#include "platform/layout_indicator.h"

#include "platform/forms.h"
#include "platform/keyboard_layout.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

namespace формы {

namespace {

// The indicator's size and its distance from the display's right and bottom edges, pixels.
constexpr int кШирина = 30, кВысота = 18, кОтступ = 4;

// Drawn by itself, in the look of a small rounded badge: a style sheet would make the start load
// Qt's style-sheet machinery for this one widget.
class Индикатор : public QLabel {
public:
    explicit Индикатор(QWidget* окно) : QLabel(окно) {
        setObjectName(QStringLiteral("индикатор_раскладки"));
        setAlignment(Qt::AlignCenter);
        setFocusPolicy(Qt::NoFocus);
        setToolTip(QStringLiteral("Раскладка клавиатуры в программе (щелчок переключает)"));
        QFont шрифт(QStringLiteral("Liberation Sans"));
        шрифт.setPixelSize(11);
        шрифт.setBold(true);
        setFont(шрифт);
        resize(кШирина, кВысота);
    }

protected:
    void mousePressEvent(QMouseEvent*) override { Раскладка::Текущая().Переключить(); }
    // Drawn once for each text and size: it is repainted with every screen behind it.
    void paintEvent(QPaintEvent*) override {
        const qreal dpr = devicePixelRatioF();
        if (для_ != text() || растр_.size() != size() * dpr) {
            растр_ = QPixmap(size() * dpr);
            растр_.setDevicePixelRatio(dpr);
            растр_.fill(Qt::transparent);
            QPainter p(&растр_);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::white, 1));
            p.setBrush(QColor(0x1f, 0x3f, 0x8f));
            p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
            p.setPen(Qt::white);
            p.setFont(font());
            p.drawText(rect(), Qt::AlignCenter, text());
            для_ = text();
        }
        QPainter(this).drawPixmap(0, 0, растр_);
    }

private:
    QPixmap растр_;
    QString для_;
};

}  // namespace

QLabel* Индикатор_раскладки(QWidget* окно, int ширина, int высота) {
    auto* индикатор = окно->findChild<QLabel*>(QStringLiteral("индикатор_раскладки"), Qt::FindDirectChildrenOnly);
    if (!индикатор) индикатор = new Индикатор(окно);
    Приложение::Текущее().Держать_поверх(индикатор);
    QPointer<QLabel> п(индикатор);
    auto показать = [п](bool русская) {
        if (п) п->setText(русская ? QStringLiteral("RU") : QStringLiteral("EN"));
    };
    показать(Раскладка::Текущая().Русская());
    Раскладка::Текущая().При_смене = показать;
    индикатор->move(ширина - кШирина - кОтступ, высота - кВысота - кОтступ);
    return индикатор;
}

QRectF Экран::Угол_индикатора() {
    return {W() - (кШирина + кОтступ) * Твипов_в_пикселе, H() - (кВысота + кОтступ) * Твипов_в_пикселе,
            кШирина * Твипов_в_пикселе, кВысота * Твипов_в_пикселе};
}

}  // namespace формы
