// Column arithmetic: every character in its own column, right-aligned rows, shifted rows, the sign
// left of its row between it and the row above, the rule under its row.
#include "templates/drawing/column.h"

#include <gtest/gtest.h>

namespace {

using namespace шаблоны::рисунок;

// Records what is drawn.
struct Запись : формы::Холст {
    struct Текст_ {
        double x, y, w, h;
        QString текст;
    };
    std::vector<Текст_> тексты;
    std::vector<std::pair<формы::Точка, формы::Точка>> линии;
    void Линия(формы::Точка от, формы::Точка до, uint32_t, double) override { линии.push_back({от, до}); }
    void Прямоугольник(double, double, double, double, std::optional<uint32_t>, std::optional<uint32_t>, double,
                       double) override {}
    void Эллипс(формы::Точка, double, double, std::optional<uint32_t>, std::optional<uint32_t>, double) override {}
    void Многоугольник(const std::vector<формы::Точка>&, std::optional<uint32_t>, std::optional<uint32_t>,
                       double) override {}
    void Штриховка(double, double, double, double, uint32_t) override {}
    void Текст(double x, double y, double w, double h, const QString& т, const формы::Шрифт&, uint32_t,
               формы::Выравнивание, bool) override {
        тексты.push_back({x, y, w, h, т});
    }
    double Ширина_текста(const QString& т, const формы::Шрифт&) const override { return 100.0 * т.size(); }
};

TEST(Столбик, Цифры_по_колонкам_справа_знак_между_рядами) {
    Столбик с{.правый_край = 3000, .верх = 500, .шаг = 200, .высота_ряда = 300};
    с.ряды = {{.знаки = "• •", .мелкий = true}, {.знаки = "110"}, {.знаки = "11", .знак = "+", .черта = true},
              {.знаки = "1_", .сдвиг = 1}};
    Запись х;
    Нарисовать(х, с, 0);
    auto найти = [&](const QString& т, int n = 0) {
        for (const auto& e : х.тексты)
            if (e.текст == т && n-- == 0) return e;
        ADD_FAILURE() << qPrintable(т);
        return Запись::Текст_{};
    };
    // The marks row is low; "110" ends at the right edge, "11" under its last two digits.
    EXPECT_DOUBLE_EQ(найти("•").x, 2400);
    EXPECT_DOUBLE_EQ(найти("•", 1).x, 2800);
    EXPECT_DOUBLE_EQ(найти("1").x, 2400);
    EXPECT_DOUBLE_EQ(найти("1").y, 680);
    EXPECT_DOUBLE_EQ(найти("0").x, 2800);
    EXPECT_DOUBLE_EQ(найти("1", 2).x, 2600);
    EXPECT_DOUBLE_EQ(найти("1", 2).y, 980);
    // The sign left of its row, half way between it and the row above.
    EXPECT_LT(найти("+").x + найти("+").w, 2600);
    EXPECT_DOUBLE_EQ(найти("+").y, (680 + 980) / 2.0);
    // The shifted row: its "1" one column further left, its empty place a low dash, the rule above it.
    EXPECT_DOUBLE_EQ(найти("1", 4).x, 2400);
    ASSERT_EQ(х.линии.size(), 2u);
    EXPECT_DOUBLE_EQ(х.линии[0].first.y, 1280 + 15);
    EXPECT_GT(х.линии[1].first.x, 2600);
    EXPECT_GT(х.линии[1].first.y, 1280);
}

}  // namespace
