// The program: one full-screen window holding the stack of screens, started on the title screen.
#include "platform/forms.h"
#include "platform/keyboard_layout.h"
#include "platform/services.h"
#include "sections/sections.h"
#include "shell/state.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace {

// A small indicator of the program's input layout, like the system's language bar: RU or EN,
// switched by a click.
class Индикатор_раскладки : public QLabel {
public:
    explicit Индикатор_раскладки(QWidget* окно) : QLabel(окно) {
        setObjectName(QStringLiteral("индикатор_раскладки"));
        setAlignment(Qt::AlignCenter);
        setFocusPolicy(Qt::NoFocus);
        setToolTip(QStringLiteral("Раскладка клавиатуры в программе (щелчок переключает)"));
        setStyleSheet(QStringLiteral("QLabel { background: #1f3f8f; color: white; font: bold 11px 'Liberation Sans';"
                                     " border: 1px solid white; border-radius: 3px; }"));
        resize(30, 18);
        Показать(формы::Раскладка::Текущая().Русская());
        формы::Раскладка::Текущая().При_смене = [this](bool русская) { Показать(русская); };
    }
    void Показать(bool русская) { setText(русская ? QStringLiteral("RU") : QStringLiteral("EN")); }

protected:
    void mousePressEvent(QMouseEvent*) override { формы::Раскладка::Текущая().Переключить(); }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication приложение(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ortivel"));
    формы::Установить_настоящие_службы();

    auto& п = формы::Приложение::Текущее();
    const QSize дисплей = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1024, 768);
    п.Задать_дисплей(дисплей.width(), дисплей.height());
    QWidget* окно = п.Окно();
    auto* индикатор = new Индикатор_раскладки(окно);
    индикатор->move(дисплей.width() - индикатор->width() - 4, дисплей.height() - индикатор->height() - 4);

    Модуль1::Сбросить();
    разделы::Зарегистрировать_все_экраны();
    окно->showFullScreen();
    формы::Screens(QStringLiteral("Тит")).Show();
    индикатор->raise();
    return приложение.exec();
}
