#include "platform/plugins/plugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <map>
#include <memory>

#ifndef ORTIVEL_PLUGIN_DIR
#define ORTIVEL_PLUGIN_DIR ""
#endif

namespace формы {

void* Вход_модуля(const QString& имя, const char* вход) {
    // Loaded once and kept loaded: the plugin's objects live as long as the program.
    static std::map<QString, std::unique_ptr<QLibrary>> загруженные;
    std::unique_ptr<QLibrary>& библиотека = загруженные[имя];
    if (!библиотека) {
        // Beside the program, one folder up (the tests' binaries) and in the build folder.
        const QString файл = QStringLiteral("libortivel-%1.so").arg(имя);
        QStringList папки;
        if (QCoreApplication::instance()) папки << QCoreApplication::applicationDirPath() << QCoreApplication::applicationDirPath() + QStringLiteral("/..");
        папки << QString::fromUtf8(ORTIVEL_PLUGIN_DIR);
        for (const QString& папка : папки) {
            if (папка.isEmpty() || !QDir(папка).exists(файл)) continue;
            auto б = std::make_unique<QLibrary>(QDir(папка).absoluteFilePath(файл));
            if (б->load()) {
                библиотека = std::move(б);
                break;
            }
        }
        if (!библиотека) return nullptr;
    }
    return reinterpret_cast<void*>(библиотека->resolve(вход));
}

}  // namespace формы
