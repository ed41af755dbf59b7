// The floor of the benchmark: a minimal Qt Widgets program that shows one full-screen window with
// one line of text. With --screens N it also does, N times, what the program does for a screen:
// shows a new full-screen page with a line of text, and repaints the window, reporting the same
// lines as ortivel-bench-screens ("show", "repaint", "rss-title", "rss-all").
#include "x_damage.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace std::chrono_literals;

namespace {

long Память_кб() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& строка : f.readAll().split('\n'))
        if (строка.startsWith("VmRSS:")) return строка.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

double Мс(замер::Часы::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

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
    std::printf("rss-title %ld\n", Память_кб());
    for (int i = 1; i <= страниц; ++i) {
        наблюдатель.Сбросить();
        const auto начало = замер::Часы::now();
        QLabel* страница = Страница(&окно, QStringLiteral("Страница %1").arg(i));
        страница->show();
        const auto конец = наблюдатель.Следующая_отрисовка(3000ms, события);
        std::printf("show minimal %.3f\n", конец ? Мс(*конец - начало) : -1);
        наблюдатель.Дождаться_тишины(60ms, 3000ms, события);
    }
    std::printf("rss-all %ld\n", Память_кб());
    for (int i = 1; i <= страниц; ++i) {
        std::vector<double> разы;
        for (int k = 0; k < 5; ++k) {
            наблюдатель.Сбросить();
            const auto начало = замер::Часы::now();
            окно.update();
            for (QWidget* w : окно.findChildren<QWidget*>())
                if (w->isVisible()) w->update();
            const auto конец = наблюдатель.Следующая_отрисовка(3000ms, события);
            разы.push_back(конец ? Мс(*конец - начало) : -1);
            наблюдатель.Дождаться_тишины(20ms, 1000ms, события);
        }
        std::sort(разы.begin(), разы.end());
        std::printf("repaint minimal %.3f\n", разы[разы.size() / 2]);
    }
    std::fflush(stdout);
    return 0;
}
