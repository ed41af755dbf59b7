#include "platform/plugins/plugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMap>

#ifndef ORTIVEL_PLUGIN_DIR
#define ORTIVEL_PLUGIN_DIR ""
#endif

namespace формы {

void* Вход_модуля(const QString& имя, const char* вход) {
    static QMap<QString, QLibrary*> загруженные;
    QLibrary*& библиотека = загруженные[имя];
    if (!библиотека) {
        // Beside the program, one folder up (the tests' binaries) and in the build folder.
        const QString файл = QStringLiteral("libortivel-%1.so").arg(имя);
        QStringList папки;
        if (QCoreApplication::instance()) папки << QCoreApplication::applicationDirPath() << QCoreApplication::applicationDirPath() + QStringLiteral("/..");
        папки << QString::fromUtf8(ORTIVEL_PLUGIN_DIR);
        for (const QString& папка : папки) {
            if (папка.isEmpty() || !QDir(папка).exists(файл)) continue;
            auto* б = new QLibrary(QDir(папка).absoluteFilePath(файл));
            if (б->load()) {
                библиотека = б;
                break;
            }
            delete б;
        }
        if (!библиотека) return nullptr;
    }
    return reinterpret_cast<void*>(библиотека->resolve(вход));
}

}  // namespace формы
