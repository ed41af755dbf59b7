// The baseline of the start-up benchmark: a Qt Widgets program that only shows a window.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
    QElapsedTimer часы;
    часы.start();
    QApplication app(argc, argv);
    QWidget окно;
    окно.resize(1024, 768);
    окно.show();
    // Report after the first frame has been painted, then quit.
    QTimer::singleShot(0, [&] {
        std::printf("first-frame-ms %lld\n", static_cast<long long>(часы.elapsed()));
        std::fflush(stdout);
        app.quit();
    });
    return app.exec();
}
