// ortivel-pupil [--seed S] [--seeds K] [--actions N] [--run-length L] [--no-shrink] [--every-screen]
//
// The random pupil over every registered screen, headless: K seeds from S on (default 1 and 1),
// N actions each (default 3000). Exit code 0 when no invariant broke, 1 at the first failure
// (printed with its seed and the shortest action list that shows it) and, with --every-screen,
// when a seed leaves a registered screen unshown; 2 for wrong arguments.
#include "tools/pupil/pupil.h"

#include <QApplication>
#include <cstdio>

namespace {

void Справка() {
    std::fprintf(stderr, "usage: ortivel-pupil [--seed S] [--seeds K] [--actions N] [--run-length L] [--no-shrink] [--every-screen]\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication приложение(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ortivel-pupil"));

    ученик::Настройки н;
    long long семян = 1;
    const QStringList а = QApplication::arguments();
    for (qsizetype i = 1; i < а.size(); ++i) {
        bool ok = i + 1 < а.size();
        if (а[i] == QLatin1String("--no-shrink")) {
            н.сжимать = false;
            continue;
        }
        if (а[i] == QLatin1String("--every-screen")) {
            н.каждый_экран = true;
            continue;
        }
        const long long v = ok ? а[i + 1].toLongLong(&ok) : 0;
        if (!ok || v < 1) {
            Справка();
            return 2;
        }
        if (а[i] == QLatin1String("--seed")) н.зерно = quint64(v);
        else if (а[i] == QLatin1String("--seeds")) семян = v;
        else if (а[i] == QLatin1String("--actions")) н.действий = v;
        else if (а[i] == QLatin1String("--run-length")) н.длина_прогона = int(std::min<long long>(v, 1 << 30));
        else {
            Справка();
            return 2;
        }
        ++i;
    }
    н.ход = [](const QString& строка) {
        std::fprintf(stderr, "%s\n", строка.toUtf8().constData());
        std::fflush(stderr);
    };

    const quint64 первое = н.зерно;
    int провалов = 0;
    for (long long k = 0; k < семян; ++k) {
        н.зерно = первое + quint64(k);
        const ученик::Итог итог = ученик::Пройти(н);
        std::fprintf(итог.провал ? stderr : stdout, "%s\n", итог.сообщение.toUtf8().constData());
        std::fflush(stdout);
        if (итог.провал) ++провалов;
    }
    std::printf("%lld passed, %d failed\n", семян - провалов, провалов);
    return провалов ? 1 : 0;
}
