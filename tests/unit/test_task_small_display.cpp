// On the smallest display the program supports, and on 800×600, every demo task shows what the
// pupil sees on the display and clear of one another: a frame inside it where it fits and at its
// left edge where it does not, a row of buttons together and off the layout indicator's corner,
// the options and answers inside frames whole on the display and uncovered, before an answer, after
// wrong ones with their explanations and after the right one. At 1024×768 the tasks' own placing
// holds the same.
#include "tests/unit/caption_ink.h"
#include "tests/unit/demo_probe.h"

#include <QRectF>
#include <QRegularExpression>
#include <functional>

namespace {

// What shows of a task on its screen itself: the controls outside frames, but lines and labels
// that draw nothing (no text, no background, no border).
std::vector<const формы::Элемент*> Видимые(const формы::Экран& экран) {
    std::vector<const формы::Элемент*> видимые;
    for (const auto& э : экран.Элементы()) {
        if (э->Parent() || !э->Действительно_видим() || э->вид() == формы::Вид::Линия) continue;
        if (э->вид() == формы::Вид::Надпись && э->Caption().trimmed().isEmpty() && !э->Opaque() && !э->BorderStyle()) continue;
        if (э->Width() > 0 && э->Height() > 0) видимые.push_back(э.get());
    }
    return видимые;
}

// Where a control stands on the display: its frames' places added to its own.
QRectF Место(const формы::Элемент& э) { return э.На_экране(); }

const формы::Элемент& Верхний(const формы::Элемент& э) { return э.Parent() ? Верхний(*э.Parent()) : э; }

// What the pupil must read or press inside a frame: the options and answers (Отв1, Отв12, …, as
// labels or frames), Не_знаю, the box and ОК. The statement's text in a frame may run past the
// display's edge; these may not.
std::vector<const формы::Элемент*> Ответы_в_рамках(const формы::Экран& экран) {
    static const QRegularExpression имя(QStringLiteral("^(О[тТ]в\\d+|Не_знаю|Ответ|ОК)$"));
    std::vector<const формы::Элемент*> ответы;
    for (const auto& э : экран.Элементы())
        if (э->Parent() && э->Действительно_видим() && имя.match(э->Name()).hasMatch()) ответы.push_back(э.get());
    return ответы;
}

// The explanations that cannot fit above the leaving buttons at 640×480 (480 pixels, 7200 twips)
// with all room closed up: there they run past the display's bottom or under the leaving buttons
// or the indicator, and nothing else may.
// - Д17's Пояснение2 (after two wrong answers): the statement's lines to 833 twips, the frames of
//   the bar chart and the pies 4215 to their numbers, the message 255 and the explanations' lines
//   863 and 855 need 7021 twips with no room between them at all; Пояснение2, wider than the
//   display, must end above the indicator (6870) and, after the right answer, above the leaving
//   buttons (at most 6735).
// - Д19's Пояснение (after a wrong answer): the statement to its last line 4755, the box 375, the
//   message 255 and the explanation's text and table 1883 need 7268 twips, more than the display.
struct Не_вмещается {
    const char* экран;
    const char* пояснение;
};
constexpr Не_вмещается кНе_вмещаются[] = {{"Д17", "Пояснение2"}, {"Д19", "Пояснение"}};

bool Не_вмещается_на(const QString& экран, const формы::Элемент& э, int ширина) {
    if (ширина != 640) return false;
    for (const auto& [имя, пояснение] : кНе_вмещаются)
        if (экран == имя && э.Name() == пояснение) return true;
    return false;
}

bool Уход(const формы::Элемент& э) { return QStringList{"Вопросы", "Повтор", "Результат"}.contains(э.Name()); }

struct Состояние {
    const char* имя;
    std::function<void(шаблоны::Экран_задания&)> шаги;
};
const Состояние кСостояния[] = {
    {"start", [](шаблоны::Экран_задания&) {}},
    {"right", [](шаблоны::Экран_задания& з) { з.Ответить(true); }},
    {"wrong-once", [](шаблоны::Экран_задания& з) { з.Ответить(false); }},
    {"wrong-twice", [](шаблоны::Экран_задания& з) { з.Ответить(false); з.Ответить(false); }},
    {"right-after-two", [](шаблоны::Экран_задания& з) { з.Ответить(false); з.Ответить(false); з.Ответить(true); }},
};

TEST(Демо_малый_дисплей, Видимое_на_дисплее_и_не_внахлёст) {
    проба::Свежая_программа();
    QStringList задания;
    for (const QString& имя : формы::Приложение::Текущее().Известные())
        if (шаблоны::Ход_экрана(формы::Screens(имя))) задания << имя;
    for (const auto& [ширина, высота] : {std::pair{640, 480}, std::pair{800, 600}, std::pair{1024, 768}}) {
        const QRectF дисплей(0, 0, ширина * 15.0, высота * 15.0);
        for (const QString& экран : задания) {
            проба::Свежая_программа(ширина, высота);
            const int вариантов = std::max(1, dynamic_cast<шаблоны::Экран_задания&>(формы::Screens(экран)).Данные_задания().Вариантов());
            for (const Состояние& с : кСостояния) {
                for (int в = 1; в <= вариантов; ++в) {
                    SCOPED_TRACE(qPrintable(QString("%1 variant %2 %3 at %4x%5").arg(экран).arg(в).arg(с.имя).arg(ширина).arg(высота)));
                    auto& з = проба::Задание(экран, в, в % 4 + 1, ширина, высота);
                    с.шаги(з);
                    const QRectF угол = формы::Экран::Угол_индикатора();
                    const auto видимые = Видимые(з);
                    for (size_t i = 0; i < видимые.size(); ++i) {
                        const формы::Элемент& э = *видимые[i];
                        const QRectF м = Место(э);
                        const bool не_вмещается = Не_вмещается_на(экран, э, ширина);
                        // Wider than the display, at its left edge; else inside it.
                        if (м.width() > дисплей.width()) {
                            EXPECT_EQ(м.left(), 0) << qPrintable(э.Name());
                        } else if (!не_вмещается) {
                            EXPECT_TRUE(дисплей.contains(м)) << qPrintable(э.Name());
                        }
                        EXPECT_GE(м.top(), 0) << qPrintable(э.Name());
                        if (!не_вмещается) {
                            EXPECT_LE(м.bottom(), дисплей.bottom()) << qPrintable(э.Name());
                            EXPECT_FALSE(м.intersects(угол)) << qPrintable(э.Name()) << " under the layout indicator";
                        }
                        for (size_t j = i + 1; j < видимые.size(); ++j) {
                            const формы::Элемент& д = *видимые[j];
                            if ((не_вмещается && Уход(д)) || (Уход(э) && Не_вмещается_на(экран, д, ширина))) continue;
                            EXPECT_FALSE(м.intersects(Место(д))) << qPrintable(э.Name() + " over " + д.Name());
                        }
                    }
                    const auto ответы = Ответы_в_рамках(з);
                    for (const формы::Элемент* о : ответы) {
                        const QRectF м = Место(*о);
                        EXPECT_TRUE(дисплей.contains(м)) << qPrintable(о->Name()) << " in a frame, not whole on the display";
                        EXPECT_FALSE(м.intersects(угол)) << qPrintable(о->Name()) << " under the layout indicator";
                        for (const формы::Элемент* э : видимые)
                            if (э != &Верхний(*о)) {
                                EXPECT_FALSE(м.intersects(Место(*э))) << qPrintable(о->Name() + " in a frame under " + э->Name());
                            }
                    }
                }
            }
        }
    }
}

// What closing up moved for the explanations of one showing stands again where the task places it
// at the next: after two wrong answers and the right one at 640×480, Повтор and the same variant
// shown, every control stands as after a showing answered right at once (but the message, whose
// width follows the text it last showed).
TEST(Демо_малый_дисплей, Сомкнутое_возвращается_к_следующему_показу) {
    проба::Свежая_программа();
    QStringList задания;
    for (const QString& имя : формы::Приложение::Текущее().Известные())
        if (шаблоны::Ход_экрана(формы::Screens(имя))) задания << имя;
    auto места = [](const QString& экран, bool с_неверными) {
        auto& з = проба::Задание(экран, 1, 2, 640, 480);
        if (с_неверными) {
            з.Ответить(false);
            з.Ответить(false);
        }
        з.Ответить(true);
        з("Повтор").Нажать();
        з.Показать_вариант(1, 2);
        std::vector<std::pair<QString, QRectF>> м;
        for (const auto& э : з.Элементы()) м.push_back({э->Name(), {э->Left(), э->Top(), э->Width(), э->Height()}});
        return м;
    };
    for (const QString& экран : задания) {
        const auto сразу = места(экран, false), после = места(экран, true);
        ASSERT_EQ(сразу.size(), после.size());
        const QString сообщение = dynamic_cast<шаблоны::Экран_задания&>(формы::Screens(экран)).Данные_задания().сообщение;
        for (size_t i = 0; i < сразу.size(); ++i)
            if (сразу[i].first != сообщение) {
                EXPECT_EQ(после[i].second, сразу[i].second) << qPrintable(экран + " " + сразу[i].first);
            }
    }
}

// Дем09 on the smallest displays: its column of buttons made lower to fit, and Де_7 lower than
// the others by design, each caption whole inside its button.
TEST(Демо_малый_дисплей, Подписи_списка_целиком_в_кнопках) {
    for (const auto& [ширина, высота] : {std::pair{640, 480}, std::pair{800, 600}, std::pair{1024, 768}}) {
        проба::Свежая_программа(ширина, высота);
        формы::Экран& список = формы::Screens(шаблоны::кДем09);
        список.Show();
        for (int н = 1; н <= 27; ++н)
            EXPECT_TRUE(проба::Подпись_внутри_краёв(список(шаблоны::Кнопка_задания(н))))
                << qPrintable(шаблоны::Кнопка_задания(н)) << " at " << ширина << "x" << высота;
    }
}

}  // namespace
