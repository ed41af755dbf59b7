// The services: random sources, the service set, the sound cues, the result log and the printer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/cp1251.h"
#include "platform/file_write.h"
#include "platform/plugins/plugin.h"
#include "platform/services.h"

using namespace формы;

namespace {

// Sets (or, with a null value, removes) an environment variable for the life of the object.
class Переменная_среды {
public:
    Переменная_среды(const char* имя, const QByteArray& значение) : имя_(имя) {
        было_ = qEnvironmentVariableIsSet(имя);
        прежнее_ = qgetenv(имя);
        if (значение.isNull()) qunsetenv(имя);
        else qputenv(имя, значение);
    }
    ~Переменная_среды() {
        if (было_) qputenv(имя_, прежнее_);
        else qunsetenv(имя_);
    }

private:
    const char* имя_;
    bool было_;
    QByteArray прежнее_;
};

QByteArray Прочитать(const QString& путь) {
    QFile файл(путь);
    return файл.open(QIODevice::ReadOnly) ? файл.readAll() : QByteArray();
}

bool Записать(const QString& путь, const QByteArray& байты) {
    QFile файл(путь);
    return файл.open(QIODevice::WriteOnly) && файл.write(байты) == байты.size();
}

}  // namespace

// ---- Random sources ----

TEST(Заданный_случай, ЗерноЗадаётПоследовательность) {
    Заданный_случай а(7), б(7), в(8);
    std::vector<double> ряд_а, ряд_в;
    for (int i = 0; i < 1000; ++i) {
        const double x = а.Следующее();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        EXPECT_EQ(x, б.Следующее()) << "шаг " << i;
        ряд_а.push_back(x);
        ряд_в.push_back(в.Следующее());
    }
    EXPECT_NE(ряд_а, ряд_в);

    // Задать_зерно starts the sequence over; reseeding from the timer leaves it alone.
    а.Засеять_от_таймера();
    а.Засеять_от_таймера();
    EXPECT_EQ(а.засевов, 2);
    а.Задать_зерно(7);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(а.Следующее(), ряд_а[i]) << "шаг " << i;

    // Zero is a seed like any other.
    Заданный_случай ноль(0);
    EXPECT_NE(ноль.Следующее(), ноль.Следующее());
}

TEST(Заданный_случай, ОчередьИдётПервойИНеСбиваетПоследовательность) {
    Заданный_случай с(3), образец(3);
    с.очередь = {0.5, 0.0, 0.999};
    EXPECT_EQ(с.Следующее(), 0.5);
    EXPECT_EQ(с.Следующее(), 0.0);
    EXPECT_EQ(с.Следующее(), 0.999);
    EXPECT_TRUE(с.очередь.empty());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(с.Следующее(), образец.Следующее());
    с.очередь.push_back(0.25);
    EXPECT_EQ(с.Следующее(), 0.25);
    EXPECT_EQ(с.Следующее(), образец.Следующее());
}

TEST(Системный_случай, РавномерноВПолуинтервале) {
    const auto случай = Создать_системный_случай();
    случай->Засеять_от_таймера();
    int корзины[10] = {};
    double сумма = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const double x = случай->Следующее();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        ++корзины[static_cast<int>(x * 10)];
        сумма += x;
    }
    EXPECT_NEAR(сумма / n, 0.5, 0.03);
    for (int k = 0; k < 10; ++k) EXPECT_GT(корзины[k], n / 20) << "корзина " << k;
}

TEST(Системный_случай, ПовторныйЗасевНеПовторяетВыпавшее) {
    // Reseeding back to back (the same second, often the same millisecond) must not replay a draw,
    // or a draw loop that reseeds each time would never get past an opened question.
    const auto случай = Создать_системный_случай();
    случай->Засеять_от_таймера();
    double прежнее = случай->Следующее();
    for (int i = 0; i < 200; ++i) {
        случай->Засеять_от_таймера();
        const double x = случай->Следующее();
        ASSERT_NE(x, прежнее) << "засев " << i;
        прежнее = x;
    }
    // Two generators made in the same moment do not share their values either.
    EXPECT_NE(Создать_системный_случай()->Следующее(), Создать_системный_случай()->Следующее());
}

// ---- The service set ----

TEST(Службы, ПоУмолчаниюЗаписывающие) {
    Набор_служб набор = Записывающие_службы();
    EXPECT_NE(dynamic_cast<Записывающий_звук*>(набор.звук.get()), nullptr);
    EXPECT_NE(dynamic_cast<Записывающий_журнал*>(набор.журнал.get()), nullptr);
    EXPECT_NE(dynamic_cast<Записывающий_принтер*>(набор.принтер.get()), nullptr);
    ASSERT_NE(набор.случай, nullptr);
    EXPECT_EQ(dynamic_cast<Заданный_случай*>(набор.случай.get()), nullptr);
    ASSERT_NE(набор.часы, nullptr);
    EXPECT_LE(std::abs(набор.часы->Сейчас().secsTo(QDateTime::currentDateTime())), 5);
    // The program-wide set holds every service from the start.
    EXPECT_NE(Службы().звук, nullptr);
    EXPECT_NE(Службы().часы, nullptr);
    EXPECT_NE(Службы().случай, nullptr);
    EXPECT_NE(Службы().журнал, nullptr);
    EXPECT_NE(Службы().принтер, nullptr);
}

TEST(Службы, ЗвукИдётЧерезНабор) {
    auto слушатель_владение = std::make_unique<Записывающий_звук>();
    Записывающий_звук* слушатель = слушатель_владение.get();
    std::unique_ptr<Источник_звука> свой = std::move(слушатель_владение);
    std::swap(Службы().звук, свой);
    Звук(QStringLiteral("click2"));
    Звук(QStringLiteral("нет"));
    std::swap(Службы().звук, свой);
    EXPECT_EQ(слушатель->сыгранные, QStringList({QStringLiteral("click2"), QStringLiteral("нет")}));
}

TEST(Службы, НастоящиеСлужбы) {
    Набор_служб прежний;
    std::swap(прежний, Службы());
    Установить_настоящие_службы();
    Набор_служб настоящий;
    std::swap(настоящий, Службы());
    std::swap(прежний, Службы());

    EXPECT_EQ(dynamic_cast<Записывающий_звук*>(настоящий.звук.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Записывающий_журнал*>(настоящий.журнал.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Записывающий_принтер*>(настоящий.принтер.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Заданный_случай*>(настоящий.случай.get()), nullptr);
    ASSERT_NE(настоящий.часы, nullptr);
    ASSERT_NE(настоящий.журнал, nullptr);
    EXPECT_EQ(настоящий.журнал->Путь(), Путь_журнала());
}

// ---- Sound cues ----

TEST(Звуки, КаждыйСигналЕстьВРесурсах) {
    // name, shortest and longest length in seconds
    const struct {
        const char* имя;
        double от, до;
    } сигналы[] = {
        {"J0074827", 0.9, 1.6}, {"click2", 0.02, 0.15}, {"error", 0.2, 0.5},    {"нет", 0.25, 0.5},
        {"sloos1", 0.3, 0.8},   {"SUCCESS", 0.7, 1.4},  {"FANFAR08", 0.7, 1.4}, {"default", 0.2, 0.5},
    };
    for (const auto& с : сигналы) {
        const QString имя = QString::fromUtf8(с.имя);
        SCOPED_TRACE(имя.toStdString());
        const QString файл = Файл_звука(имя);
        EXPECT_EQ(файл, QStringLiteral(":/assets/sounds/%1.wav").arg(имя));
        const QByteArray wav = Прочитать(файл);
        ASSERT_GE(wav.size(), 44);
        EXPECT_LT(wav.size(), 100 * 1024);
        ASSERT_EQ(wav.left(4), "RIFF");
        ASSERT_EQ(wav.mid(8, 4), "WAVE");

        // Walk the chunks for the format and the data.
        const auto слово = [&](qsizetype at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
        const auto двойное = [&](qsizetype at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
        qsizetype at = 12;
        quint32 частота = 0, данных = 0;
        quint16 формат = 0, каналов = 0, разрядов = 0;
        while (at + 8 <= wav.size()) {
            const QByteArray вид = wav.mid(at, 4);
            const quint32 длина = двойное(at + 4);
            if (вид == "fmt ") {
                формат = слово(at + 8);
                каналов = слово(at + 10);
                частота = двойное(at + 12);
                разрядов = слово(at + 22);
            } else if (вид == "data") {
                данных = длина;
                EXPECT_LE(at + 8 + qsizetype(длина), wav.size());
            }
            at += 8 + длина + (длина & 1);
        }
        EXPECT_EQ(формат, 1);   // PCM
        EXPECT_EQ(каналов, 1);
        EXPECT_EQ(частота, 22050u);
        EXPECT_EQ(разрядов, 16);
        const double секунд = данных / 2.0 / 22050.0;
        EXPECT_GE(секунд, с.от);
        EXPECT_LE(секунд, с.до);
    }
}

TEST(Звуки, НеизвестноеИмяИграетСигналПоУмолчанию) {
    const QString по_умолчанию = QStringLiteral(":/assets/sounds/default.wav");
    for (const QString& имя : {QStringLiteral("нет такого"), QString(), QStringLiteral("Нет"),
                               QStringLiteral("../sounds/click2"), QStringLiteral("click2.wav")})
        EXPECT_EQ(Файл_звука(имя), по_умолчанию) << имя.toStdString();
}

// A sound server that is not there: the socket's folder does not exist.
const QByteArray Нет_сервера = "unix:/nonexistent-ortivel-test/pulse/native";

TEST(Звуки, БезУстройстваТишинаБезОшибок) {
    // The real path: cues are played one over the other, an unknown name among them, and the
    // event loop runs on. With no sound server, so the test makes no noise.
    Переменная_среды шум("ORTIVEL_SILENT", QByteArray());
    Переменная_среды сервер("PULSE_SERVER", Нет_сервера);
    auto звук = Создать_звук_Qt();
    for (const char* имя : {"J0074827", "click2", "нет", "нет такого", "click2", "SUCCESS"})
        звук->Играть(QString::fromUtf8(имя));
    QElapsedTimer время;
    время.start();
    while (время.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    звук.reset();
    QCoreApplication::processEvents();
}

std::unique_ptr<Проигрыватель_файлов> Проигрыватель_модуля() {
    const auto создать = reinterpret_cast<Создать_проигрыватель>(Вход_модуля(QStringLiteral("sound"), Вход_проигрывателя));
    return std::unique_ptr<Проигрыватель_файлов>(создать ? создать() : nullptr);
}

// A socket where a sound server would listen: it takes a connection and drops it at once, as a
// server that goes away does, when asked to (Принять), and otherwise never answers.
class Уходящий_сервер {
public:
    explicit Уходящий_сервер(const QString& путь) : гнездо_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un адрес{};
        адрес.sun_family = AF_UNIX;
        const QByteArray имя = QFile::encodeName(путь);
        std::memcpy(адрес.sun_path, имя.constData(), std::min<size_t>(имя.size(), sizeof адрес.sun_path - 1));
        слушает_ = гнездо_ >= 0 && bind(гнездо_, reinterpret_cast<sockaddr*>(&адрес), sizeof адрес) == 0 && listen(гнездо_, 8) == 0;
    }
    ~Уходящий_сервер() {
        if (гнездо_ >= 0) close(гнездо_);
    }
    bool Слушает() const { return слушает_; }
    // Takes and drops one connection when one comes within `мс` milliseconds.
    bool Принять(int мс) {
        pollfd ждать{гнездо_, POLLIN, 0};
        if (poll(&ждать, 1, мс) != 1) return false;
        const int связь = accept4(гнездо_, nullptr, nullptr, SOCK_CLOEXEC);
        if (связь < 0) return false;
        close(связь);
        return true;
    }

private:
    int гнездо_;
    bool слушает_ = false;
};

TEST(Звуки, ПроигрывательБезСервераМолчитИЗакрывается) {
    // No server at all, and one that takes connections but never answers.
    QTemporaryDir папка;
    ASSERT_TRUE(папка.isValid());
    const QString немой_путь = папка.filePath(QStringLiteral("native"));
    Уходящий_сервер немой(немой_путь);
    ASSERT_TRUE(немой.Слушает());
    const QStringList файлы = {Файл_звука(QStringLiteral("J0074827")), Файл_звука(QStringLiteral("click2")),
                               QStringLiteral(":/assets/sounds/нет такого.wav"), QStringLiteral(":/assets/pictures"),
                               Файл_звука(QStringLiteral("SUCCESS")), QString()};
    for (const QByteArray& адрес : {Нет_сервера, "unix:" + QFile::encodeName(немой_путь)}) {
        SCOPED_TRACE(адрес.toStdString());
        Переменная_среды сервер("PULSE_SERVER", адрес);
        // Destroyed at once, while its thread is still busy with the cues, and after a quiet while.
        for (int ждать : {0, 1, 50}) {
            auto проигрыватель = Проигрыватель_модуля();
            ASSERT_NE(проигрыватель, nullptr);
            for (int круг = 0; круг < 40; ++круг)
                for (const QString& файл : файлы) проигрыватель->Играть(файл);
            if (ждать) usleep(ждать * 1000);
            проигрыватель.reset();
        }
    }
}

TEST(Звуки, СерверУшёлПроигрывательПодключаетсяСноваКСледующемуСигналу) {
    QTemporaryDir папка;
    ASSERT_TRUE(папка.isValid());
    const QString путь = папка.filePath(QStringLiteral("native"));
    Уходящий_сервер сервер(путь);
    ASSERT_TRUE(сервер.Слушает());
    Переменная_среды адрес("PULSE_SERVER", "unix:" + QFile::encodeName(путь));
    auto проигрыватель = Проигрыватель_модуля();
    ASSERT_NE(проигрыватель, nullptr);
    const QString сигнал = Файл_звука(QStringLiteral("click2"));
    // Each round: cues until the player knocks again (the bounds only keep a broken player from
    // hanging the test), and the server drops it.
    for (int раз = 0; раз < 3; ++раз) {
        SCOPED_TRACE(раз);
        bool пришёл = false;
        for (int сигнал_ = 0; сигнал_ < 200 && !пришёл; ++сигнал_) {
            проигрыватель->Играть(сигнал);
            пришёл = сервер.Принять(100);
        }
        EXPECT_TRUE(пришёл);
    }
    проигрыватель.reset();
}

TEST(Звуки, ТихийРежимНичегоНеДелает) {
    Переменная_среды тихо("ORTIVEL_SILENT", "1");
    auto звук = Создать_звук_Qt();
    звук->Играть(QStringLiteral("J0074827"));
    звук->Играть(QStringLiteral("нет такого"));
    QCoreApplication::processEvents();
}

// ---- Result log ----

TEST(Журнал_в_файле, ДописываетБайтВБайт) {
    QTemporaryDir папка;
    ASSERT_TRUE(папка.isValid());
    const QString путь = папка.filePath(QStringLiteral("Ортивел.doc"));
    auto журнал = Создать_журнал_в_файле(путь);
    EXPECT_EQ(журнал->Путь(), путь);

    const QByteArray первая = В_1251(QStringLiteral("21.12.2026 19:30:05Иванов, вопросов 3 \r\n"));
    const QByteArray вторая("\x00\xFF\x98 \r\n", 6);
    EXPECT_EQ(журнал->Дописать(первая), QString());
    EXPECT_EQ(Прочитать(путь), первая);
    EXPECT_EQ(журнал->Дописать(вторая), QString());
    EXPECT_EQ(Прочитать(путь), первая + вторая);
    EXPECT_EQ(журнал->Дописать(QByteArray()), QString());
    EXPECT_EQ(Прочитать(путь), первая + вторая);

    // An existing file is appended to, never replaced.
    const QString старый = папка.filePath(QStringLiteral("старый.doc"));
    ASSERT_TRUE(Записать(старый, "было\r\n"));
    EXPECT_EQ(Создать_журнал_в_файле(старый)->Дописать("стало\r\n"), QString());
    EXPECT_EQ(Прочитать(старый), QByteArray("было\r\nстало\r\n"));
}

TEST(Журнал_в_файле, СоздаётНедостающиеПапки) {
    QTemporaryDir папка;
    ASSERT_TRUE(папка.isValid());
    const QString путь = папка.filePath(QStringLiteral("данные/ortivel/Ортивел.doc"));
    EXPECT_EQ(Создать_журнал_в_файле(путь)->Дописать("строка\r\n"), QString());
    EXPECT_EQ(Прочитать(путь), QByteArray("строка\r\n"));
}

TEST(Журнал_в_файле, ОтказНазываетФайлИНеРушитПрограмму) {
    QTemporaryDir папка;
    ASSERT_TRUE(папка.isValid());
    const QString обычный_файл = папка.filePath(QStringLiteral("файл"));
    ASSERT_TRUE(Записать(обычный_файл, "x"));
    ASSERT_TRUE(QDir(папка.path()).mkdir(QStringLiteral("папка.doc")));

    // Tests run as root, so a read-only folder would not stop them: the paths are made
    // unwritable by their shape instead.
    const QString пути[] = {
        обычный_файл + QStringLiteral("/Ортивел.doc"),             // the folder is a regular file
        обычный_файл + QStringLiteral("/ortivel/Ортивел.doc"),     // a folder would have to be made under a file
        папка.filePath(QStringLiteral("папка.doc")),               // the log's own name is a folder
    };
    for (const QString& путь : пути) {
        SCOPED_TRACE(путь.toStdString());
        const QString отказ = Создать_журнал_в_файле(путь)->Дописать("строка\r\n");
        EXPECT_TRUE(отказ.startsWith(QStringLiteral("Не удалось записать результаты в файл «%1»: ")
                                         .arg(QDir::toNativeSeparators(путь))))
            << отказ.toStdString();
        EXPECT_TRUE(отказ.endsWith(QLatin1Char('.')));
        EXPECT_FALSE(отказ.contains(QStringLiteral(": .")));   // a reason is given
    }
    EXPECT_EQ(Прочитать(обычный_файл), QByteArray("x"));
}

TEST(Журнал_в_файле, ГдеЛежитФайл) {
    QTemporaryDir папка;
    ASSERT_TRUE(папка.isValid());
    {
        Переменная_среды свой("ORTIVEL_LOG", QByteArray());
        Переменная_среды данные("XDG_DATA_HOME", QFile::encodeName(папка.path()));
        EXPECT_EQ(Путь_журнала(), папка.path() + QStringLiteral("/ortivel/Ортивел.doc"));
        EXPECT_EQ(Создать_журнал_в_файле()->Путь(), Путь_журнала());
    }
    {
        Переменная_среды свой("ORTIVEL_LOG", QByteArray());
        Переменная_среды данные("XDG_DATA_HOME", QByteArray());
        EXPECT_EQ(Путь_журнала(), QDir::homePath() + QStringLiteral("/.local/share/ortivel/Ортивел.doc"));
    }
    {
        const QString путь = папка.filePath(QStringLiteral("учитель/итоги.txt"));
        Переменная_среды свой("ORTIVEL_LOG", QFile::encodeName(путь));
        EXPECT_EQ(Путь_журнала(), путь);
        auto журнал = Создать_журнал_в_файле();
        EXPECT_EQ(журнал->Путь(), путь);
        EXPECT_EQ(журнал->Дописать("итог\r\n"), QString());
        EXPECT_EQ(Прочитать(путь), QByteArray("итог\r\n"));
    }
}

// A disk that takes `осталось` more bytes of the file, then fails with `ошибка`.
struct Диск_кончается {
    long long осталось;
    int ошибка = ENOSPC;
    int вызовов = 0;
    Запись_в_файл Запись() {
        return [this](int файл, const char* данные, size_t размер) -> long {
            ++вызовов;
            if (осталось <= 0) {
                errno = ошибка;
                return -1;
            }
            const long взято = long(::write(файл, данные, size_t(std::min<long long>(осталось, static_cast<long long>(размер)))));
            if (взято > 0) осталось -= взято;
            return взято;
        };
    }
};

TEST(Журнал_в_файле, СтрокаЦеликомИлиНичего) {
    QTemporaryDir папка;
    ASSERT_TRUE(папка.isValid());
    const QString путь = папка.filePath(QStringLiteral("Ортивел.doc"));
    const QByteArray было = В_1251(QStringLiteral("21.12.2026 23:15:27Петров, вопросов 4 \r\n"));
    const QByteArray строка = В_1251(QStringLiteral("21.12.2026 23:15:27Иванова, вопросов 3 , правильных ответов 2 \r\n"));

    // The disk fills inside the line (a short write, then ENOSPC), before it (nothing taken at
    // all), or the device fails: the file keeps exactly what it held, and the pupil is told why.
    const struct {
        const char* случай;
        long long байтов;
        int ошибка;
        const char* причина;
    } случаи[] = {
        {"inside the line", 10, ENOSPC, "на диске нет свободного места"},
        {"all but the line end", строка.size() - 1, ENOSPC, "на диске нет свободного места"},
        {"before the line", 0, ENOSPC, "на диске нет свободного места"},
        {"a failing device", 3, EIO, "ошибка ввода-вывода"},
        {"a quota", 5, EDQUOT, "исчерпана квота на диске"},
    };
    for (const auto& с : случаи) {
        SCOPED_TRACE(с.случай);
        ASSERT_TRUE(Записать(путь, было));
        Диск_кончается диск{с.байтов, с.ошибка};
        const QString отказ = Создать_журнал_в_файле(путь, диск.Запись(), QStringLiteral("Ортивел.doc"))->Дописать(строка);
        EXPECT_EQ(отказ, QStringLiteral("Не удалось записать результаты в файл «Ортивел.doc»: %1.").arg(QString::fromUtf8(с.причина)));
        EXPECT_EQ(Прочитать(путь), было);
        EXPECT_GE(диск.вызовов, 1);
    }
    // With room again, the next line goes in right after the last whole one.
    Диск_кончается простор{1 << 20};
    EXPECT_EQ(Создать_журнал_в_файле(путь, простор.Запись(), {})->Дописать(строка), QString());
    EXPECT_EQ(Прочитать(путь), было + строка);
    // A write interrupted before it took anything is tried again.
    int прерываний = 0;
    auto прерывистая = [&](int файл, const char* данные, size_t размер) -> long {
        if (прерываний++ < 2) {
            errno = EINTR;
            return -1;
        }
        return long(::write(файл, данные, std::min<size_t>(размер, 7)));
    };
    EXPECT_EQ(Создать_журнал_в_файле(путь, прерывистая, {})->Дописать(строка), QString());
    EXPECT_EQ(Прочитать(путь), было + строка + строка);
}

// The limit of a file's size (ulimit -f) reached inside the line: the write fails with EFBIG
// instead of the process dying of SIGXFSZ, and the line is cut off again.
TEST(Журнал_в_файле, ПределРазмераФайла) {
    QTemporaryDir папка;
    ASSERT_TRUE(папка.isValid());
    const QString путь = папка.filePath(QStringLiteral("Ортивел.doc"));
    const QByteArray было(100, 'x');
    ASSERT_TRUE(Записать(путь, было));
    auto журнал = Создать_журнал_в_файле(путь);   // ignores SIGXFSZ from here on

    rlimit прежний{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &прежний), 0);
    rlimit тесный = прежний;
    тесный.rlim_cur = 104;   // room for 4 bytes of the line
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &тесный), 0);
    const QString отказ = журнал->Дописать(QByteArray("21.12.2026 23:15:27Сидоров\r\n"));
    ::setrlimit(RLIMIT_FSIZE, &прежний);

    EXPECT_TRUE(отказ.endsWith(QStringLiteral(": файл слишком велик."))) << отказ.toStdString();
    EXPECT_EQ(Прочитать(путь), было);
}

// A path that is no regular file is refused at once, and nothing is written into it.
TEST(Журнал_в_файле, НеОбычныйФайлОтвергаетсяБезОжидания) {
    QTemporaryDir папка;
    ASSERT_TRUE(папка.isValid());
    const QString канал = папка.filePath(QStringLiteral("канал.doc"));
    const QByteArray имя = QFile::encodeName(канал);
    ASSERT_EQ(::mkfifo(имя.constData(), 0644), 0);
    const QString ожидается = QStringLiteral(": по этому пути находится не файл, а канал или устройство.");

    // No reader: a plain open would wait for one for ever. The alarm ends the test run instead.
    ::alarm(20);
    const QString без_читателя = Создать_журнал_в_файле(канал)->Дописать("строка\r\n");
    EXPECT_TRUE(без_читателя.endsWith(ожидается)) << без_читателя.toStdString();

    // With a reader the line would go into the pipe: it must not.
    const int читатель = ::open(имя.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(читатель, 0);
    const QString с_читателем = Создать_журнал_в_файле(канал)->Дописать("строка\r\n");
    EXPECT_TRUE(с_читателем.endsWith(ожидается)) << с_читателем.toStdString();
    char байт = 0;
    EXPECT_LE(::read(читатель, &байт, 1), 0);
    ::close(читатель);

    // A device swallows whatever it is given.
    const QString устройство = Создать_журнал_в_файле(QStringLiteral("/dev/null"))->Дописать("строка\r\n");
    EXPECT_TRUE(устройство.startsWith(QStringLiteral("Не удалось записать результаты в файл «/dev/null»")));
    EXPECT_TRUE(устройство.endsWith(ожидается)) << устройство.toStdString();
    ::alarm(0);
}

// A log whose last line was left without its line end (a crash, a power cut, an older program)
// gets the line end first, so the new line stands on a line of its own; the torn line stays as
// it was, and a line that cannot be written leaves the file as it found it.
TEST(Журнал_в_файле, ОборваннаяСтрокаЗаканчиваетсяПередНовой) {
    QTemporaryDir папка;
    ASSERT_TRUE(папка.isValid());
    const QString путь = папка.filePath(QStringLiteral("Ортивел.doc"));
    const QByteArray строка = В_1251(QStringLiteral("21.12.2026 10:00:00Иванов, вопросов 1 \r\n"));
    const QByteArray оборванная = В_1251(QStringLiteral("01.09.2026 9:00:00Петров, воп"));
    const struct {
        const char* случай;
        QByteArray было, стало;
    } случаи[] = {
        {"no file yet", QByteArray(), строка},
        {"an empty file", QByteArray(""), строка},
        {"whole lines", "x\r\n", "x\r\n" + строка},
        {"a torn line", оборванная, оборванная + "\r\n" + строка},
        {"whole lines and a torn one", "x\r\n" + оборванная, "x\r\n" + оборванная + "\r\n" + строка},
        {"one byte", "x", "x\r\n" + строка},
        {"torn between CR and LF", оборванная + "\r", оборванная + "\r\n" + строка},
        {"a line end of LF alone", "x\n", "x\n\r\n" + строка},
    };
    for (const auto& с : случаи) {
        SCOPED_TRACE(с.случай);
        QFile::remove(путь);
        if (!с.было.isNull()) {
            ASSERT_TRUE(Записать(путь, с.было));
        }
        EXPECT_EQ(Создать_журнал_в_файле(путь)->Дописать(строка), QString());
        EXPECT_EQ(Прочитать(путь), с.стало);
    }

    // The disk fills after the line end that heals the torn line: the file is cut back to the
    // torn line as it was, and the next write, with room again, heals it then.
    for (long long байтов : {0LL, 1LL, 2LL, 10LL}) {
        SCOPED_TRACE(байтов);
        ASSERT_TRUE(Записать(путь, оборванная));
        Диск_кончается диск{байтов};
        EXPECT_TRUE(Создать_журнал_в_файле(путь, диск.Запись(), {})->Дописать(строка).endsWith(
            QStringLiteral(": на диске нет свободного места.")));
        EXPECT_EQ(Прочитать(путь), оборванная);
    }
    EXPECT_EQ(Создать_журнал_в_файле(путь)->Дописать(строка), QString());
    EXPECT_EQ(Прочитать(путь), оборванная + "\r\n" + строка);
}

// Whatever the system answers, the pupil is told why in Russian.
TEST(Журнал_в_файле, КаждаяПричинаПоРусски) {
    static const QRegularExpression латиница(QStringLiteral("[A-Za-z]"));
    for (int код = 1; код < 200; ++код) {
        const QString причина = Причина_отказа(код);
        EXPECT_FALSE(причина.isEmpty()) << код;
        EXPECT_FALSE(причина.contains(латиница)) << код << ": " << причина.toStdString();
    }
}

// Symbolic links that lead round in a circle, at the log file itself or at its folder, are said in
// Russian and name the file.
TEST(Журнал_в_файле, ПетляСсылок) {
    QTemporaryDir папка;
    ASSERT_TRUE(папка.isValid());
    const QString петля = папка.filePath(QStringLiteral("петля"));
    ASSERT_EQ(::symlink(QFile::encodeName(петля).constData(), QFile::encodeName(петля).constData()), 0);
    const QString файл_петля = папка.filePath(QStringLiteral("Ортивел.doc"));
    ASSERT_EQ(::symlink(QFile::encodeName(файл_петля).constData(), QFile::encodeName(файл_петля).constData()), 0);
    const QString круг = QStringLiteral("символические ссылки на этом пути замыкаются в круг");

    for (const QString& путь : {файл_петля, петля + QStringLiteral("/Ортивел.doc")}) {
        SCOPED_TRACE(путь.toStdString());
        const QString отказ = Создать_журнал_в_файле(путь)->Дописать("строка\r\n");
        EXPECT_TRUE(отказ.startsWith(QStringLiteral("Не удалось записать результаты в файл «%1»: ").arg(путь)))
            << отказ.toStdString();
        EXPECT_TRUE(отказ.endsWith(круг + u'.')) << отказ.toStdString();
    }
    const Итог_печати итог = Создать_печать_в_PDF(петля + QStringLiteral("/Документы"))->Напечатать({QStringLiteral("Ло1")});
    EXPECT_FALSE(итог.удалось);
    EXPECT_TRUE(итог.сообщение.contains(QStringLiteral("«%1/Документы/Ортивел результаты").arg(петля)))
        << итог.сообщение.toStdString();
    EXPECT_TRUE(итог.сообщение.endsWith(круг + u'.')) << итог.сообщение.toStdString();
}

// ---- Printer ----

namespace {

// Puts fixed clocks in place while a test prints, so the PDF's name is known.
class Часы_на_время {
public:
    explicit Часы_на_время(const QDateTime& момент) : прежние_(std::make_unique<Заданные_часы>(момент)) {
        std::swap(прежние_, Службы().часы);
    }
    ~Часы_на_время() { std::swap(прежние_, Службы().часы); }

private:
    std::unique_ptr<Источник_времени> прежние_;
};

// Pages of a PDF as Qt writes it: one "/Type /Page" object per page.
int Страниц(const QByteArray& pdf) {
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/"));
}

}  // namespace

class Печать_без_принтера : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed";
        ASSERT_TRUE(папка.isValid());
        путь_папки = папка.filePath(QStringLiteral("Документы"));
        среда = std::make_unique<Переменная_среды>("ORTIVEL_PDF_DIR", QFile::encodeName(путь_папки));
    }

    QStringList Файлы() const {
        return QDir(путь_папки).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }

    QTemporaryDir папка;
    QString путь_папки;
    std::unique_ptr<Переменная_среды> среда;
};

TEST_F(Печать_без_принтера, СохраняетPDFИГоворитКуда) {
    Часы_на_время часы(QDateTime(QDate(2026, 12, 21), QTime(19, 30, 5)));
    const QStringList строки = {QStringLiteral("Результаты работы на Ортивеле по информатике"),
                                QStringLiteral("21.12.2026 19:30:05Иванов, вопросов 3 , правильных ответов 2 "),
                                QStringLiteral("Правильные ответы:")};
    const Итог_печати итог = Создать_системный_принтер()->Напечатать(строки);
    EXPECT_TRUE(итог.удалось);

    const QString путь = путь_папки + QStringLiteral("/Ортивел результаты 2026-12-21 19-30-05.pdf");
    EXPECT_EQ(итог.сообщение,
              QStringLiteral("Принтер не найден. Результаты сохранены в файл «%1».").arg(QDir::toNativeSeparators(путь)));
    EXPECT_EQ(Файлы(), QStringList{QFileInfo(путь).fileName()});
    const QByteArray pdf = Прочитать(путь);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(Страниц(pdf), 1);

    // A second printout in the same second gets a name of its own.
    const Итог_печати второй = Создать_системный_принтер()->Напечатать(строки);
    EXPECT_TRUE(второй.удалось);
    EXPECT_EQ(Файлы().size(), 2);
    EXPECT_TRUE(второй.сообщение.contains(QStringLiteral("19-30-05 (2).pdf»"))) << второй.сообщение.toStdString();
    EXPECT_EQ(Прочитать(путь), pdf);
}

// A printer that is there but fails keeps nothing of the run: the page goes to a PDF file and the
// pupil is told what failed and where the results are; a printer that prints is left alone.
TEST_F(Печать_без_принтера, ОтказавшийПринтерОтдаётСтраницуВPDF) {
    struct Принтер : Печатающее_устройство {
        Итог_печати итог;
        int раз = 0;
        Итог_печати Напечатать(const QStringList&) override { ++раз; return итог; }
    };
    Часы_на_время часы(QDateTime(QDate(2026, 12, 21), QTime(19, 30, 5)));
    const QStringList строки = {QStringLiteral("Результаты работы на Ортивеле по информатике")};

    auto отказавший = std::make_unique<Принтер>();
    отказавший->итог = {false, QStringLiteral("Не удалось напечатать результаты на принтере «Кабинет 12»"), true};
    const Итог_печати итог = С_запасом_в_PDF(std::move(отказавший))->Напечатать(строки);
    EXPECT_TRUE(итог.удалось);
    const QString путь = путь_папки + QStringLiteral("/Ортивел результаты 2026-12-21 19-30-05.pdf");
    EXPECT_EQ(итог.сообщение, QStringLiteral("Не удалось напечатать результаты на принтере «Кабинет 12». "
                                             "Результаты сохранены в файл «%1».")
                                  .arg(QDir::toNativeSeparators(путь)));
    EXPECT_TRUE(Прочитать(путь).startsWith("%PDF"));

    auto исправный = std::make_unique<Принтер>();
    исправный->итог = {true, {}};
    Принтер* был = исправный.get();
    auto с_запасом = С_запасом_в_PDF(std::move(исправный));
    EXPECT_TRUE(с_запасом->Напечатать(строки).удалось);
    EXPECT_EQ(был->раз, 1);
    EXPECT_EQ(Файлы().size(), 1);  // no second file
}

TEST_F(Печать_без_принтера, ДлинныеСтрокиПереносятсяИПереходятНаНовыеСтраницы) {
    Часы_на_время часы(QDateTime(QDate(2026, 12, 21), QTime(19, 31, 0)));
    const QString слова = QStringLiteral("Ло1/2, Ки3, ").repeated(34);   // 408 characters with blanks
    const QString сплошная(400, QChar(u'Ж'));                            // no blank to break at
    ASSERT_GE(слова.size(), 400);

    const struct {
        const char* имя;
        QStringList строки;
    } случаи[] = {
        {"короткие", QStringList(40, QStringLiteral("Ло1"))},
        {"со словами", QStringList(40, слова)},
        {"сплошные", QStringList(40, сплошная)},
        {"одна длинная", QStringList{сплошная}},
        {"пустые", QStringList(3, QString())},
    };
    int страниц[std::size(случаи)] = {};
    for (size_t i = 0; i < std::size(случаи); ++i) {
        SCOPED_TRACE(случаи[i].имя);
        const QStringList до = Файлы();
        const Итог_печати итог = Создать_системный_принтер()->Напечатать(случаи[i].строки);
        ASSERT_TRUE(итог.удалось) << итог.сообщение.toStdString();
        QStringList после = Файлы();
        for (const QString& f : до) после.removeOne(f);
        ASSERT_EQ(после.size(), 1);
        const QByteArray pdf = Прочитать(QDir(путь_папки).filePath(после.front()));
        EXPECT_TRUE(pdf.startsWith("%PDF"));
        страниц[i] = Страниц(pdf);
        EXPECT_GE(страниц[i], 1);
    }
    // Lines that wrap take more room than lines that fit, so they need more pages.
    EXPECT_GT(страниц[1], страниц[0]);
    EXPECT_GT(страниц[2], страниц[0]);
    EXPECT_EQ(страниц[3], 1);
    EXPECT_EQ(страниц[4], 1);
}

TEST_F(Печать_без_принтера, ПапкуНельзяСоздать) {
    const QString файл = папка.filePath(QStringLiteral("не папка"));
    ASSERT_TRUE(Записать(файл, "x"));
    Переменная_среды под_файлом("ORTIVEL_PDF_DIR", QFile::encodeName(файл + QStringLiteral("/Документы")));
    const Итог_печати итог = Создать_системный_принтер()->Напечатать({QStringLiteral("строка")});
    EXPECT_FALSE(итог.удалось);
    EXPECT_TRUE(итог.сообщение.contains(QDir::toNativeSeparators(файл))) << итог.сообщение.toStdString();
}

// The PDF fallback on a disk that fills while the file is written: the part that went in is
// removed, and the pupil is told the file could not be saved and why.
TEST(Печать_в_PDF, НеполныйФайлУдаляется) {
    QTemporaryDir папка;
    ASSERT_TRUE(папка.isValid());
    const QString куда = папка.filePath(QStringLiteral("Документы"));
    const QStringList строки = {QStringLiteral("Результаты работы на Ортивеле по информатике"), QStringLiteral("Ло1")};
    auto файлы = [&] { return QDir(куда).entryList(QDir::Files); };

    for (long long байтов : {0LL, 100LL, 2000LL}) {
        SCOPED_TRACE(байтов);
        Диск_кончается диск{байтов};
        const Итог_печати итог = Создать_печать_в_PDF(куда, диск.Запись())->Напечатать(строки);
        EXPECT_FALSE(итог.удалось);
        EXPECT_TRUE(итог.сообщение.startsWith(QStringLiteral("Принтер не найден, а сохранить результаты в файл «%1")
                                                  .arg(QDir::toNativeSeparators(куда))))
            << итог.сообщение.toStdString();
        EXPECT_TRUE(итог.сообщение.endsWith(QStringLiteral("» не удалось: на диске нет свободного места.")))
            << итог.сообщение.toStdString();
        EXPECT_EQ(файлы(), QStringList());
    }

    // With room the file is whole: a PDF from its header to its end mark.
    const Итог_печати итог = Создать_печать_в_PDF(куда)->Напечатать(строки);
    EXPECT_TRUE(итог.удалось) << итог.сообщение.toStdString();
    ASSERT_EQ(файлы().size(), 1);
    const QByteArray pdf = Прочитать(QDir(куда).filePath(файлы().front()));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(Страниц(pdf), 1);
}

