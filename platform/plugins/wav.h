// The sound plugin's reader of RIFF/WAVE files: uncompressed PCM of 8 or 16 bits, one or two
// channels, any rate. Anything else — another encoding, a truncated file, a chunk that claims more
// bytes than the file holds — reads as nothing, and that cue stays silent.
#pragma once

#include <QByteArray>
#include <optional>

namespace формы {

struct Звук_PCM {
    quint32 частота = 0;   // frames a second
    quint16 каналов = 0;   // 1 or 2
    quint16 разрядов = 0;  // 8 (unsigned) or 16 (signed, little-endian)
    QByteArray выборки;    // whole frames, interleaved, as in the file
};

// `навсегда`: the file's bytes stay where they are as long as the program runs (a resource built
// into it), and the samples refer to them rather than being copied.
std::optional<Звук_PCM> Прочитать_wav(const QByteArray& файл, bool навсегда = false);

}  // namespace формы
