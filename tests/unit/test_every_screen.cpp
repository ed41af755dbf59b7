// Every screen of the program builds and lays itself out, at a small and a large display, and
// every question screen is a consistent instance of its template.
#include "screen_probe.h"
#include "sections/algorithms/algorithms.h"
#include "sections/coding/coding.h"
#include "sections/infotech/infotech.h"
#include "sections/logic/logic.h"
#include "sections/sections.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSet>
#include <QWidget>

namespace {

using шаблоны::Экран_вопроса;

шаблоны::Вопрос_выбора Пустой_вопрос() { return {}; }

int Место(const формы::Экран& экран, const QString& имя) {
    const auto& все = экран.Элементы();
    for (size_t i = 0; i < все.size(); ++i)
        if (все[i]->Name() == имя) return int(i);
    return -1;
}

TEST(Экраны, Каждый_экран_строится_и_раскладывается) {
    for (const auto& [ширина, высота] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1920, 1080}}) {
        проба::Свежая_программа(ширина, высота);
        const QStringList имена = формы::Приложение::Текущее().Известные();
        for (const QString& имя : имена) {
            SCOPED_TRACE(qPrintable(QStringLiteral("%1 at %2x%3").arg(имя).arg(ширина).arg(высота)));
            проба::Свежая_программа(ширина, высота);
            try {
                формы::Screens(имя).Show();
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        }
    }
}

// A section is used up once every question its lists show is opened: its threshold is as many as
// they hold, each of them is a screen of the program, and each has its element of the opened-array.
TEST(Экраны, Раздел_кончается_на_вопросах_своих_списков) {
    проба::Свежая_программа();
    const struct {
        const шаблоны::Раздел& раздел;
        int порог;
    } разделы[] = {{логика::Логика(), 46},
                   {кодирование::Кодирование1(), 24},
                   {кодирование::Кодирование2(), 18},
                   {инфотех::Информационные_технологии(), 14},
                   {алгоритмы::Алгоритмизация(), 16}};
    for (const auto& [р, порог] : разделы) {
        SCOPED_TRACE(qPrintable(р.префикс));
        EXPECT_EQ(р.Порог(), порог);
        int вопросов = 0;
        for (const шаблоны::Номера_списка& с : р.списки) {
            EXPECT_TRUE(формы::Приложение::Текущее().Известен(с.имя));
            for (int n = с.первый; n <= с.последний; ++n, ++вопросов) {
                EXPECT_TRUE(формы::Приложение::Текущее().Известен(р.префикс + QString::number(n))) << n;
                EXPECT_EQ(р.Список(n), с.имя);
                EXPECT_NO_THROW(р.Был(n));
            }
        }
        EXPECT_EQ(вопросов, порог);
        EXPECT_THROW(р.Был(int(р.был.size())), std::out_of_range);
    }
    // More questions than a list shows are refused when they are registered.
    EXPECT_THROW(шаблоны::Зарегистрировать_вопросы(алгоритмы::Алгоритмизация(), "АП",
                                                    std::vector<шаблоны::Данные_вопроса>(17, Пустой_вопрос)),
                 std::logic_error);
}

TEST(Экраны, Шрифты_экранов_готовятся_заранее) {
    // Every font a control of a screen draws in is among those made ready while the program waits.
    QSet<QString> готовые;
    for (const формы::Шрифт& шрифт : разделы::Шрифты_экранов()) {
        const QFont f = формы::В_шрифт(шрифт);
        готовые.insert(QStringLiteral("%1/%2/%3").arg(f.family()).arg(f.pixelSize()).arg(f.bold()));
    }
    проба::Свежая_программа(1024, 768);
    for (const QString& имя : формы::Приложение::Текущее().Известные()) {
        проба::Свежая_программа(1024, 768);
        for (const auto& э : формы::Screens(имя).Элементы()) {
            const QFont f = формы::В_шрифт(э->Font());
            EXPECT_TRUE(готовые.contains(QStringLiteral("%1/%2/%3").arg(f.family()).arg(f.pixelSize()).arg(f.bold())))
                << qPrintable(имя) << "." << qPrintable(э->Name()) << ": " << qPrintable(э->Font().Name) << " "
                << э->Font().Size << (э->Font().Bold ? " bold" : "");
        }
    }
}

TEST(Экраны, Вопросы_согласованы_со_своим_шаблоном) {
    проба::Свежая_программа();
    for (const QString& имя : формы::Приложение::Текущее().Известные()) {
        auto* в = dynamic_cast<Экран_вопроса*>(&формы::Screens(имя));
        if (!в) continue;
        SCOPED_TRACE(qPrintable(имя));
        const шаблоны::Вопрос& д = в->Данные();
        EXPECT_EQ(имя, д.раздел->префикс + QString::number(д.номер));
        // Its list shows it under its label, captioned with its name (a caption may keep a stray
        // blank inside the name, "Ки 29.", or lack the point after it, "Ло41 Задача").
        формы::Экран& список = формы::Screens(д.список);
        ASSERT_NE(список.Найти(д.метка), nullptr) << qPrintable(д.список + "." + д.метка);
        const QString подпись = список(д.метка).Caption();
        EXPECT_TRUE(QString(подпись).remove(u' ').startsWith(имя + u'.') || подпись.startsWith(имя + u' '))
            << qPrintable(подпись);

        // Hidden at the start: the explanations, the prompt and the leaving buttons.
        for (const QString& э : {д.объяснение1, д.объяснение2, д.подсказка, QString("Вопросы"), QString("Далее"),
                                 QString("Результат")}) {
            ASSERT_NE(в->Найти(э), nullptr) << qPrintable(э);
            EXPECT_FALSE((*в)(э).Visible()) << qPrintable(э) << " is shown at start";
        }
        // The second explanation lies in front of the first.
        EXPECT_LT(Место(*в, д.объяснение2), Место(*в, д.объяснение1));

        if (д.вид == шаблоны::Вид_вопроса::Выбор) {
            QSet<QString> подписи;
            for (int k = 1; k <= 4; ++k) подписи.insert((*в)("Отв" + QString::number(k)).Caption());
            EXPECT_EQ(подписи.size(), 4) << "two answers carry the same caption";
            // The focus passes along the answer row as wrong answers grey themselves: no button of the
            // row may show where it is, or it would point at the right answer.
            for (const QString& э : QStringList{"Отв1", "Отв2", "Отв3", "Отв4", "Не_знаю"})
                if (в->Найти(э)) { EXPECT_FALSE((*в)(э).Рамка_фокуса()) << qPrintable(э) << " draws a focus cue"; }
        }
        // Only the controls of its tab order take the focus, each at its own place in it.
        QSet<int> табы;
        for (const auto& э : в->Элементы())
            if (э->TabIndex() >= 0) {
                EXPECT_FALSE(табы.contains(э->TabIndex())) << qPrintable(э->Name());
                табы.insert(э->TabIndex());
            } else if (э->вид() == формы::Вид::Кнопка) ADD_FAILURE() << qPrintable(э->Name()) << " is outside the tab order";
    }
}

}  // namespace

namespace {

// A key as the keyboard delivers it to the control holding the focus (or to the screen).
void Клавиша(формы::Экран& экран, int клавиша, const QString& текст) {
    QKeyEvent e(QEvent::KeyPress, клавиша, Qt::NoModifier, текст);
    QCoreApplication::sendEvent(экран.Виджет_для_клавиш(), &e);
}

TEST(Экраны, Клавиши_не_отвечают_за_ученика_а_после_ответа_ведут_к_Далее) {
    проба::Свежая_программа();
    for (const QString& имя : формы::Приложение::Текущее().Известные()) {
        проба::Свежая_программа();
        auto* в = dynamic_cast<Экран_вопроса*>(&формы::Screens(имя));
        if (!в) continue;
        SCOPED_TRACE(qPrintable(имя));
        в->Show();
        const шаблоны::Вопрос& д = в->Данные();
        if (д.вид == шаблоны::Вид_вопроса::Выбор) {
            // Enter and Space on any button of the answer row, the focus unseen on it, press nothing.
            for (const QString& э : QStringList{"Отв1", "Отв2", "Отв3", "Отв4", "Не_знаю"}) {
                формы::Элемент* кнопка = в->Найти(э);
                if (!кнопка || !кнопка->Может_принять_фокус()) continue;
                кнопка->SetFocus();
                Клавиша(*в, Qt::Key_Space, " ");
                Клавиша(*в, Qt::Key_Return, "\r");
                EXPECT_TRUE(кнопка->Enabled()) << qPrintable(э) << " was pressed by a key";
                EXPECT_EQ(в->Неверных(), 0) << qPrintable(э);
                EXPECT_FALSE(в->Отвечен()) << qPrintable(э);
            }
            (*в)("Отв" + QString::number(static_cast<const шаблоны::Вопрос_выбора&>(д).верный)).Нажать();
        } else {
            (*в)("Ответ").SetText(static_cast<const шаблоны::Вопрос_ввода&>(д).принятые.value(0));
            (*в)("ОК").Нажать();
        }
        ASSERT_TRUE(в->Отвечен());
        // Enter presses "Далее": it holds the focus, or the screen does and "Далее" is its default.
        формы::Элемент* далее = в->Найти("Далее");
        EXPECT_TRUE(в->Фокус() == далее || (в->Фокус() == nullptr && в->Default == далее))
            << "Enter goes to " << qPrintable(в->Фокус() ? в->Фокус()->Name() : "the screen");
    }
}

}  // namespace

namespace {

// Two explanation cards of nearly one size: once the second is shown over the first, no pixel of
// the first shows beside it, at either display size.
TEST(Экраны, Второе_объяснение_укрывает_почти_равное_первое) {
    for (const auto& [ширина, высота] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
        проба::Свежая_программа(ширина, высота);
        for (const QString& имя : формы::Приложение::Текущее().Известные()) {
            проба::Свежая_программа(ширина, высота);
            auto* в = dynamic_cast<Экран_вопроса*>(&формы::Screens(имя));
            if (!в) continue;
            в->Show();
            const формы::Элемент* первое = в->Найти(в->Данные().объяснение1);
            const формы::Элемент* второе = в->Найти(в->Данные().объяснение2);
            if (!первое || !второе) continue;
            const QRect р1 = первое->Прямоугольник(), р2 = второе->Прямоугольник();
            if (р2.adjusted(-2, -2, 2, 2).contains(р1)) {
                EXPECT_TRUE(р2.contains(р1)) << qPrintable(имя) << " at " << ширина << "x" << высота;
            }
        }
    }
}

}  // namespace
