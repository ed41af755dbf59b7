// Writing a file whole, for the result log and the PDF fallback of the printer.
#pragma once

#include "platform/services.h"

#include <QString>

namespace формы {

// Writes all `размер` bytes to the open file through `записать` (write(2) when it is empty),
// going on after interruptions and short writes. Returns 0, or the errno of the failure
// (ENOSPC when the file takes nothing more without saying why).
int Записать_целиком(int файл, const char* данные, qsizetype размер, const Запись_в_файл& записать);

// fsync(2) that lets a file system without it pass. Returns 0 or the errno.
int Сбросить_на_диск(int файл);

// Makes the folder and every folder above it that is missing. Returns 0, or the errno of the
// first that could not be made (ENOTDIR where a file stands in the way).
int Создать_папки(const QString& путь);

// The reason given when a missing folder could not be made, naming it.
QString Папку_не_создать(const QString& папка, int код);

// A path as a message quotes it: a long one keeps its start and its end, "…" between, so that
// what the message says after it (the reason, the advice) still shows on the screen.
QString Путь_в_сообщении(const QString& путь);

// The cause of a failed file operation, in words a pupil or teacher understands.
QString Причина_отказа(int код);

// A file-size limit (ulimit -f) reached by a write must fail that write with EFBIG, so the pupil
// is told, rather than kill the program with SIGXFSZ. Ignores that signal; safe to call often.
void Не_умирать_от_предела_размера();

}  // namespace формы
