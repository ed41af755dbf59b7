// The random pupil: it finds a fault planted in a tiny screen and shrinks its action list to the
// few actions that show it; on a sound screen it finds nothing.
#include <gtest/gtest.h>

#include "platform/forms.h"
#include "platform/services.h"
#include "shell/state.h"
#include "tools/pupil/pupil.h"

using namespace формы;

namespace {

// "Тит" with a counter that goes up, a button that lowers it once it reached 2 (the planted
// fault), a button that ends the program on its own, and a button that books Ло5 every time.
std::unique_ptr<Экран> Титул_с_ошибками(bool понижать, bool завершать, bool бронировать) {
    auto э = std::make_unique<Экран>("Тит");
    э->SetWidth(Экран::W());
    э->SetHeight(Экран::H());
    э->Добавить({
        Кнопка("Plus", "+").Место(0, 0).Таб(0),
        Кнопка("Minus", "-").Место(1500, 0).Таб(1),
        Кнопка("End", "e").Место(3000, 0).Таб(2).Скрыт(!завершать),
        Кнопка("Book", "b").Место(4500, 0).Таб(3).Скрыт(!бронировать),
        Поле("Box").Место(0, 1000).Размер(3000, 400).Таб(4),
    });
    Экран* с = э.get();
    (*с)("Plus").Click = [] { Модуль1::Прибавить(Модуль1::Кол_вопросов); };
    (*с)("Minus").Click = [понижать] {
        if (понижать && Модуль1::Кол_вопросов >= 2) --Модуль1::Кол_вопросов;
    };
    (*с)("End").Click = [] { Приложение::Текущее().Завершить(); };
    (*с)("Book").Click = [] { Модуль1::Список_верных += QStringLiteral(" Ло5"); };
    return э;
}

struct Случай_ученика {
    const char* имя;
    bool понижать, завершать, бронировать;
    const char* вид;           // what the failure names; empty: no failure
    QStringList кратчайший;    // the actions after `display` and `start`
};

void PrintTo(const Случай_ученика& с, std::ostream* os) { *os << с.имя; }

class Ученик : public ::testing::TestWithParam<Случай_ученика> {
protected:
    void TearDown() override {
        Приложение::Текущее().Сбросить();
        Модуль1::Сбросить();
    }
};

TEST_P(Ученик, НаходитОшибкуИСжимаетДействия) {
    const auto& с = GetParam();
    ученик::Настройки н;
    н.зерно = 5;
    н.действий = 1500;
    н.зарегистрировать = [с] {
        Приложение::Текущее().Зарегистрировать("Тит", [с] { return Титул_с_ошибками(с.понижать, с.завершать, с.бронировать); });
    };
    const ученик::Итог итог = ученик::Пройти(н);
    if (!*с.вид) {
        EXPECT_FALSE(итог.провал) << итог.сообщение.toStdString();
        EXPECT_EQ(итог.действий, 1500);
        EXPECT_EQ(итог.экраны, QStringList{"Тит"});
        EXPECT_TRUE(итог.не_встречены.isEmpty());
        return;
    }
    ASSERT_TRUE(итог.провал) << итог.сообщение.toStdString();
    const QStringList строки = итог.сообщение.split(u'\n');
    ASSERT_GE(строки.size(), 4) << итог.сообщение.toStdString();
    EXPECT_TRUE(строки[0].startsWith(QStringLiteral("random pupil, seed 5: %1").arg(QString::fromUtf8(с.вид))))
        << итог.сообщение.toStdString();
    EXPECT_TRUE(строки[1].startsWith(QStringLiteral("the shortest list that shows it, %1 action").arg(с.кратчайший.size())))
        << итог.сообщение.toStdString();
    EXPECT_TRUE(строки[2].startsWith(QStringLiteral("display ")));
    EXPECT_EQ(строки[3], QStringLiteral("start"));
    EXPECT_EQ(строки.mid(4), с.кратчайший) << итог.сообщение.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Посаженные, Ученик,
    ::testing::Values(
        Случай_ученика{"Sound", false, false, false, "", {}},
        Случай_ученика{"CountGoesDown", true, false, false, "Кол_вопросов went down",
                       {"click Тит.Plus", "click Тит.Plus", "click Тит.Minus"}},
        Случай_ученика{"EndsWithoutExit", false, true, false, "the program ended without \"Выход\"", {"click Тит.End"}},
        Случай_ученика{"BookedTwice", false, false, true, "Ло5 booked twice", {"click Тит.Book", "click Тит.Book"}}),
    [](const ::testing::TestParamInfo<Случай_ученика>& i) { return std::string(i.param.имя); });

}  // namespace
