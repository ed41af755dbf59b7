// Small base labels in the blank gaps of a statement: each stands where the statement, as drawn,
// leaves its gap, on the right line, inside its frame.
#include "platform/forms.h"
#include "templates/base_labels.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

using namespace формы;
using шаблоны::Индексы_в_пропусках;
using шаблоны::Пропуск;

namespace {

class Индексы : public ::testing::Test {
protected:
    void SetUp() override {
        Приложение::Текущее().Сбросить();
        Приложение::Текущее().Задать_дисплей(1024, 768);
    }
    void TearDown() override { Приложение::Текущее().Сбросить(); }

    // A screen holding a frame, the statement in it (opaque white, so its ink shows) and the labels.
    Экран& Построить(const Описание& строка, const std::vector<Описание>& индексы) {
        экран_ = std::make_unique<Экран>(QStringLiteral("Проба"));
        экран_->Добавить(Рамка(QStringLiteral("Frame1"), QStringLiteral("Задание")).Размер(9500, 1500));
        for (const Описание& о : Индексы_в_пропусках(строка, индексы)) экран_->Добавить(о);
        Описание белая = строка;
        экран_->Добавить(белая.Непрозрачный().Фон(0xFFFFFF));
        return *экран_;
    }

    std::unique_ptr<Экран> экран_;
};

Описание Малая(const QString& имя, const QString& текст) {
    return Надпись(имя, текст).Шрифт_(QStringLiteral("MS Sans Serif"), 8.25, true).Цвет(0xC00000).Авторазмер();
}

Описание Строка(const QString& текст, double ширина, bool перенос, Выравнивание выравнивание) {
    Описание о = Надпись(QStringLiteral("Label1"), текст)
                     .В_рамке(QStringLiteral("Frame1"))
                     .Место(300, 360)
                     .Размер(ширина, 735)
                     .Шрифт_(QStringLiteral("MS Sans Serif"), 13.5)
                     .Цвет(0xC00000)
                     .Перенос(перенос);
    о.выравнивание = выравнивание;
    return о;
}

// The columns of a line of the drawn statement (in pixels from its left) that hold ink.
std::vector<bool> Чернила(const Элемент& строка, int линия) {
    const QImage img = Снимок(строка);
    const int высота = int(Высота_строки(строка.Font()) / Твипов_в_пикселе);
    std::vector<bool> есть(size_t(img.width()), false);
    for (int x = 0; x < img.width(); ++x)
        for (int y = линия * высота; y < std::min(img.height(), (линия + 1) * высота); ++y)
            if (QColor(img.pixel(x, y)) != QColor(Qt::white)) есть[size_t(x)] = true;
    return есть;
}

struct Случай {
    const char* имя;
    const char* текст;
    double ширина;
    bool перенос;
    Выравнивание выравнивание;
    int линия_второго;  // the line the second gap falls on
};

void PrintTo(const Случай& с, std::ostream* os) { *os << с.имя; }

class Индексы_в_строке : public Индексы, public ::testing::WithParamInterface<Случай> {};

TEST_P(Индексы_в_строке, Стоят_в_своих_пропусках_под_строкой) {
    const Случай& с = GetParam();
    const Описание строка = Строка(QString::fromUtf8(с.текст), с.ширина, с.перенос, с.выравнивание);
    Экран& э = Построить(строка, {Малая("Label5", "2"), Малая("Label4", "16")});
    const Элемент& л = э("Label1");
    const double высота = Высота_строки(л.Font());
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        const Элемент& малая = э(n == 0 ? "Label5" : "Label4");
        const auto м = Пропуск(строка, n);
        ASSERT_TRUE(м.найден);
        EXPECT_EQ(малая.Parent(), э.Найти("Frame1"));
        // On its line, lowered by half a line: below the line's top, reaching below its middle.
        const int линия = n == 0 ? 0 : с.линия_второго;
        EXPECT_DOUBLE_EQ(малая.Top(), л.Top() + линия * высота + высота / 2);
        // Inside the gap as the statement draws it: ink just before it, none where it stands.
        const auto чернила = Чернила(л, линия);
        const int от = int((малая.Left() - л.Left()) / Твипов_в_пикселе);
        const int до = int((малая.Left() + малая.Width() - л.Left()) / Твипов_в_пикселе);
        ASSERT_LE(до, int(чернила.size()));
        EXPECT_LE(малая.Left() + малая.Width(), л.Left() + м.x + м.ширина);
        bool перед = false;
        for (int x = std::max(0, от - 4); x < от; ++x) перед |= чернила[size_t(x)];
        EXPECT_TRUE(перед) << "no text right before the gap at " << от;
        for (int x = от + 1; x < до; ++x) EXPECT_FALSE(чернила[size_t(x)]) << "ink in the gap at " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Пропуски, Индексы_в_строке,
    ::testing::Values(
        // Leading blanks are no gap; the two gaps after the two "10"s.
        Случай{"left", "  Ки5. Сумма 10    + 10    в двоичной системе", 8955, true, Выравнивание::Слева, 0},
        Случай{"centred", "Ки16. Число 10   и число 10    в системе", 8955, false, Выравнивание::По_центру, 0},
        // The second gap falls on the second line of a wrapped statement.
        Случай{"second_line", "  Ки39. х = А6    и длинный текст для переноса строки, у = 75    .",
               6000, true, Выравнивание::Слева, 1}),
    [](const ::testing::TestParamInfo<Случай>& info) { return std::string(info.param.имя); });

TEST_F(Индексы, Одиночный_пробел_не_пропуск_а_лишний_индекс_остаётся_на_месте) {
    const Описание строка = Строка("a b  c", 8955, false, Выравнивание::Слева);
    EXPECT_TRUE(Пропуск(строка, 0).найден);
    EXPECT_DOUBLE_EQ(Пропуск(строка, 0).x, Ширина_текста("a b", строка.шрифт));
    EXPECT_FALSE(Пропуск(строка, 1).найден);
    const auto индексы = Индексы_в_пропусках(строка, {Малая("A", "2"), Малая("B", "8").Место(10, 20)});
    EXPECT_EQ(индексы[1].слева, 10);
    EXPECT_EQ(индексы[1].сверху, 20);
    EXPECT_EQ(индексы[1].в_рамке, QString());
}

TEST_F(Индексы, Слово_в_пропуске_и_в_конце_строки_по_пикселям) {
    // A statement with its glyphs on whole pixels is wider than the plain font measures: the words
    // laid into its gaps and after its end start past its ink, one blank after the word before.
    Описание строка = Надпись(QStringLiteral("Label1"), QStringLiteral("   В число записей учащихся") + QString(17, u' ') +
                                                              QStringLiteral("пола, а также условие: "))
                          .В_рамке(QStringLiteral("Frame1")).Место(300, 360).Размер(8955, 735)
                          .Шрифт_(QStringLiteral("Arial"), 9.75).По_пикселям();
    экран_ = std::make_unique<Экран>(QStringLiteral("Проба"));
    экран_->Добавить(Рамка(QStringLiteral("Frame1"), QStringLiteral("Задание")).Размер(9500, 1500));
    const Описание слово = шаблоны::В_пропуске(строка, 0, Малая("Label2", "мужского"));
    const Описание конец = шаблоны::В_конце(строка, Малая("Label3", "Химия"));
    экран_->Добавить(слово);
    экран_->Добавить(конец);
    экран_->Добавить(Описание(строка).Непрозрачный().Фон(0xFFFFFF));
    const Элемент& л = (*экран_)("Label1");
    const auto чернила = Чернила(л, 0);
    for (const Описание* о : {&слово, &конец}) {
        SCOPED_TRACE(qPrintable(о->текст));
        EXPECT_EQ(о->в_рамке, QStringLiteral("Frame1"));
        EXPECT_EQ(о->сверху, строка.сверху);
        const int от = int((о->слева - л.Left()) / Твипов_в_пикселе);
        bool перед = false;
        for (int x = std::max(0, от - 10); x < от; ++x) перед |= чернила[size_t(x)];
        EXPECT_TRUE(перед) << "no text before the word at " << от;
        for (int x = от - 1; x < std::min(int(чернила.size()), от + 20); ++x)
            EXPECT_FALSE(чернила[size_t(x)]) << "the statement's ink under the word at " << x;
    }
}

TEST_F(Индексы, Едут_с_рамкой) {
    Экран& э = Построить(Строка("  10    + 10    = ?", 8955, false, Выравнивание::Слева), {Малая("Label5", "2")});
    const auto на_экране = [&](const Элемент& к) { return к.Виджет_контейнера()->mapTo(э.Виджет(), к.Прямоугольник().topLeft()); };
    const QPoint до = на_экране(э("Label5"));
    э("Frame1").Move(1500, 900);
    const QPoint после = на_экране(э("Label5"));
    EXPECT_EQ(после - до, QPoint(100, 60));
    EXPECT_DOUBLE_EQ(э("Label5").Left(), Индексы_в_пропусках(Строка("  10    + 10    = ?", 8955, false, Выравнивание::Слева),
                                                             {Малая("Label5", "2")})[0].слева);
}

}  // namespace
