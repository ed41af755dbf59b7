// The program: one full-screen window holding the stack of screens, started on the title screen.
#include "platform/forms.h"
#include "platform/layout_indicator.h"
#include "platform/services.h"
#include "platform/startup.h"
#include "sections/sections.h"
#include "shell/state.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char** argv) {
    // Constructed ahead of the QApplication, so whatever it begins can overlap with Qt's own
    // start; as the earlier local, it is also destroyed after it.
    формы::Начало_программы начало;
    QApplication приложение(argc, argv);
    начало.Дождаться();
    QApplication::setApplicationName(QStringLiteral("ortivel"));
    формы::Установить_настоящие_службы();

    auto& п = формы::Приложение::Текущее();
    // primaryScreen() is null when Qt has no screen; 1024×768 then stands in.
    const QSize дисплей = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1024, 768);
    п.Задать_дисплей(дисплей.width(), дисплей.height());
    QWidget* окно = п.Окно();
    QLabel* индикатор = формы::Индикатор_раскладки(окно, дисплей.width(), дисплей.height());

    Модуль1::Сбросить();
    разделы::Зарегистрировать_все_экраны();
    окно->showFullScreen();
    формы::Screens(QStringLiteral("Тит")).Show();
    // Comes after Show(), so that the indicator ends up on top of its sibling widgets.
    индикатор->raise();
    const int код = приложение.exec();
    // Done before return, while the QApplication that widgets depend on is still alive.
    п.Сбросить();
    return код;
}
