// The floor of the benchmark: a minimal Qt Widgets program that shows one full-screen window with
// one line of text. With --screens N it also does, N times, what the program does for a screen:
// shows a new full-screen page with a line of text, and repaints the window, reporting the same
// lines as ortivel-bench-screens ("show", "repaint", "rss-title", "rss-all").
#include "measure.h"
#include "print.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <cstdio>

using namespace std::chrono_literals;
using замер::Мс;
using замер::Память_кб;

namespace {

QLabel* Страница(QWidget* окно, const QString& текст) {
    auto* страница = new QLabel(текст, окно);
    страница->setAlignment(Qt::AlignCenter);
    страница->setAutoFillBackground(true);
    страница->setGeometry(окно->rect());
    return страница;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int страниц = 0;
    const QStringList а = QApplication::arguments();
    if (а.size() > 2 && а[1] == QLatin1String("--screens")) страниц = а[2].toInt();

    QWidget окно;
    окно.resize(QGuiApplication::primaryScreen()->size());
    Страница(&окно, QStringLiteral("Ортивел по информатике"));
    окно.showFullScreen();
    if (страниц == 0) return app.exec();

    замер::Наблюдатель наблюдатель;
    if (!наблюдатель.Готов()) return 1;
    наблюдатель.Следить(uint32_t(окно.winId()));
    const auto события = [] { QCoreApplication::processEvents(); };
    наблюдатель.Следующая_отрисовка(5000ms, события);
    наблюдатель.Дождаться_тишины(150ms, 3000ms, события);
    замер::Печатать("rss-title %ld\n", Память_кб());
    for (int i = 1; i <= страниц; ++i) {
        наблюдатель.Сбросить();
        const auto начало = замер::Часы::now();
        QLabel* страница = Страница(&окно, QStringLiteral("Страница %1").arg(i));
        страница->show();
        const auto конец = наблюдатель.Следующая_отрисовка(3000ms, события);
        замер::Печатать("show minimal %.3f\n", конец ? Мс(*конец - начало) : -1);
        наблюдатель.Дождаться_тишины(60ms, 3000ms, события);
    }
    замер::Печатать("rss-all %ld\n", Память_кб());
    for (int i = 1; i <= страниц; ++i) {
        замер::Печатать("repaint minimal %.3f\n", замер::Перерисовка(наблюдатель, &окно));
    }
    std::fflush(stdout);
    return 0;
}
