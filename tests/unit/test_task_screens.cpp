// Every demo task on its template, variant by variant: a wrong answer, the right one, "Повтор" books
// the wrong entry and draws anew, a right answer at once, "Вопросы" books the right entry — the
// shapes of the demo's entries and the counts, the same for every task.
#include "tests/unit/demo_probe.h"

#include <QCoreApplication>
#include <QImage>
#include <set>

namespace {

// The demo tasks of the program: the screens whose state is a task's.
QStringList Задания() {
    проба::Свежая_программа();
    QStringList имена;
    for (const QString& имя : формы::Приложение::Текущее().Известные())
        if (шаблоны::Ход_экрана(формы::Screens(имя))) имена << имя;
    return имена;
}

TEST(Демо_каждое_задание, Неверно_верно_повтор_верно_сразу_вопросы) {
    const QStringList задания = Задания();
    ASSERT_FALSE(задания.isEmpty());
    for (const QString& экран : задания) {
        проба::Свежая_программа();
        // A copy: every showing below starts a fresh program.
        const шаблоны::Задание данные = dynamic_cast<шаблоны::Экран_задания&>(формы::Screens(экран)).Данные_задания();
        const QString имя = данные.имя;
        // A choice task counts its question at the right answer, the others at every showing.
        const bool выбор = формы::Screens(экран).Найти("Ответ") == nullptr;
        for (int в = 1; в <= std::max(1, данные.Вариантов()); ++в) {
            SCOPED_TRACE(qPrintable(экран + " variant " + QString::number(в)));
            auto& з = проба::Задание(экран, в, данные.место ? (в % 4) + 1 : 0);
            EXPECT_EQ(Модуль1::Кол_вопросов, выбор ? 0 : 1);
            з.Ответить(false);
            EXPECT_EQ(з.Ход().Неверных(), 1);
            EXPECT_FALSE(з("Повтор").Visible());
            з.Ответить(true);
            ASSERT_TRUE(з("Повтор").Visible());
            EXPECT_EQ(Модуль1::Кол_верных, 0);
            EXPECT_EQ(Модуль1::Кол_вопросов, 1);
            з("Повтор").Нажать();
            EXPECT_EQ(формы::Приложение::Текущее().Передний(), &з);
            EXPECT_EQ(Модуль1::Список_неверных, данные.перед_неверной + имя + "/1 ");
            EXPECT_EQ(з.Ход().Неверных(), 0);
            EXPECT_FALSE(з("Повтор").Visible());
            if (данные.Вариантов() > 1) {
                EXPECT_NE(з.Ход().Вариант(), в);
            }
            з.Ответить(true);
            EXPECT_EQ(Модуль1::Кол_верных, 1);
            EXPECT_EQ(Модуль1::Кол_вопросов, 2);
            EXPECT_EQ(з.Ход().Верных_сразу(), 1);
            з("Вопросы").Нажать();
            EXPECT_EQ(формы::Приложение::Текущее().Передний(), &формы::Screens(шаблоны::кДем09));
            EXPECT_EQ(Модуль1::Список_верных, " " + имя);
            EXPECT_EQ(з.Ход().Верных_сразу(), 0);
        }
    }
}

TEST(Демо_каждое_задание, Два_верных_сразу_и_результат) {
    // Two showings answered at once joined by "Повтор", then "Результат": " 2ДN", the result screen
    // filled before it shows.
    for (const QString& экран : Задания()) {
        SCOPED_TRACE(qPrintable(экран));
        проба::Свежая_программа();
        auto& з = dynamic_cast<шаблоны::Экран_задания&>(формы::Screens(экран));
        формы::Screens(шаблоны::кДем09).Show();
        з.Show();
        з.Ответить(true);
        з("Повтор").Нажать();
        з.Ответить(true);
        з("Результат").Нажать();
        const QString имя = з.Данные_задания().имя;
        EXPECT_EQ(Модуль1::Список_верных, " 2" + имя);
        EXPECT_EQ(формы::Screens("Рез")("Label9").Caption(), " 2" + имя);
        EXPECT_EQ(формы::Приложение::Текущее().Передний(), &формы::Screens("Рез"));
    }
}

// A task's draw takes its bag from its variant table, whole rows only (one row a variant, or four a
// variant by place): over one showing more than the table has variants every variant comes and none
// beyond the table. A task that draws numbers of its own says so and has no table.
TEST(Демо_каждое_задание, Мешок_как_таблица_вариантов) {
    for (const QString& экран : Задания()) {
        SCOPED_TRACE(qPrintable(экран));
        проба::Свежая_программа();
        auto& з = dynamic_cast<шаблоны::Экран_задания&>(формы::Screens(экран));
        const шаблоны::Варианты& таблица = з.Данные_задания().варианты;
        if (з.Данные_задания().свои_числа) {
            EXPECT_TRUE(таблица.строки.empty());
            continue;
        }
        ASSERT_FALSE(таблица.строки.empty());
        for (const QStringList& строка : таблица.строки) EXPECT_EQ(строка.size(), таблица.столбцы.size());
        const int мест = таблица.по_местам ? 4 : 1;
        EXPECT_EQ(таблица.строки.size() % мест, 0u);
        const int вариантов = int(таблица.строки.size()) / мест;
        формы::Screens(шаблоны::кДем09).Show();
        з.Show();
        std::set<int> выпавшие, все;
        for (int в = 1; в <= вариантов; ++в) все.insert(в);
        for (int показ = 0; показ <= вариантов; ++показ) {
            выпавшие.insert(з.Ход().Вариант());
            з.Ответить(true);
            з("Повтор").Нажать();
        }
        EXPECT_EQ(выпавшие, все);
    }
}

// The gallery's image of a variant is what a pupil sees when the draw gives that variant (and,
// where the task draws the right option's place, that place): the same window, pixel for pixel.
TEST(Демо_каждое_задание, Вариант_галереи_как_у_ученика) {
    const auto окно = [] {
        QCoreApplication::processEvents();
        return формы::Приложение::Текущее().Окно()->grab().toImage();
    };
    for (const QString& экран : Задания()) {
        const QStringList имена = [&] {
            QStringList и;
            for (const auto& с : формы::Screens(экран).Состояния_для_галереи()) и << с.имя;
            return и;
        }();
        проба::Свежая_программа();
        const auto& з = dynamic_cast<шаблоны::Экран_задания&>(формы::Screens(экран)).Данные_задания();
        const bool место = з.место;
        const int вариантов = з.Вариантов(), мест = место ? 4 : 1;
        for (int в = 1; в <= вариантов; ++в)
            for (int м = 1; м <= мест; ++м) {
                const QString имя = место ? QString("variant-%1-place-%2").arg(в).arg(м) : QString("variant-%1").arg(в);
                SCOPED_TRACE(qPrintable(экран + " " + имя));
                const qsizetype i = имена.indexOf(имя);
                if (i < 0) {
                    ADD_FAILURE() << "no such image";
                    continue;
                }
                const QImage у_ученика = (проба::Задание(экран, в, м), окно());
                // Another variant and place drawn first, then the gallery's steps.
                auto& г = проба::Задание(экран, в % вариантов + 1, м % 4 + 1);
                г.Состояния_для_галереи()[size_t(i)].привести();
                EXPECT_EQ(г.Ход().Вариант(), в);
                if (место) {
                    EXPECT_EQ(г.Ход().Место(), м);
                }
                EXPECT_TRUE(окно() == у_ученика);
            }
    }
}

}  // namespace
