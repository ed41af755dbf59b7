// What the screens of КИ_1 do beyond their template: the bases in the statement's gaps, the clipped
// label of Ки16, the code table of Ки22, the two-line caption of Ки17, the explanations of Ки18, the
// restyled message of Ки18, Ки21 and Ки22, and the keys that must not answer for the pupil.
#include "screen_probe.h"

#include "platform/forms.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using формы::Экран;
using формы::Элемент;

const std::vector<std::pair<int, int>> Дисплеи = {{800, 600}, {1024, 768}, {1920, 1080}};

QString Ки(int n) { return "Ки" + QString::number(n); }

// The columns of one line of a label, as drawn, that hold its (blue) ink.
std::vector<bool> Чернила(const Элемент& надпись, int линия) {
    const QImage img = формы::Снимок(надпись);
    const int высота = int(формы::Высота_строки(надпись.Font()) / формы::Твипов_в_пикселе);
    std::vector<bool> есть(size_t(img.width()), false);
    for (int x = 0; x < img.width(); ++x)
        for (int y = линия * высота; y < std::min(img.height(), (линия + 1) * высота); ++y) {
            const QColor c = img.pixelColor(x, y);
            if (c.alpha() > 128 && c.blue() > 120 && c.red() < 120 && c.green() < 120) есть[size_t(x)] = true;
        }
    return есть;
}

// Each small base stands in the frame, lowered, in a blank gap right after the text of its number.
TEST(Экраны_КИ_1, Основания_стоят_в_пропусках_после_чисел) {
    const std::vector<std::pair<QString, std::pair<QString, QStringList>>> случаи = {
        {"Ки5", {"Label1", {"Label5", "Label3", "Label4"}}}, {"Ки16", {"Label3", {"Label4"}}}};
    for (const auto& [экран, что] : случаи) {
        SCOPED_TRACE(qPrintable(экран));
        Экран& э = проба::Показанный(экран);
        const Элемент& строка = э(что.first);
        const auto чернила = Чернила(строка, 0);
        double прежний = -1;
        for (const QString& имя : что.second) {
            const Элемент& о = э(имя);
            EXPECT_EQ(о.Parent(), э.Найти("Frame1"));
            EXPECT_GT(о.Left(), прежний);
            прежний = о.Left();
            EXPECT_GT(о.Top(), строка.Top());
            const int от = int((о.Left() - строка.Left()) / формы::Твипов_в_пикселе);
            const int до = int((о.Left() + о.Width() - строка.Left()) / формы::Твипов_в_пикселе);
            bool перед = false;
            for (int x = std::max(0, от - 4); x < от; ++x) перед |= чернила[size_t(x)];
            EXPECT_TRUE(перед) << qPrintable(имя) << ": no digit right before it";
            for (int x = от + 1; x < до && x < int(чернила.size()); ++x)
                EXPECT_FALSE(чернила[size_t(x)]) << qPrintable(имя) << " covers the statement's text at " << x;
        }
    }
}

TEST(Экраны_КИ_1, Ки16_старая_надпись_вне_рамки_не_видна) {
    for (const auto& [ширина, высота] : Дисплеи) {
        проба::Свежая_программа(ширина, высота);
        Экран& э = формы::Screens("Ки16");
        э.Show();
        const QWidget* рамка = э("Frame1").Виджет();
        EXPECT_EQ(э("Label1").Виджет_контейнера(), рамка);
        EXPECT_FALSE(рамка->rect().intersects(э("Label1").Прямоугольник())) << ширина;
    }
}

// Ten bordered cells in two rows of five: each border lies on its neighbour's, letters over codes.
TEST(Экраны_КИ_1, Ки22_таблица_кодов_одной_сеткой) {
    Экран& э = проба::Показанный("Ки22");
    const std::vector<QStringList> ряды = {{"Label3", "Label4", "Label5", "Label6", "Label12"},
                                           {"Label7", "Label8", "Label9", "Label10", "Label11"}};
    for (size_t r = 0; r < 2; ++r)
        for (size_t c = 0; c < 5; ++c) {
            const Элемент& клетка = э(ряды[r][c]);
            EXPECT_TRUE(клетка.BorderStyle());
            EXPECT_EQ(клетка.Parent(), э.Найти("Frame1"));
            const QRect г = клетка.Прямоугольник();
            if (c + 1 < 5) { EXPECT_EQ(г.right(), э(ряды[r][c + 1]).Прямоугольник().left()) << qPrintable(ряды[r][c]); }
            if (r == 0) { EXPECT_EQ(г.bottom(), э(ряды[1][c]).Прямоугольник().top()) << qPrintable(ряды[r][c]); }
        }
}

// Ки17's tall button draws its caption on two lines, broken after the hyphen.
TEST(Экраны_КИ_1, Ки17_подпись_кнопки_в_две_строки) {
    Экран& э = проба::Показанный("Ки17");
    const QImage img = формы::Снимок(э("Отв3"));
    // Rows of dark ink inside the button's relief, grouped into bands.
    // A band is a line of text: at least five rows (a breve or a descender alone is not one).
    int полос = 0, высота = 0;
    for (int y = 4; y < img.height() - 4; ++y) {
        bool чернила = false;
        for (int x = 5; x < img.width() - 5; ++x) чернила |= qGray(img.pixel(x, y)) < 90;
        высота = чернила ? высота + 1 : 0;
        if (высота == 5) ++полос;
    }
    EXPECT_EQ(полос, 2);
}

// Ки18: the first wrong attempt uncovers Image1, every later one Image2, which covers Image1 exactly;
// neither lies over the options strip, which stays in view.
TEST(Экраны_КИ_1, Ки18_объяснения_не_закрывают_варианты) {
    for (const auto& [ширина, высота] : Дисплеи) {
        SCOPED_TRACE(ширина);
        проба::Свежая_программа(ширина, высота);
        Экран& э = формы::Screens("Ки18");
        э.Show();
        э("Отв1").Нажать();
        EXPECT_TRUE(э("Image1").Visible());
        EXPECT_FALSE(э("Image2").Visible());
        э("Не_знаю").Нажать();
        EXPECT_TRUE(э("Image2").Visible());
        EXPECT_EQ(э("Image1").Прямоугольник(), э("Image2").Прямоугольник());
        EXPECT_FALSE(э("Image1").Прямоугольник().intersects(э("Image3").Прямоугольник()));
        э("Отв4").Нажать();
        EXPECT_TRUE(э("Image3").Visible());
    }
}

// The message of Ки18, Ки21 and Ки22 shows in blue at 12 pt and is placed by its 12 pt height.
TEST(Экраны_КИ_1, Сообщение_синее_12_пунктов_по_своей_высоте) {
    const std::vector<std::pair<int, double>> случаи = {{18, 0.3}, {21, 0.3}, {22, 0.26}, {23, 0.3}};
    for (const auto& [n, доля] : случаи) {
        SCOPED_TRACE(n);
        Экран& э = проба::Показанный(Ки(n));
        const Элемент& м = э("Какой_ответ");
        const bool синее = n != 23;
        EXPECT_EQ(м.ForeColor(), синее ? 0xFF0000u : 0xC00000u);
        EXPECT_DOUBLE_EQ(м.Font().Size, синее ? 12 : 14.25);
        EXPECT_NEAR(м.Top(), (Экран::H() - м.Height()) * доля, 0.01);
        if (синее) { EXPECT_LT(м.Height(), 330); }
    }
}

// No key answers for the pupil: Esc presses no answer button, before or after wrong attempts, and
// after the right answer it is "Далее".
TEST(Экраны_КИ_1, Esc_не_нажимает_ответ) {
    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE(n);
        Экран& э = проба::Показанный(Ки(n));
        EXPECT_EQ(э.Cancel, э.Найти("Далее"));
        for (const QString& имя : QStringList{"Отв1", "Отв2", "Отв3", "Отв4", "Не_знаю"}) EXPECT_NE(э.Cancel, э.Найти(имя));
    }
}

// Each screen counts itself at its first showing, and the question only at its right answer.
TEST(Экраны_КИ_1, Счёт_при_показе_и_при_верном_ответе) {
    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE(n);
        Экран& э = проба::Показанный(Ки(n));
        EXPECT_EQ(Модуль1::Открыто_Ки1, 1);
        EXPECT_EQ(Модуль1::Был_Ки[size_t(n)], 1);
        EXPECT_EQ(Модуль1::Кол_вопросов, 0);
        EXPECT_EQ(э.Caption(), (n == 11 || n == 20 || n == 23) ? QString("Form1") : Ки(n));
    }
}

}  // namespace

// The empty message keeps the size its screen designs for it (it sizes itself to its first message).
TEST(Раздел_КИ_1, Пустое_сообщение_своего_размера) {
    const struct {
        const char* экран;
        double ширина, высота;
    } случаи[] = {{"Ки12", 108, 384}, {"Ки14", 108, 384}, {"Ки16", 105, 390}};
    for (const auto& с : случаи) {
        формы::Экран& э = проба::Показанный(QString::fromUtf8(с.экран));
        const формы::Элемент& м = э("Какой_ответ");
        EXPECT_EQ(м.Width(), с.ширина) << с.экран;
        EXPECT_EQ(м.Height(), с.высота) << с.экран;
        EXPECT_DOUBLE_EQ(м.Top(), (формы::Экран::H() - с.высота) * 0.3) << с.экран;
    }
}
