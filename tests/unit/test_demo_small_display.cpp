// On the smallest display the program supports, and on 800×600, every demo task shows what the
// pupil sees on the display and clear of one another: a frame inside it where it fits and at its
// left edge where it does not, a row of buttons together and off the layout indicator's corner,
// the options and answers inside frames whole on the display and uncovered, before an answer and
// after the right one; at 800×600 also with the explanations that wrong answers uncover. At
// 1024×768 the tasks' own placing holds the same.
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
QRectF Место(const формы::Элемент& э) {
    QRectF м(э.Left(), э.Top(), э.Width(), э.Height());
    for (const формы::Элемент* р = э.Parent(); р; р = р->Parent()) м.translate(р->Left(), р->Top());
    return м;
}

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

struct Состояние {
    const char* имя;
    std::function<void(шаблоны::Экран_задания&)> шаги;
    bool с_пояснениями;
};
const Состояние кСостояния[] = {
    {"start", [](шаблоны::Экран_задания&) {}, false},
    {"right", [](шаблоны::Экран_задания& з) { з.Ответить(true); }, false},
    {"wrong-once", [](шаблоны::Экран_задания& з) { з.Ответить(false); }, true},
    {"wrong-twice", [](шаблоны::Экран_задания& з) { з.Ответить(false); з.Ответить(false); }, true},
    {"right-after-two", [](шаблоны::Экран_задания& з) { з.Ответить(false); з.Ответить(false); з.Ответить(true); }, true},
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
            const int вариантов = std::max(1, dynamic_cast<шаблоны::Экран_задания&>(формы::Screens(экран)).Данные_задания().вариантов);
            for (const Состояние& с : кСостояния) {
                // At 640×480 the explanations of a wrong answer may need more than the display's height.
                if (с.с_пояснениями && ширина == 640) continue;
                for (int в = 1; в <= вариантов; ++в) {
                    SCOPED_TRACE(qPrintable(QString("%1 variant %2 %3 at %4x%5").arg(экран).arg(в).arg(с.имя).arg(ширина).arg(высота)));
                    auto& з = проба::Задание(экран, в, в % 4 + 1, ширина, высота);
                    с.шаги(з);
                    const QRectF угол = формы::Экран::Угол_индикатора();
                    const auto видимые = Видимые(з);
                    for (size_t i = 0; i < видимые.size(); ++i) {
                        const формы::Элемент& э = *видимые[i];
                        const QRectF м = Место(э);
                        // Wider than the display, at its left edge; else inside it.
                        if (м.width() > дисплей.width()) {
                            EXPECT_EQ(м.left(), 0) << qPrintable(э.Name());
                        } else {
                            EXPECT_TRUE(дисплей.contains(м)) << qPrintable(э.Name());
                        }
                        EXPECT_GE(м.top(), 0) << qPrintable(э.Name());
                        EXPECT_LE(м.bottom(), дисплей.bottom()) << qPrintable(э.Name());
                        EXPECT_FALSE(м.intersects(угол)) << qPrintable(э.Name()) << " under the layout indicator";
                        for (size_t j = i + 1; j < видимые.size(); ++j)
                            EXPECT_FALSE(м.intersects(Место(*видимые[j]))) << qPrintable(э.Name() + " over " + видимые[j]->Name());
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
