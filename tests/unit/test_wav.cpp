// The sound plugin's WAV reader: the kinds of PCM it plays, and the damaged or foreign files it
// must refuse without reading past their end.
#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include "platform/plugins/wav.h"

using namespace формы;

namespace {

// Builds WAV files in memory from small byte helpers, then checks what Прочитать_wav makes of
// them. The number helpers feed the chunk and format builders, and Риф wraps finished chunks into
// a whole file, so a test can vary one field and keep the rest consistent. Two table-driven tests
// share these builders, one comparing decoded fields and samples, the other expecting an empty
// result. The last test reads real sounds from the program's resources instead. The helpers keep
// no state, so the tests can run in any order.
QByteArray Слово(quint16 значение) {
    QByteArray б(2, '\0');
    qToLittleEndian(значение, б.data());
    return б;
}

QByteArray Двойное(quint32 значение) {
    QByteArray б(4, '\0');
    qToLittleEndian(значение, б.data());
    return б;
}

// `вид` must have four characters, as exactly four bytes are taken from it. The size field counts
// the body alone, neither the 8-byte header nor the pad.
QByteArray Кусок(const char* вид, const QByteArray& тело) {
    QByteArray к = QByteArray(вид, 4) + Двойное(quint32(тело.size())) + тело;
    // RIFF chunks start at even offsets. A 7-byte body is stored with size 7 but takes 8 + 7 + 1 =
    // 16 bytes, so a reader must step over the pad to find the next chunk.
    if (тело.size() % 2) к += '\0';
    return к;
}

// Gives the 16-byte PCM body of a fmt chunk, with the byte rate and frame size derived from the
// other fields. Stereo 16-bit at 44100 has a frame of 2 * 16 / 8 = 4 bytes and a byte rate of
// 176400.
QByteArray Формат(quint16 кодировка, quint16 каналов, quint32 частота, quint16 разрядов) {
    const quint16 кадр = quint16(каналов * разрядов / 8);
    return Слово(кодировка) + Слово(каналов) + Двойное(частота) + Двойное(частота * кадр) + Слово(кадр) + Слово(разрядов);
}

// The RIFF size leaves out its own first 8 bytes but includes the 4 of "WAVE", hence 4 plus the
// chunks.
QByteArray Риф(const QByteArray& куски) { return "RIFF" + Двойное(quint32(4 + куски.size())) + "WAVE" + куски; }

// Samples that are not all alike, so a shifted or cut copy shows.
QByteArray Выборки(int байт) {
    QByteArray б(байт, '\0');
    // Neighbouring bytes differ by 37 modulo 256 (11, 48, 85, ...), and the pattern repeats only
    // after 256 bytes.
    for (int i = 0; i < байт; ++i) б[i] = char(i * 37 + 11);
    return б;
}

}  // namespace

TEST(Чтение_wav, ПринимаетPCMКаждогоВида) {
    // 400 bytes divide evenly into frames of 1, 2 and 4 bytes, so a row loses samples only where
    // it cuts the data itself.
    const QByteArray д = Выборки(400);
    const QByteArray fmt_16 = Кусок("fmt ", Формат(1, 1, 22050, 16));
    const QByteArray fmt_8 = Кусок("fmt ", Формат(1, 1, 8000, 8));
    const struct {
        const char* что;
        QByteArray файл;
        quint32 частота;
        quint16 каналов, разрядов;
        // The samples expected back, which can be shorter than the data chunk: 399 bytes of 16-bit
        // mono give 398, while 8-bit mono keeps all 399.
        QByteArray выборки;
    } случаи[] = {
        {"16-bit mono 22050", Риф(fmt_16 + Кусок("data", д)), 22050, 1, 16, д},
        {"8-bit mono 8000", Риф(fmt_8 + Кусок("data", д)), 8000, 1, 8, д},
        {"16-bit stereo 44100", Риф(Кусок("fmt ", Формат(1, 2, 44100, 16)) + Кусок("data", д)), 44100, 2, 16, д},
        {"8-bit stereo 11025", Риф(Кусок("fmt ", Формат(1, 2, 11025, 8)) + Кусок("data", д)), 11025, 2, 8, д},
        {"fmt with an extension size", Риф(Кусок("fmt ", Формат(1, 1, 22050, 16) + Слово(0)) + Кусок("data", д)), 22050, 1, 16, д},
        {"other chunks around, an odd one padded",
         Риф(Кусок("LIST", "INFOabc") + fmt_16 + Кусок("fact", Двойное(200)) + Кусок("data", д) + Кусок("note", "x")), 22050, 1, 16, д},
        {"data before fmt", Риф(Кусок("data", д) + fmt_16), 22050, 1, 16, д},
        {"a half frame at the end is dropped", Риф(fmt_16 + Кусок("data", д.left(399))), 22050, 1, 16, д.left(398)},
        {"an odd data chunk of 8-bit samples", Риф(fmt_8 + Кусок("data", д.left(399))), 8000, 1, 8, д.left(399)},
        {"an odd last chunk without its pad byte", Риф(fmt_8 + "data" + Двойное(399) + д.left(399)), 8000, 1, 8, д.left(399)},
        {"the first fmt and data count", Риф(fmt_16 + Кусок("data", д) + Кусок("fmt ", Формат(1, 2, 8000, 8)) + Кусок("data", "zz")), 22050, 1, 16, д},
    };
    for (const auto& с : случаи) {
        SCOPED_TRACE(с.что);
        const std::optional<Звук_PCM> звук = Прочитать_wav(с.файл);
        // Must stop the test here, since the lines below dereference the optional.
        ASSERT_TRUE(звук.has_value());
        EXPECT_EQ(звук->частота, с.частота);
        EXPECT_EQ(звук->каналов, с.каналов);
        EXPECT_EQ(звук->разрядов, с.разрядов);
        EXPECT_EQ(звук->выборки, с.выборки);
        // Bytes that stay in place (a resource built into the program) are played where they lie.
        const std::optional<Звук_PCM> на_месте = Прочитать_wav(с.файл, true);
        ASSERT_TRUE(на_месте.has_value());
        EXPECT_EQ(на_месте->выборки, с.выборки);
        // Equal contents would not tell a view from a copy, so the two pointer checks require the
        // samples to lie inside the file's own buffer. The upper bound may be reached exactly,
        // when the data is the last chunk and has no pad.
        EXPECT_GE(на_месте->выборки.constData(), с.файл.constData());
        EXPECT_LE(на_месте->выборки.constData() + на_месте->выборки.size(), с.файл.constData() + с.файл.size());
    }
}

TEST(Чтение_wav, ОтказываетИспорченнымИЧужимФайлам) {
    const QByteArray д = Выборки(400);
    const QByteArray fmt_16 = Кусок("fmt ", Формат(1, 1, 22050, 16));
    // The layout the offsets below rely on: 12 bytes of RIFF header, 24 of fmt chunk, the data
    // header at 36 and samples from 44 to the end at 444.
    const QByteArray хороший = Риф(fmt_16 + Кусок("data", д));
    // A data chunk claiming more than there is, the RIFF size agreeing with the file.
    QByteArray длинные_данные = хороший;
    // The data size field is at 12 + 24 + 4 = 40. Calling data() detaches the copy, so `хороший`
    // stays intact for the other cases.
    qToLittleEndian<quint32>(100000, длинные_данные.data() + 12 + fmt_16.size() + 4);
    // A chunk size that runs one byte past the end.
    QByteArray на_байт_длиннее = хороший;
    // Samples start at 44, so 401 of them would end at 445 in a file of 444 bytes.
    qToLittleEndian<quint32>(401, на_байт_длиннее.data() + 12 + fmt_16.size() + 4);
    // The RIFF size claiming more than the file.
    QByteArray длинный_риф = хороший;
    // The correct value is 436, the file size less 8; writing 444 claims 8 bytes too many.
    qToLittleEndian<quint32>(quint32(хороший.size()), длинный_риф.data() + 4);
    // fmt's frame size disagreeing with its channels and bits.
    QByteArray кадр = хороший;
    // Skips the RIFF header, the chunk header and 12 bytes of the body to reach the frame size,
    // which is 2 for 16-bit mono and becomes 4.
    qToLittleEndian<quint16>(4, кадр.data() + 12 + 8 + 12);
    // Rows for unsupported formats keep the data in whole frames where 400 would not fit: 399
    // bytes are 133 frames of 24-bit mono, 396 are 66 frames of three channels. The refusal then
    // rests on the format, not on a leftover part.
    const struct {
        const char* что;
        QByteArray файл;
    } случаи[] = {
        {"empty", QByteArray()},
        {"only the RIFF header", хороший.left(8)},
        {"not RIFF", "RIFX" + хороший.mid(4)},
        {"not WAVE", хороший.left(8) + "AVI " + хороший.mid(12)},
        {"truncated in the data", хороший.left(хороший.size() - 10)},
        {"truncated in the fmt chunk", хороший.left(12 + 8 + 10)},
        {"data chunk larger than the file", длинные_данные},
        {"chunk size one past the end", на_байт_длиннее},
        {"RIFF size larger than the file", длинный_риф},
        {"fmt shorter than 16 bytes", Риф(Кусок("fmt ", Формат(1, 1, 22050, 16).left(14)) + Кусок("data", д))},
        {"IEEE float", Риф(Кусок("fmt ", Формат(3, 1, 22050, 32)) + Кусок("data", д))},
        {"extensible", Риф(Кусок("fmt ", Формат(0xFFFE, 1, 22050, 16)) + Кусок("data", д))},
        {"A-law", Риф(Кусок("fmt ", Формат(6, 1, 8000, 8)) + Кусок("data", д))},
        {"24-bit", Риф(Кусок("fmt ", Формат(1, 1, 22050, 24)) + Кусок("data", д.left(399)))},
        {"three channels", Риф(Кусок("fmt ", Формат(1, 3, 22050, 16)) + Кусок("data", д.left(396)))},
        {"no channels", Риф(Кусок("fmt ", Формат(1, 0, 22050, 16)) + Кусок("data", д))},
        {"rate zero", Риф(Кусок("fmt ", Формат(1, 1, 0, 16)) + Кусок("data", д))},
        {"frame size wrong", кадр},
        {"no data chunk", Риф(fmt_16 + Кусок("LIST", "INFO"))},
        {"no fmt chunk", Риф(Кусок("data", д))},
        {"empty data", Риф(fmt_16 + Кусок("data", QByteArray()))},
        {"less than one frame", Риф(Кусок("fmt ", Формат(1, 2, 22050, 16)) + Кусок("data", д.left(3)))},
    };
    for (const auto& с : случаи) {
        SCOPED_TRACE(с.что);
        // A copy of exactly the file's bytes, so reading past its end shows under the sanitizers.
        const QByteArray точно(с.файл.constData(), с.файл.size());
        // Does not stop at a failure, so one run reports every file wrongly accepted.
        EXPECT_FALSE(Прочитать_wav(точно).has_value());
    }
}

TEST(Чтение_wav, СигналыПрограммыЧитаются) {
    // These sounds must be built into the test program as Qt resources, or opening them fails.
    for (const char* имя : {"J0074827", "click2", "error", "нет", "sloos1", "SUCCESS", "FANFAR08", "default"}) {
        SCOPED_TRACE(имя);
        QFile файл(QStringLiteral(":/assets/sounds/%1.wav").arg(QString::fromUtf8(имя)));
        ASSERT_TRUE(файл.open(QIODevice::ReadOnly));
        // The array from readAll() is gone after this statement, so the in-place mode used above
        // for lasting bytes would not fit here.
        const std::optional<Звук_PCM> звук = Прочитать_wav(файл.readAll());
        ASSERT_TRUE(звук.has_value());
        EXPECT_EQ(звук->частота, 22050u);
        EXPECT_EQ(звук->каналов, 1);
        EXPECT_EQ(звук->разрядов, 16);
        EXPECT_GT(звук->выборки.size(), 22050 / 50);  // every cue lasts at least 20 ms
    }
}
