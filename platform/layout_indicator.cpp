#include "platform/layout_indicator.h"

#include "platform/keyboard_layout.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace формы {

namespace {

class Индикатор : public QLabel {
public:
    explicit Индикатор(QWidget* окно) : QLabel(окно) {
        setObjectName(QStringLiteral("индикатор_раскладки"));
        setAlignment(Qt::AlignCenter);
        setFocusPolicy(Qt::NoFocus);
        setToolTip(QStringLiteral("Раскладка клавиатуры в программе (щелчок переключает)"));
        setStyleSheet(QStringLiteral("QLabel { background: #1f3f8f; color: white; font: bold 11px 'Liberation Sans';"
                                     " border: 1px solid white; border-radius: 3px; }"));
        resize(30, 18);
    }

protected:
    void mousePressEvent(QMouseEvent*) override { Раскладка::Текущая().Переключить(); }
};

}  // namespace

QLabel* Индикатор_раскладки(QWidget* окно, int ширина, int высота) {
    auto* индикатор = окно->findChild<QLabel*>(QStringLiteral("индикатор_раскладки"), Qt::FindDirectChildrenOnly);
    if (!индикатор) индикатор = new Индикатор(окно);
    QPointer<QLabel> п(индикатор);
    auto показать = [п](bool русская) {
        if (п) п->setText(русская ? QStringLiteral("RU") : QStringLiteral("EN"));
    };
    показать(Раскладка::Текущая().Русская());
    Раскладка::Текущая().При_смене = показать;
    индикатор->move(ширина - индикатор->width() - 4, высота - индикатор->height() - 4);
    return индикатор;
}

}  // namespace формы
