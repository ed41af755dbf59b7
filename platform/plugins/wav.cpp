#include "platform/plugins/wav.h"

#include <QtEndian>

namespace формы {

std::optional<Звук_PCM> Прочитать_wav(const QByteArray& файл, bool навсегда) {
    const auto слово = [&](qsizetype at) { return qFromLittleEndian<quint16>(файл.constData() + at); };
    const auto двойное = [&](qsizetype at) { return qFromLittleEndian<quint32>(файл.constData() + at); };
    if (файл.size() < 12 || !файл.startsWith("RIFF") || файл.mid(8, 4) != "WAVE") return std::nullopt;
    // The RIFF chunk holds the rest of the file; a file shorter than it says is cut off.
    const qint64 конец = 8 + qint64(двойное(4));
    if (конец > файл.size()) return std::nullopt;

    qint64 формат = -1, данные = -1;
    quint32 длина_формата = 0, длина_данных = 0;
    for (qint64 at = 12; at + 8 <= конец;) {
        const quint32 длина = двойное(at + 4);
        if (at + 8 + qint64(длина) > конец) return std::nullopt;  // a chunk running past the file
        const QByteArray вид = файл.mid(at, 4);
        if (вид == "fmt " && формат < 0) {
            формат = at + 8;
            длина_формата = длина;
        } else if (вид == "data" && данные < 0) {
            данные = at + 8;
            длина_данных = длина;
        }
        at += 8 + qint64(длина) + (длина & 1);  // chunks start on even offsets
    }
    if (формат < 0 || данные < 0 || длина_формата < 16) return std::nullopt;

    Звук_PCM звук;
    const quint16 кодировка = слово(формат);
    звук.каналов = слово(формат + 2);
    звук.частота = двойное(формат + 4);
    const quint16 кадр = слово(формат + 12);
    звук.разрядов = слово(формат + 14);
    if (кодировка != 1 || (звук.каналов != 1 && звук.каналов != 2) || (звук.разрядов != 8 && звук.разрядов != 16) ||
        звук.частота == 0 || кадр != звук.каналов * звук.разрядов / 8)
        return std::nullopt;
    // Whole frames only: a trailing part of a frame is not played.
    const quint32 байт = длина_данных - длина_данных % кадр;
    if (байт == 0) return std::nullopt;
    звук.выборки = навсегда ? QByteArray::fromRawData(файл.constData() + данные, байт) : файл.mid(данные, байт);
    return звук;
}

}  // namespace формы
