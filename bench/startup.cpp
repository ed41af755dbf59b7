// Start-up benchmark: the time from starting the program to the title screen's first frame, and the
// program's memory then, side by side with a minimal Qt Widgets program that only shows a window.
//   ortivel-bench-startup [runs]   (default 10 runs of each; Qt's offscreen platform unless set)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// One run's time in milliseconds and memory in KiB, meaningful only after Запустить has returned
// true.
struct Замер {
    double мс = 0;
    long кб = 0;
};

// Runs the program once and reads its standard output until the first-frame line is complete. The
// clock starts before the process does, so launching and loading count in the time.
bool Запустить(const QString& программа, Замер& замер) {
    QProcess процесс;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ORTIVEL_BENCH"), QStringLiteral("1"));
    env.insert(QStringLiteral("ORTIVEL_SILENT"), QStringLiteral("1"));
    процесс.setProcessEnvironment(env);
    процесс.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer часы;
    часы.start();
    процесс.start(программа, {});
    QByteArray вывод;
    while (процесс.state() != QProcess::NotRunning || процесс.bytesAvailable()) {
        процесс.waitForReadyRead(50);
        вывод += процесс.readAllStandardOutput();
        const int i = вывод.indexOf("first-frame rss-kb ");
        // The line may arrive in pieces, so its newline must be there too: without this check
        // 41280 could be read as 412. The number begins 19 characters on, the length of the text
        // searched for.
        if (i >= 0 && вывод.indexOf('\n', i) > i) {
            замер.мс = double(часы.nsecsElapsed()) / 1e6;
            замер.кб = вывод.mid(i + 19).split('\n').value(0).trimmed().toLong();
            // The time is already taken, so waiting for the program to quit adds nothing to it and
            // keeps this run from overlapping the next.
            процесс.waitForFinished(5000);
            return true;
        }
        if (часы.elapsed() > 30000) break;
    }
    // Reached when the program ended without the line or ran past 30 seconds.
    процесс.kill();
    процесс.waitForFinished();
    return false;
}

double Медиана(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    // For an even count this is the upper of the two middle values: of 10 runs, index 5, the sixth
    // smallest.
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that is no number, and that becomes one run.
    const int раз = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const QString папка = QCoreApplication::applicationDirPath();
    const QString программы[2] = {папка + QStringLiteral("/../ortivel"), папка + QStringLiteral("/ortivel-bench-minimal")};
    const char* имена[2] = {"ortivel", "minimal Qt window"};
    double мс[2], кб[2];
    for (int k = 0; k < 2; ++k) {
        std::vector<double> времена, памяти;
        for (int i = 0; i < раз; ++i) {
            Замер з;
            if (!Запустить(программы[k], з)) {
                std::fprintf(stderr, "%s did not report its first frame\n", имена[k]);
                return 1;
            }
            времена.push_back(з.мс);
            памяти.push_back(double(з.кб));
        }
        мс[k] = Медиана(времена);
        кб[k] = Медиана(памяти);
        std::printf("%-18s first frame %8.1f ms   memory %8.0f KiB   (median of %d)\n", имена[k], мс[k], кб[k], раз);
    }
    std::printf("ratio ortivel / minimal: time %.2f, memory %.2f\n", мс[0] / мс[1], кб[0] / кб[1]);
    return 0;
}
