// ortivel-scenario FILE: plays one scenario against the program's screens headless.
// Exit code 0 when every command passed, 1 at the first failed one, 2 for a malformed file.
#include "platform/forms.h"
#include "tools/scenario/runner.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication приложение(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ortivel-scenario"));

    const QStringList аргументы = QApplication::arguments().mid(1);
    if (аргументы.size() != 1 || аргументы[0].startsWith(u'-')) {
        std::fprintf(stderr, "usage: ortivel-scenario FILE\n");
        return сценарий::Ошибка_файла;
    }
    const сценарий::Итог итог = сценарий::Выполнить_файл(аргументы[0]);
    for (const QString& строка : итог.вывод) std::printf("%s\n", строка.toUtf8().constData());
    std::fprintf(итог.код == сценарий::Успех ? stdout : stderr, "%s\n", итог.сообщение.toUtf8().constData());
    return итог.код;
}
