// Д17: for every variant, the subjects' shares read off the bar chart the screen shows and off each
// pie it offers; the pie that matches is the one whose number the screen takes.
#include "tests/unit/canvas_record.h"
#include "tests/unit/demo_probe.h"

#include <cmath>
#include <map>

namespace {

using Доли = std::map<uint32_t, double>;  // by fill colour: black М, white Ф, grey И

Доли Нормировать(Доли д) {
    double всего = 0;
    for (auto& [цвет, v] : д) всего += v;
    for (auto& [цвет, v] : д) v /= всего;
    return д;
}

// The bars of a chart, each as its value on the chart's scale (its grid lines 0 to 200), summed by colour.
Доли Из_столбцов(const формы::Изображение& рисунок) {
    проба::Записывающий_холст х;
    EXPECT_TRUE(формы::Нарисовать_снова(рисунок, х));
    double верх = 1e9, низ = -1e9;
    for (const auto& л : х.линии)
        if (л.от.y == л.до.y) верх = std::min(верх, л.от.y), низ = std::max(низ, л.от.y);
    Доли д;
    for (const auto& п : х.прямоугольники)
        if (п.заливка) д[*п.заливка] += п.h / (низ - верх) * 200;
    return д;
}

// A pie's sectors, each as its polygon's area, by colour.
Доли Из_круга(const формы::Изображение& рисунок) {
    проба::Записывающий_холст х;
    EXPECT_TRUE(формы::Нарисовать_снова(рисунок, х));
    Доли д;
    for (const auto& м : х.многоугольники) {
        double площадь = 0;
        for (size_t i = 0; i < м.точки.size(); ++i) {
            const auto& a = м.точки[i];
            const auto& b = м.точки[(i + 1) % м.точки.size()];
            площадь += a.x * b.y - b.x * a.y;
        }
        if (м.заливка) д[*м.заливка] += std::abs(площадь) / 2;
    }
    return Нормировать(д);
}

TEST(Демо_Д17, Круг_с_долями_столбцов_и_его_номер_принят) {
    for (int в = 1; в <= 4; ++в) {
        SCOPED_TRACE(в);
        auto& з = проба::Задание("Д17", в);
        const формы::Элемент* столбцы = nullptr;
        for (int k = 1; k <= 4; ++k)
            if (з(QString("Image1%1").arg(k)).Visible()) {
                EXPECT_EQ(столбцы, nullptr);
                столбцы = &з(QString("Image1%1").arg(k));
            }
        ASSERT_NE(столбцы, nullptr);
        const Доли доли = Нормировать(Из_столбцов(*столбцы->Picture()));
        ASSERT_EQ(доли.size(), 3u);
        int лучший = 0;
        double лучшее = 1e9, второе = 1e9;
        for (int k = 1; k <= 4; ++k) {
            const Доли круг = Из_круга(*з(QString("Image%1").arg(k)).Picture());
            double разница = 0;
            for (const auto& [цвет, доля] : доли) разница = std::max(разница, std::abs(доля - круг.at(цвет)));
            if (разница < лучшее) второе = лучшее, лучшее = разница, лучший = k;
            else второе = std::min(второе, разница);
        }
        EXPECT_LT(лучшее, 0.01);
        EXPECT_GT(второе, 0.03);
        EXPECT_EQ(з.Ход().Ожидаемый(), QString::number(лучший));
        // A wrong number takes its pie away; the right one leaves only its own.
        const int неверный = лучший % 4 + 1;
        з(QString("Отв%1").arg(неверный)).Нажать();
        EXPECT_FALSE(з(QString("Отв1%1").arg(неверный)).Visible());
        з(QString("Отв%1").arg(лучший)).Нажать();
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(з(QString("Отв1%1").arg(k)).Visible(), k == лучший);
        з("Вопросы").Нажать();
        for (int k = 1; k <= 4; ++k) EXPECT_TRUE(з(QString("Отв1%1").arg(k)).Visible());
        EXPECT_FALSE(столбцы->Visible());
    }
}

// Д17's leaving buttons are the typed tasks' ones: their own sizes and tool tips.
TEST(Демо_Д17, Кнопки_ухода_с_подсказками) {
    auto& з = проба::Задание("Д17", 1);
    struct Кнопка {
        const char* имя;
        double ширина, высота;
        const char* подсказка;
    };
    for (const Кнопка& к : {Кнопка{"Вопросы", 1572, 435, "Возврат к перечню вопросов по теме"},
                            Кнопка{"Повтор", 1572, 405, "Повторение того же вопроса с другими данными"},
                            Кнопка{"Результат", 2052, 435, "Показ результатов работы"}}) {
        const формы::Элемент& э = з(QString::fromUtf8(к.имя));
        EXPECT_EQ(э.Width(), к.ширина) << к.имя;
        EXPECT_EQ(э.Height(), к.высота) << к.имя;
        EXPECT_EQ(э.ToolTipText(), QString::fromUtf8(к.подсказка)) << к.имя;
    }
}

}  // namespace
