// ortivel-bench [--runs N] [--start-runs M]: what a pupil waits for, beside a minimal Qt program.
//
// On a real X server (DISPLAY, or an Xvfb of 1920×1080 started here when there is none), runs
// of the program and of the minimal program alternate:
//  - start: from exec to the first drawing into the program's window (X DAMAGE), M runs each;
//  - the first showing of every screen (its showing begun → its frame at the X server), a repaint
//    of every screen and the memory with every screen opened, from N runs of
//    ortivel-bench-screens and of ortivel-bench-minimal --screens.
// Prints a table: medians and maxima, and the ratios to the minimal program. Not a test: it
// passes or fails nothing.
#include "print.h"
#include "x_damage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace std::chrono_literals;

namespace {

double Медиана(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}
double Наибольшее(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// An Xvfb of its own when there is no display.
struct Сервер {
    pid_t pid = 0;
    bool Запустить() {
        for (int n = 91; n < 120; ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            const std::string дисплей = ":" + std::to_string(n);
            const char* арг[] = {"Xvfb", дисплей.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", nullptr};
            if (posix_spawnp(&pid, "Xvfb", nullptr, nullptr, const_cast<char**>(арг), environ) != 0) return false;
            setenv("DISPLAY", дисплей.c_str(), 1);
            for (int i = 0; i < 100; ++i) {
                std::this_thread::sleep_for(50ms);
                замер::Наблюдатель проба;
                if (проба.Готов()) return true;
            }
            return false;
        }
        return false;
    }
    ~Сервер() {
        if (pid) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

// Sound as on a pupil's machine: the system's sound server where there is one, else a PulseAudio
// server of its own with one silent sink, so that the program loads and plays through its whole
// audio stack.
struct Звуковой_сервер {
    pid_t pid = 0;
    // Empty when no server could be had (the program then runs as on a machine without a device).
    QString Запустить(const QString& папка) {
        if (!qEnvironmentVariableIsEmpty("PULSE_SERVER")) return QStringLiteral("the sound server of PULSE_SERVER");
        const QString своя = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/pulse/native");
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && QFile::exists(своя)) return QStringLiteral("the user's sound server");
        const std::string гнездо = (папка + QStringLiteral("/pulse-native")).toStdString();
        const std::string протокол = "module-native-protocol-unix auth-anonymous=1 socket=" + гнездо;
        setenv("XDG_RUNTIME_DIR", папка.toUtf8().constData(), 1);
        const char* арг[] = {"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                             "--log-level=error", "--load=module-null-sink sink_name=silent", "--load", протокол.c_str(), nullptr};
        if (posix_spawnp(&pid, "pulseaudio", nullptr, nullptr, const_cast<char**>(арг), environ) != 0) {
            pid = 0;
            return {};
        }
        for (int i = 0; i < 100 && !QFile::exists(QString::fromStdString(гнездо)); ++i) std::this_thread::sleep_for(50ms);
        if (!QFile::exists(QString::fromStdString(гнездо))) return {};
        setenv("PULSE_SERVER", ("unix:" + гнездо).c_str(), 1);
        return QStringLiteral("a silent sink of the bench's own PulseAudio server");
    }
    ~Звуковой_сервер() {
        if (pid) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

// From exec to the first drawing into a new window at least 200 pixels wide; `полных`: how many
// times in the second after it the window was drawn whole again.
double Старт(замер::Наблюдатель& н, const std::string& программа, int* полных = nullptr) {
    н.Следить_за_новыми();
    const char* арг[] = {программа.c_str(), nullptr};
    pid_t pid = 0;
    const auto начало = замер::Часы::now();
    if (posix_spawn(&pid, программа.c_str(), nullptr, nullptr, const_cast<char**>(арг), environ) != 0) return -1;
    const auto кадр = н.Первая_отрисовка_нового(200, 20s);
    const int после = кадр ? н.Полные_перерисовки(1000ms) : 0;
    if (полных) *полных = после;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::this_thread::sleep_for(100ms);
    return кадр ? std::chrono::duration<double, std::milli>(*кадр - начало).count() : -1;
}

struct Прогон {
    QMap<QString, std::vector<double>> показ, перерисовка;
    std::vector<double> память_титула, память_всего, память_конца, память_печати;
    int вопросов = 0;
};

bool Прогнать(const QString& программа, const QStringList& аргументы, Прогон& в) {
    QProcess п;
    п.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    п.start(программа, аргументы);
    if (!п.waitForFinished(300000) || п.exitCode() != 0) {
        std::fprintf(stderr, "%s failed\n", программа.toUtf8().constData());
        return false;
    }
    for (const QByteArray& строка : п.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> ч = строка.split(' ');
        if (ч.size() == 3 && ч[0] == "show") в.показ[QString::fromUtf8(ч[1])].push_back(ч[2].toDouble());
        else if (ч.size() == 3 && ч[0] == "repaint") в.перерисовка[QString::fromUtf8(ч[1])].push_back(ч[2].toDouble());
        else if (ч.size() == 2 && ч[0] == "rss-title") в.память_титула.push_back(ч[1].toDouble());
        else if (ч.size() == 2 && ч[0] == "rss-all") в.память_всего.push_back(ч[1].toDouble());
        else if (ч.size() == 2 && ч[0] == "rss-end") в.память_конца.push_back(ч[1].toDouble());
        else if (ч.size() == 2 && ч[0] == "rss-printed") в.память_печати.push_back(ч[1].toDouble());
        else if (ч.size() == 2 && ч[0] == "questions") в.вопросов = ч[1].toInt();
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int прогонов = 5, стартов = 15;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--runs") прогонов = std::max(1, atoi(argv[++i]));
        else if (std::string(argv[i]) == "--start-runs") стартов = std::max(1, atoi(argv[++i]));
    }
    Сервер сервер;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && !сервер.Запустить()) {
        std::fprintf(stderr, "no display, and Xvfb could not be started (bench/bench.sh installs it)\n");
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QTemporaryDir временная;
    setenv("ORTIVEL_LOG", (временная.path() + QStringLiteral("/Ортивел.doc")).toUtf8().constData(), 1);
    setenv("ORTIVEL_PDF_DIR", временная.path().toUtf8().constData(), 1);
    // The program as a pupil runs it: its sound and printing plugins load as they would.
    unsetenv("ORTIVEL_SILENT");
    Звуковой_сервер звук;
    const QString откуда_звук = звук.Запустить(временная.path());
    замер::Печатать("sound: %s\n", откуда_звук.isEmpty() ? "no sound server (install pulseaudio): the program stays silent"
                                                      : qPrintable(откуда_звук));
    замер::Наблюдатель наблюдатель;
    if (!наблюдатель.Готов()) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 1;
    }
    const QString папка = QCoreApplication::applicationDirPath();
    const std::string программа = QDir(папка).absoluteFilePath(QStringLiteral("../ortivel")).toStdString();
    const std::string минимальная = QDir(папка).absoluteFilePath(QStringLiteral("ortivel-bench-minimal")).toStdString();

    // Start: the two programs by turns.
    std::vector<double> старт, старт_мин, полные, полные_мин;
    Старт(наблюдатель, программа);  // warms the file cache
    Старт(наблюдатель, минимальная);
    for (int i = 0; i < стартов; ++i) {
        int п = 0, пм = 0;
        старт.push_back(Старт(наблюдатель, программа, &п));
        старт_мин.push_back(Старт(наблюдатель, минимальная, &пм));
        полные.push_back(п);
        полные_мин.push_back(пм);
    }

    // Screens: the two by turns again.
    Прогон наш, мин;
    for (int i = 0; i < прогонов; ++i) {
        if (!Прогнать(папка + QStringLiteral("/ortivel-bench-screens"), {}, наш)) return 1;
        if (!Прогнать(папка + QStringLiteral("/ortivel-bench-minimal"), {QStringLiteral("--screens"), QStringLiteral("10")}, мин))
            return 1;
    }

    const double с = Медиана(старт), см = Медиана(старт_мин);
    замер::Печатать("\nStart to the first frame (%d runs each, medians; max in brackets)\n", стартов);
    замер::Печатать("  %-22s %8.1f ms  (%.1f)\n", "ortivel", с, Наибольшее(старт));
    замер::Печатать("  %-22s %8.1f ms  (%.1f)\n", "minimal Qt program", см, Наибольшее(старт_мин));
    замер::Печатать("  ratio %.2f\n", с / см);
    замер::Печатать("  whole-window repaints in the second after the first frame: ortivel %.0f (max %.0f), minimal %.0f (max %.0f)\n",
                Медиана(полные), Наибольшее(полные), Медиана(полные_мин), Наибольшее(полные_мин));

    const std::vector<double>& показ_мин = мин.показ[QStringLiteral("minimal")];
    const std::vector<double>& перерисовка_мин = мин.перерисовка[QStringLiteral("minimal")];
    const double пм = Медиана(показ_мин), рм = Медиана(перерисовка_мин);
    замер::Печатать("\nFirst showing and repaint of every screen (ms, %d runs; the minimal program: a new full-screen page with a line of text)\n",
                прогонов);
    замер::Печатать("  %-12s %9s %9s %9s %9s %9s\n", "screen", "show med", "show max", "ratio", "repaint", "ratio");
    std::vector<double> все_медианы, все_максимумы, все_перерисовки;
    QStringList имена = наш.показ.keys();
    for (const QString& имя : наш.перерисовка.keys())
        if (!имена.contains(имя)) имена.prepend(имя);
    for (const QString& имя : имена) {
        const double м = Медиана(наш.показ.value(имя)), мах = Наибольшее(наш.показ.value(имя));
        const bool перерисован = наш.перерисовка.contains(имя);
        const double р = Медиана(наш.перерисовка.value(имя));
        if (наш.показ.contains(имя)) {
            все_медианы.push_back(м);
            все_максимумы.push_back(мах);
        }
        if (перерисован) все_перерисовки.push_back(р);
        const auto число = [](bool есть, double v) { return есть ? QString::asprintf("%9.2f", v) : QStringLiteral("        -"); };
        const bool показан = наш.показ.contains(имя);
        замер::Печатать("  %-12s %s %s %s %s %s\n", имя.toUtf8().constData(), qPrintable(число(показан, м)),
                    qPrintable(число(показан, мах)), qPrintable(число(показан, м / пм)), qPrintable(число(перерисован, р)),
                    qPrintable(число(перерисован, р / рм)));
    }
    замер::Печатать("  %-12s %9.2f %9.2f %9s %9.2f\n", "minimal", пм, Наибольшее(показ_мин), "", рм);
    замер::Печатать("  over all screens: show median of medians %.2f, largest median %.2f, largest max %.2f; largest repaint %.2f\n",
                Медиана(все_медианы), Наибольшее(все_медианы), Наибольшее(все_максимумы), Наибольшее(все_перерисовки));

    const double пт = Медиана(наш.память_титула), пв = Медиана(наш.память_всего);
    const double пк = Медиана(наш.память_конца), пп = Медиана(наш.память_печати);
    const double мт = Медиана(мин.память_титула), мв = Медиана(мин.память_всего);
    const auto мб = [](double кб) { return кб / 1024; };
    замер::Печатать("\nMemory (RSS, MiB, medians; the ratio to the minimal program in brackets)\n");
    замер::Печатать("  ortivel, the title up, the surname typed          %6.1f  (%.2f)\n", мб(пт), пт / мт);
    замер::Печатать("  ortivel, every screen shown, hovered, answered    %6.1f  (%.2f)  %d screens, %d questions\n", мб(пв), пв / мв,
                int(наш.показ.size()), наш.вопросов);
    замер::Печатать("  ortivel, after everything (each screen again)     %6.1f  (%.2f)\n", мб(пк), пк / мв);
    if (!наш.память_печати.empty()) замер::Печатать("  ortivel, the page printed at the end              %6.1f  (%.2f)\n", мб(пп), пп / мв);
    замер::Печатать("  minimal Qt program: its window %.1f, after 10 pages %.1f\n", мб(мт), мб(мв));
    return 0;
}
