// Two steps a question may take otherwise than its template: its set-up at every Activate, and
// "Вопросы" that shows the results first when the section is used up. Shown on a small section of
// its own: a plain list screen and two questions.
#include "screen_probe.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace шаблоны;

int16_t счётчик = 0;
std::array<int16_t, 3> был{};

const Раздел& Опыт() {
    static const Раздел р = {.префикс = "Оп", .списки = {{1, 2, "ОП"}}, .счётчик = &счётчик, .был = был};
    return р;
}

Вопрос_выбора Вопрос_опыта(int номер) {
    auto в = Опыт().Выбор(номер);
    в.ответы = {"1", "2", "3", "4"};
    в.верный = 1;
    в.элементы = {Условие("Вопрос", 4000, 500)};
    в.объяснения = Две(4000, 500, 4000, 500, "Первое.", "Второе.");
    return в;
}

class Шаги_вопроса : public ::testing::Test {
protected:
    void SetUp() override {
        проба::Свежая_программа();
        счётчик = 0;
        был = {};
        auto& п = формы::Приложение::Текущее();
        // The list: a plain screen, so that only the question decides what comes in front.
        п.Зарегистрировать("ОП", [] {
            auto э = std::make_unique<формы::Экран>("ОП");
            э->Добавить(формы::Надпись("Label1", "Оп1"));
            э->Добавить(формы::Надпись("Label2", "Оп2"));
            return э;
        });
        п.Зарегистрировать("Оп1", [this] { return Создать_экран(в1); });
        п.Зарегистрировать("Оп2", [] { return Создать_экран(Вопрос_опыта(2)); });
        в1 = Вопрос_опыта(1);
    }
    int Щелчков() const {
        const auto& с = static_cast<формы::Записывающий_звук&>(*формы::Службы().звук).сыгранные;
        return int(std::count(с.begin(), с.end(), QStringLiteral("click2")));
    }
    Вопрос_выбора в1;
};

// Set up at every Activate: the cue and the layout each time, the counts once.
TEST_F(Шаги_вопроса, Настройка_при_каждой_активации_считает_один_раз) {
    в1.настройка_при_активации = true;
    int активаций = 0;
    в1.при_активации = [&](Экран_вопроса& э) {
        ++активаций;
        EXPECT_DOUBLE_EQ(э("Вопрос").Top(), (формы::Экран::H() - 500) * 0.02) << "the hook runs after the layout";
    };
    формы::Экран& э = формы::Screens("Оп1");
    э.Show();
    EXPECT_EQ(счётчик, 1);
    EXPECT_EQ(был[1], 1);
    EXPECT_EQ(Щелчков(), 1);
    EXPECT_EQ(активаций, 1);
    EXPECT_DOUBLE_EQ(э.Width(), формы::Экран::W());

    э("Вопрос").Move(0, 0);
    формы::Screens("ОП").Show();
    э.Show();
    EXPECT_EQ(счётчик, 1);
    EXPECT_EQ(был[1], 1);
    EXPECT_EQ(Щелчков(), 2);
    EXPECT_EQ(активаций, 2);
    EXPECT_DOUBLE_EQ(э("Вопрос").Left(), (формы::Экран::W() - 4000) / 2);
}

// The usual set-up: once, at the first showing; coming back to the front plays nothing.
TEST_F(Шаги_вопроса, Обычная_настройка_один_раз) {
    формы::Экран& э = формы::Screens("Оп1");
    э.Show();
    э("Вопрос").Move(0, 0);
    формы::Screens("ОП").Show();
    э.Show();
    EXPECT_EQ(счётчик, 1);
    EXPECT_EQ(Щелчков(), 1);
    EXPECT_DOUBLE_EQ(э("Вопрос").Left(), 0);
}

// "Вопросы" with the section used up: the results first, then the list; below the threshold, and
// without the step, only the list.
TEST_F(Шаги_вопроса, Вопросы_проверяют_порог) {
    в1.вопросы_проверяют_порог = true;
    auto ответить_и_вернуться = [](const QString& имя) {
        формы::Экран& э = формы::Screens(имя);
        э.Show();
        э("Отв1").Нажать();
        э("Вопросы").Нажать();
    };
    ответить_и_вернуться("Оп1");  // counter 1 of 2
    EXPECT_EQ(формы::Приложение::Текущее().Существующий("Рез"), nullptr);
    EXPECT_EQ(формы::Приложение::Текущее().Передний()->Имя(), "ОП");

    ответить_и_вернуться("Оп2");  // counter 2, but Оп2 does not check
    EXPECT_EQ(формы::Приложение::Текущее().Существующий("Рез"), nullptr);

    счётчик = 2;
    формы::Экран& э = формы::Screens("Оп1");
    э("Вопросы").Нажать();
    ASSERT_NE(формы::Приложение::Текущее().Существующий("Рез"), nullptr);
    EXPECT_EQ(формы::Screens("Рез")("Label9").Caption(), Модуль1::Список_верных);
    EXPECT_EQ(формы::Приложение::Текущее().Передний()->Имя(), "ОП");
}

}  // namespace
