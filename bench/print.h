// printf for the benchmark's programs, with the point as the decimal separator under every locale:
// QApplication takes the C library's locale from the environment, where printf would write a
// comma (ru_RU.UTF-8) that the driver could not read back. Qt formats the text itself; a field
// width counts characters, not bytes.
#pragma once

#include <QString>
#include <cstdarg>
#include <cstdio>

namespace замер {

inline void Печатать(const char* формат, ...) {
    va_list аргументы;
    va_start(аргументы, формат);
    const QByteArray текст = QString::vasprintf(формат, аргументы).toUtf8();
    va_end(аргументы);
    std::fwrite(текст.constData(), 1, size_t(текст.size()), stdout);
}

}  // namespace замер
