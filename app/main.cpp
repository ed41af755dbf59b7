// The program: one full-screen window holding the stack of screens, started on the title screen.
#include "platform/forms.h"
#include "platform/layout_indicator.h"
#include "platform/services.h"
#include "sections/sections.h"
#include "shell/state.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QFile>
#include <QScreen>
#include <QTimer>
#include <cstdio>

namespace {

// With ORTIVEL_BENCH=1 the program reports its memory once the title screen's first frame has been
// painted, and quits: the start-up benchmark reads this line.
class Замер_первого_кадра : public QObject {
public:
    using QObject::QObject;
    // Returning the base class's result, false by default, lets the paint go on to the widget: the
    // filter only watches.
    bool eventFilter(QObject* объект, QEvent* e) override {
        if (e->type() == QEvent::Paint && !сделан_) {
            // Set before the timer fires, so that further paints queue no second report.
            сделан_ = true;
            // The filter runs before the widget has painted; a zero timer puts the report off
            // until control is back in the event loop.
            QTimer::singleShot(0, [] {
                std::printf("first-frame rss-kb %ld\n", Память_кб());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(объект, e);
    }
    // Takes the number from the VmRSS line: "VmRSS:   51200 kB" loses its six-character label and
    // the padding, and the part before the space gives 51200. Returns -1 when the file cannot be
    // opened or has no such line.
    static long Память_кб() {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly)) return -1;
        for (const QByteArray& строка : f.readAll().split('\n'))
            if (строка.startsWith("VmRSS:")) return строка.mid(6).trimmed().split(' ').value(0).toLong();
        return -1;
    }

private:
    bool сделан_ = false;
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
    QLabel* индикатор = формы::Индикатор_раскладки(окно, дисплей.width(), дисплей.height());

    Модуль1::Сбросить();
    разделы::Зарегистрировать_все_экраны();
    окно->showFullScreen();
    // Installed before Show() so that the first paint cannot slip past; the window, as parent,
    // deletes the filter.
    if (qEnvironmentVariable("ORTIVEL_BENCH") == QLatin1String("1"))
        формы::Screens(QStringLiteral("Тит")).Виджет()->installEventFilter(new Замер_первого_кадра(окно));
    формы::Screens(QStringLiteral("Тит")).Show();
    индикатор->raise();
    const int код = приложение.exec();
    // Runs while the QApplication still exists, since widgets must not outlive it.
    п.Сбросить();
    return код;
}
