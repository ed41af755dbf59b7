// The list КИ_1: its buttons, its draw among the unopened questions and the section's end.
#include "screen_probe.h"

#include <gtest/gtest.h>

namespace {

// A list may put "Результат" first in its tab order and give it its own colour.
TEST(Список_КИ_1, Результат_первым_и_своего_цвета) {
    проба::Свежая_программа();
    шаблоны::Раздел раздел{.префикс = "Пр", .счётчик = &Модуль1::Открыто_Ки1, .был = Модуль1::Был_Ки.data(), .порог = 2};
    шаблоны::Список_раздела с;
    с.имя = "ПР";
    с.раздел = &раздел;
    с.фон_результата = 0x8080FF;
    с.результат_первым = true;
    auto список = шаблоны::Экран_раздела(с);
    список->Show();
    EXPECT_EQ(список->Фокус(), список->Найти("Результат"));
    EXPECT_EQ((*список)("Результат").BackColor(), 0x8080FFu);
    с.результат_первым = false;
    auto другой = шаблоны::Экран_раздела(с);
    другой->Show();
    EXPECT_EQ(другой->Фокус(), другой->Найти("Command1"));
}

}  // namespace
