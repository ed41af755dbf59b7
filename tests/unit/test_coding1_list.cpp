// The list КИ_1: its buttons, its draw among the unopened questions and the section's end.
#include "screen_probe.h"

#include <gtest/gtest.h>

namespace {

// A list may put "Результат" first in its tab order and give it its own colour.
TEST(Список_КИ_1, Результат_первым_и_своего_цвета) {
    проба::Свежая_программа();
    шаблоны::Раздел раздел{.префикс = "Пр", .списки = {{1, 2, "ПР"}}, .счётчик = &Модуль1::Открыто_Ки1, .был = Модуль1::Был_Ки};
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

// The draw takes every unopened question with the same chance, never an opened one: the random
// number picks among the unopened in their order.
TEST(Список_КИ_1, Жребий_поровну_среди_неоткрытых) {
    const std::vector<int> открыты = {1, 2, 3, 5, 8, 13, 21, 24};
    std::vector<int> неоткрытые;
    for (int n = 1; n <= 24; ++n)
        if (std::find(открыты.begin(), открыты.end(), n) == открыты.end()) неоткрытые.push_back(n);
    for (size_t i = 0; i < неоткрытые.size(); ++i) {
        проба::Свежая_программа();
        for (int n : открыты) Модуль1::Был_Ки[size_t(n)] = 1;
        Модуль1::Открыто_Ки1 = int16_t(открыты.size());
        auto* случай = static_cast<формы::Заданный_случай*>(формы::Службы().случай.get());
        случай->очередь.push_back((double(i) + 0.5) / double(неоткрытые.size()));
        формы::Экран& список = формы::Screens("КИ_1");
        список.Show();
        список("Command1").Нажать();
        EXPECT_EQ(формы::Приложение::Текущее().Передний()->Имя(), "Ки" + QString::number(неоткрытые[i]));
    }
}

// With every question opened the draw shows the results instead of looking for ever; with the
// section used up the list covers itself with the results whenever it comes to the front.
TEST(Список_КИ_1, Всё_открыто_итоги) {
    проба::Свежая_программа();
    формы::Screens("КИ_1").Show();
    for (int n = 1; n <= 24; ++n) Модуль1::Был_Ки[size_t(n)] = 1;
    формы::Screens("КИ_1")("Command1").Нажать();
    EXPECT_EQ(формы::Приложение::Текущее().Передний()->Имя(), "Рез");
    Модуль1::Открыто_Ки1 = 24;
    формы::Screens("КИ_1").Show();
    EXPECT_EQ(формы::Приложение::Текущее().Передний()->Имя(), "Рез");
}

// A question that moves on before it books, left by "Далее" as the 23rd: the draw opens the 24th,
// which stays in front; only a "Далее" that itself reaches the results refills them.
TEST(Список_КИ_1, Далее_к_последнему_вопросу_не_закрывает_его_итогами) {
    проба::Свежая_программа();
    for (int n = 1; n <= 22; ++n) Модуль1::Был_Ки[size_t(n)] = 1;
    Модуль1::Открыто_Ки1 = 22;
    формы::Screens("КИ_1").Show();
    формы::Экран& ки23 = формы::Screens("Ки23");
    ки23.Show();
    ки23("Отв4").Нажать();
    ки23("Далее").Нажать();
    EXPECT_EQ(формы::Приложение::Текущее().Передний()->Имя(), "Ки24");
    EXPECT_EQ(Модуль1::Список_верных, "Ки23");
    формы::Экран& ки24 = формы::Screens("Ки24");
    ки24("Отв3").Нажать();
    ки24("Далее").Нажать();
    EXPECT_EQ(формы::Приложение::Текущее().Передний()->Имя(), "Рез");
    EXPECT_EQ(формы::Screens("Рез")("Label9").Caption(), "Ки23, Ки24");
}

}  // namespace
