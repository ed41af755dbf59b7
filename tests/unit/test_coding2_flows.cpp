// Flows of the second coding section that a pupil cannot reach in order, or that hold for every
// one of its screens: the order of booking and moving on at the section's end, the draw with
// nothing left, the leaving buttons on short displays and legible explanations.
#include "screen_probe.h"

#include "platform/text_card.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using шаблоны::Экран_вопроса;
using шаблоны::Вопрос_выбора;

constexpr int кПервый = 25, кПоследний = 42;

QString Имя(int n) { return "Ки" + QString::number(n); }

Экран_вопроса& Вопрос(int n) { return dynamic_cast<Экран_вопроса&>(формы::Screens(Имя(n))); }

// Answers the shown question right, as a pupil would.
void Ответить_верно(Экран_вопроса& э) {
    if (э.Данные().вид == шаблоны::Вид_вопроса::Выбор) {
        э("Отв" + QString::number(static_cast<const Вопрос_выбора&>(э.Данные()).верный)).Нажать();
    } else {
        э("Ответ").SetText(static_cast<const шаблоны::Вопрос_ввода&>(э.Данные()).принятые.value(0));
        э("ОК").Нажать();
    }
    ASSERT_TRUE(э.Отвечен()) << qPrintable(э.Имя());
}

// Each question as the eighteenth opened: its Далее shows the results. The questions that book
// after moving on come up on the result screen before their entry is in the list; the result
// screen is then filled again, so either way the pupil sees the entry.
TEST(Раздел_КИ_2, Далее_в_конце_раздела_учитывает_до_или_после_показа_итогов) {
    const std::set<int> после = {25, 26, 27, 32, 33, 34, 35, 40, 41, 42};
    for (int n = кПервый; n <= кПоследний; ++n) {
        SCOPED_TRACE(qPrintable(Имя(n)));
        проба::Свежая_программа();
        формы::Screens("КИ_2").Show();
        for (int m = кПервый; m <= кПоследний; ++m)
            if (m != n) Модуль1::Был_Ки[size_t(m)] = 1;
        Модуль1::Открыто_Ки2 = 17;
        Экран_вопроса& э = Вопрос(n);
        э.Show();
        EXPECT_EQ(Модуль1::Открыто_Ки2, 18);
        Ответить_верно(э);

        формы::Экран& рез = формы::Screens("Рез");
        QString при_показе = "-";
        auto своё = рез.Activate;
        рез.Activate = [&] {
            при_показе = Модуль1::Список_верных;
            if (своё) своё();
        };
        э("Далее").Нажать();
        EXPECT_EQ(формы::Приложение::Текущее().Передний(), &рез);
        const QString запись = (n == 39 || n == 40 ? " " : "") + Имя(n);  // only these two indent
        EXPECT_EQ(при_показе, после.contains(n) ? QString() : запись);
        EXPECT_EQ(Модуль1::Список_верных, запись);
        EXPECT_EQ(рез("Label9").Caption(), запись);
        EXPECT_FALSE(формы::Screens("КИ_2")("Label" + QString::number(n)).Enabled());
    }
}

// Every question opened while the counter says otherwise: the draw shows the results at once
// instead of drawing for ever.
TEST(Раздел_КИ_2, Жребий_без_неоткрытых_показывает_итоги) {
    проба::Свежая_программа();
    формы::Экран& список = формы::Screens("КИ_2");
    список.Show();
    for (int m = кПервый; m <= кПоследний; ++m) Модуль1::Был_Ки[size_t(m)] = 1;
    список("Command1").Нажать();
    EXPECT_EQ(формы::Приложение::Текущее().Передний()->Имя(), "Рез");
    for (int m = кПервый; m <= кПоследний; ++m) EXPECT_EQ(формы::Приложение::Текущее().Существующий(Имя(m)), nullptr);
}

// Every leaving button stands whole on the display, on a short one too (Ки37 puts them at 0.95·H).
TEST(Раздел_КИ_2, Кнопки_ухода_на_экране) {
    for (const auto& [ширина, высота] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1920, 1080}})
        for (int n = кПервый; n <= кПоследний; ++n) {
            SCOPED_TRACE(qPrintable(QStringLiteral("%1 at %2x%3").arg(Имя(n)).arg(ширина).arg(высота)));
            проба::Свежая_программа(ширина, высота);
            Экран_вопроса& э = Вопрос(n);
            э.Show();
            Ответить_верно(э);
            for (const char* имя : {"Далее", "Вопросы", "Результат"}) {
                const формы::Элемент& к = э(имя);
                EXPECT_TRUE(к.Visible()) << имя;
                EXPECT_GE(к.Top(), 0) << имя;
                EXPECT_LE(к.Top() + к.Height(), формы::Экран::H()) << имя;
                EXPECT_LE(к.Left() + к.Width(), формы::Экран::W()) << имя;
            }
        }
}

// The explanation pictures keep a readable size of text at their stored size.
TEST(Раздел_КИ_2, Объяснения_читаемы) {
    for (int n = кПервый; n <= кПоследний; ++n) {
        проба::Свежая_программа();
        Экран_вопроса& э = Вопрос(n);
        э.Show();
        for (const QString& имя : {э.Данные().объяснение1, э.Данные().объяснение2}) {
            const формы::Элемент& к = э(имя);
            if (к.вид() != формы::Вид::Рисунок) continue;  // Ки42's explanations are labels
            ASSERT_NE(к.Picture(), nullptr) << qPrintable(Имя(n) + "." + имя);
            const QRectF место(0, 0, к.Width() / формы::Твипов_в_пикселе, к.Height() / формы::Твипов_в_пикселе);
            EXPECT_GE(формы::Кегль_изображения(*к.Picture(), место), 12) << qPrintable(Имя(n) + "." + имя);
            EXPECT_TRUE(формы::Текст_поместился(*к.Picture(), место)) << qPrintable(Имя(n) + "." + имя);
        }
    }
}

}  // namespace
