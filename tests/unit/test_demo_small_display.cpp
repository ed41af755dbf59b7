// On the smallest display the program supports, and on 800×600, every demo task keeps what the pupil
// must reach where a click gets it: the answer controls and, after the right answer, the leaving buttons.
#include "tests/unit/caption_ink.h"
#include "tests/unit/demo_probe.h"

namespace {

// Whether the control's middle lies on the display, where the pupil can click it (its screen starts
// at the top left corner).
bool На_дисплее(const формы::Элемент& э) {
    double left = э.Left(), top = э.Top();
    for (const формы::Элемент* р = э.Parent(); р; р = р->Parent()) {
        left += р->Left();
        top += р->Top();
    }
    const double x = left + э.Width() / 2, y = top + э.Height() / 2;
    return x >= 0 && y >= 0 && x <= формы::Экран::W() && y <= формы::Экран::H();
}

TEST(Демо_малый_дисплей, Ответ_и_кнопки_ухода_на_дисплее) {
    проба::Свежая_программа();
    QStringList задания;
    for (const QString& имя : формы::Приложение::Текущее().Известные())
        if (шаблоны::Ход_экрана(формы::Screens(имя))) задания << имя;
    for (const auto& [ширина, высота] : {std::pair{640, 480}, std::pair{800, 600}, std::pair{1024, 768}}) {
        for (const QString& экран : задания) {
            SCOPED_TRACE(qPrintable(QString("%1 at %2x%3").arg(экран).arg(ширина).arg(высота)));
            auto& з = проба::Задание(экран, 1, 1, ширина, высота);
            for (const char* имя : {"Ответ", "ОК", "Отв1", "Отв2", "Отв3", "Отв4", "Не_знаю"})
                if (const формы::Элемент* э = з.Найти(QString::fromUtf8(имя)); э && э->Действительно_видим() && э->вид() != формы::Вид::Рамка) {
                    EXPECT_TRUE(На_дисплее(*э)) << имя;
                }
            з.Ответить(true);
            for (const char* имя : {"Вопросы", "Повтор", "Результат"}) EXPECT_TRUE(На_дисплее(з(QString::fromUtf8(имя)))) << имя;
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
