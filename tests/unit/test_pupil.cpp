// The random pupil: it finds a fault planted in a tiny screen and shrinks its action list to the
// few actions that show it; on a sound screen it finds nothing.
#include <gtest/gtest.h>

#include "platform/forms.h"
#include "platform/services.h"
#include "shell/state.h"
#include "tools/pupil/pupil.h"

#include <memory>
#include <set>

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

// A small program shaped like the real one: a title that opens nothing until a name is typed,
// four lists, and behind each list eight questions, each opened once a run, left only by a
// "Вопросы" that shows after the right one of four answers. Choosing with the unseen in mind, the
// pupil shows all its 37 screens in some 200–300 actions; clicking at random takes 600–1000.
std::unique_ptr<Экран> Малый_экран(const QString& имя, std::vector<Описание> элементы) {
    auto э = std::make_unique<Экран>(имя);
    э->SetWidth(Экран::W());
    э->SetHeight(Экран::H());
    э->Добавить(std::move(элементы));
    return э;
}

void Зарегистрировать_малую_программу() {
    constexpr int списков = 4, вопросов = 8;
    auto открыты = std::make_shared<std::set<QString>>();   // the questions opened in this run
    Приложение::Текущее().Зарегистрировать("Тит", [] {
        std::vector<Описание> элементы = {Поле("Имя").Место(0, 0).Размер(3000, 400).Таб(0)};
        for (int к = 1; к <= списков; ++к)
            элементы.push_back(Кнопка(QStringLiteral("Раздел%1").arg(к), QString::number(к)).Место(1500.0 * к, 1500).Таб(к));
        auto э = Малый_экран("Тит", std::move(элементы));
        Экран* т = э.get();
        for (int к = 1; к <= списков; ++к)
            (*т)(QStringLiteral("Раздел%1").arg(к)).Click = [т, к] {
                if (!(*т)("Имя").Text().trimmed().isEmpty()) Screens(QStringLiteral("С%1").arg(к)).Show();
            };
        return э;
    });
    for (int к = 1; к <= списков; ++к) {
        Приложение::Текущее().Зарегистрировать(QStringLiteral("С%1").arg(к), [к, открыты] {
            std::vector<Описание> элементы = {Кнопка("Меню", "Меню").Место(0, 0)};
            for (int в = 1; в <= вопросов; ++в)
                элементы.push_back(Кнопка(QStringLiteral("Label%1").arg(в), QStringLiteral("Вопрос %1.%2").arg(к).arg(в))
                                       .Место(0, 600.0 * в));
            auto э = Малый_экран(QStringLiteral("С%1").arg(к), std::move(элементы));
            Экран* с = э.get();
            (*с)("Меню").Click = [] { Screens("Тит").Show(); };
            for (int в = 1; в <= вопросов; ++в)
                (*с)(QStringLiteral("Label%1").arg(в)).Click = [к, в, открыты] {
                    const QString вопрос = QStringLiteral("В%1_%2").arg(к).arg(в);
                    if (открыты->insert(вопрос).second) Screens(вопрос).Show();
                };
            return э;
        });
        for (int в = 1; в <= вопросов; ++в)
            Приложение::Текущее().Зарегистрировать(QStringLiteral("В%1_%2").arg(к).arg(в), [к, в] {
                std::vector<Описание> элементы = {Кнопка("Вопросы", "Вопросы").Место(0, 4000).Скрыт()};
                for (int о = 1; о <= 4; ++о)
                    элементы.push_back(Кнопка(QStringLiteral("Отв%1").arg(о), QString::number(о)).Место(1500.0 * о, 1500));
                auto э = Малый_экран(QStringLiteral("В%1_%2").arg(к).arg(в), std::move(элементы));
                Экран* вопрос = э.get();
                (*вопрос)(QStringLiteral("Отв%1").arg(в % 4 + 1)).Click = [вопрос] { (*вопрос)("Вопросы").SetVisible(true); };
                (*вопрос)("Вопросы").Click = [к] { Screens(QStringLiteral("С%1").arg(к)).Show(); };
                return э;
            });
    }
}

TEST(Ученик_ищет, КаждыйЭкранМалойПрограммы) {
    for (quint64 зерно : {1, 2, 3}) {
        ученик::Настройки н;
        н.зерно = зерно;
        н.действий = 450;
        н.каждый_экран = true;
        н.зарегистрировать = Зарегистрировать_малую_программу;
        const ученик::Итог итог = ученик::Пройти(н);
        Приложение::Текущее().Сбросить();
        Модуль1::Сбросить();
        EXPECT_FALSE(итог.провал) << итог.сообщение.toStdString();
        EXPECT_EQ(итог.экраны.size(), 37);
        EXPECT_EQ(итог.не_встречены, QStringList()) << зерно;
    }
}

}  // namespace
