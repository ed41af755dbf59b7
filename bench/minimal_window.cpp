// The baseline of the start-up benchmark: a Qt Widgets program that only shows a window, and
// reports its memory once that window's first frame has been painted.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {
long Память_кб() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& строка : f.readAll().split('\n'))
        if (строка.startsWith("VmRSS:")) return строка.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

class Окно : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (сделан_) return;
        сделан_ = true;
        QTimer::singleShot(0, [] {
            std::printf("first-frame rss-kb %ld\n", Память_кб());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    bool сделан_ = false;
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Окно окно;
    окно.showFullScreen();
    return app.exec();
}
