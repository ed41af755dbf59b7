// The one rule that lays values and signs over a caption's blanks, on small captions drawn for
// real: what the overlay draws lands inside its gap, clear of the caption's ink on both sides, on
// the gap's line (its glyphs on the line's baseline, an index lower, a sign before what it
// negates), wherever the caption's lines break and however it is aligned.
#include "platform/forms.h"
#include "templates/question/overlays.h"
#include "templates/drawing/sign_strip.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace формы;
using шаблоны::Вставка;

namespace {

// The pixels a control draws ink on, in its frame's pixels: where its snapshot (a widget's shows
// its frame's colour through it) is neither transparent nor of the background `фон`.
std::vector<QPoint> Чернила(const Элемент& э, QColor фон) {
    const QImage img = Снимок(э);
    std::vector<QPoint> точки;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = QColor::fromRgba(img.pixel(x, y));
            const int разница = std::abs(c.red() - фон.red()) + std::abs(c.green() - фон.green()) + std::abs(c.blue() - фон.blue());
            if (c.alpha() > 64 && разница > 60) точки.push_back(э.Прямоугольник().topLeft() + QPoint(x, y));
        }
    return точки;
}

struct Случай {
    const char* имя;
    QString текст;
    double ширина;
    bool перенос;
    Выравнивание выравнивание;
    Вставка вставка;
    QString что;          // the overlay's caption; empty: a negation sign strip
    bool жирный = false;  // the overlay's font
    int строка = 0;       // the line its gap is drawn on
    int ниже = 0;         // how many pixels its glyphs' bottom stands below the line's
};

void PrintTo(const Случай& с, std::ostream* os) { *os << с.имя; }

class Правило_вставки : public ::testing::TestWithParam<Случай> {
protected:
    void SetUp() override {
        Приложение::Текущее().Сбросить();
        Приложение::Текущее().Задать_дисплей(1024, 768);
    }
    void TearDown() override { Приложение::Текущее().Сбросить(); }
    std::unique_ptr<Экран> экран_;
};

TEST_P(Правило_вставки, Стоит_в_промежутке_на_его_строке) {
    const Случай& с = GetParam();
    экран_ = std::make_unique<Экран>(QStringLiteral("Проба"));
    Экран& э = *экран_;
    э.Добавить(Рамка(QStringLiteral("Frame1"), QStringLiteral("Задание")).Размер(9500, 1500));
    if (с.что.isEmpty())
        э.Добавить(шаблоны::Полоса_не(с.вставка.элемент, 0, 0, QStringLiteral("Frame1")));
    else
        э.Добавить(Надпись(с.вставка.элемент, с.что).В_рамке(QStringLiteral("Frame1"))
                       .Шрифт_(QStringLiteral("Arial"), с.жирный ? 8.25 : 9.75, с.жирный).Цвет(0xC00000).Авторазмер());
    Описание строка = Надпись(с.вставка.метка, с.текст).В_рамке(QStringLiteral("Frame1")).Место(300, 360)
                          .Размер(с.ширина, 735).Шрифт_(QStringLiteral("Arial"), 9.75).Цвет(0xC00000).Перенос(с.перенос)
                          .Непрозрачный().Фон(0xFFFFFF).По_пикселям();
    строка.выравнивание = с.выравнивание;
    э.Добавить(строка);
    шаблоны::Разместить_вставки(э, {с.вставка});

    const Элемент& метка = э(с.вставка.метка);
    const auto текст = Чернила(метка, Qt::white);
    const auto знак = Чернила(э(с.вставка.элемент), В_цвет(э("Frame1").BackColor()));
    ASSERT_FALSE(знак.empty()) << "the overlay draws nothing in its frame";
    // The rows of its gap's line, and what the caption draws there.
    const double шаг = Высота_строки(метка.Font()) / Твипов_в_пикселе;
    const int верх = метка.Прямоугольник().top() + int(std::floor(с.строка * шаг)), низ = верх + int(шаг);
    int лево = 1 << 20, право = -1, дно = -1;
    for (const QPoint& p : знак) {
        лево = std::min(лево, p.x());
        право = std::max(право, p.x());
        дно = std::max(дно, p.y());
    }
    // Clear of the caption's ink on both sides: not a pixel of it in the overlay's columns, nor in
    // the column beside them (an index follows its number closely: beside it), on the line's rows
    // and just below.
    const int рядом = с.вставка.высота == шаблоны::Высота_вставки::Индекс ? 0 : 1;
    for (const QPoint& p : текст)
        if (p.y() >= верх && p.y() < низ + 6 && p.x() >= лево - рядом && p.x() <= право + рядом)
            ADD_FAILURE() << "the caption's ink at (" << p.x() << ", " << p.y() << ") touches the overlay at " << лево << ".." << право;
    // Inside its frame, clear of the frame's left border.
    EXPECT_GE(лево, 4);
    // On its line: the glyphs of its digits and capitals stand on the row the line's stand on (text
    // lands on the whole pixel nearest its baseline), an index as many pixels lower as the rule
    // puts it.
    if (!с.что.isEmpty()) {
        const double базовая = метка.Прямоугольник().top() + с.строка * шаг +
                               Над_базовой(метка.Font()) / Твипов_в_пикселе;
        EXPECT_EQ(дно + 1, std::lround(базовая) + с.ниже) << "the overlay's glyphs end at row " << дно;
    }
}

Вставка Вставка_(const QString& элемент, Вставка в) {
    в.элемент = элемент;
    в.метка = QStringLiteral("Label1");
    return в;
}

INSTANTIATE_TEST_SUITE_P(
    Промежутки, Правило_вставки,
    ::testing::Values(
        Случай{"value_left", " Д3. Дано а =            , b =            . Какое число больше?", 8955, false, Выравнивание::Слева,
               Вставка_("зад2", {.после = "Дано а ="}), "7B"},
        Случай{"value_centred", " Д4. Чему равна сумма чисел           и          ?", 8955, false, Выравнивание::По_центру,
               Вставка_("зад3", {.после = " и"}), "4A"},
        Случай{"value_second_line", "  Путешественник находится в аэропорту          в полночь. Определите, когда он может оказаться  в аэропорту         . ",
               5640, true, Выравнивание::Слева, Вставка_("зад3", {.после = "в аэропорту", .номер = 1}), "DLU", false, 1},
        // A value after the last word of a line whose blanks push the next words on: the rest of
        // the line is its.
        Случай{"value_after_pushed_line", " a =" + QString(49, u' ') + "b =" + QString(49, u' ') + "c =", 3225, true,
               Выравнивание::Слева, Вставка_("зад4", {.после = "b ="}), "18", false, 1},
        Случай{"index", "  Ки5. Сумма 10    + 10    в двоичной системе", 8955, true, Выравнивание::Слева,
               Вставка_("Label3", шаблоны::Индекс_после({}, {}, "10", 1)), "8", true, 0, 4},
        Случай{"negation", "Пример:   A /\\   B \\/ C = 1", 8955, false, Выравнивание::Слева,
               Вставка_("Image1", шаблоны::Не_перед({}, {}, "B \\/")), {}},
        // A sign before the first character of the caption stands left of it.
        Случай{"negation_first", "A \\/   B \\/   C", 8955, false, Выравнивание::Слева,
               Вставка_("Image1", шаблоны::Не_перед({}, {}, "A \\/")), {}},
        // A sign before the text a run of blanks pushed onto the next line starts that line.
        Случай{"negation_next_line", "  Нужно учесть, что" + QString(60, u' ') + "(C<D) = C и D", 3000, true,
               Выравнивание::Слева, Вставка_("Image1", шаблоны::Не_перед({}, {}, "(C<D)")), {}, false, 1}),
    [](const ::testing::TestParamInfo<Случай>& info) { return std::string(info.param.имя); });

class Вставка_без_места : public Правило_вставки {};

TEST_F(Вставка_без_места, Остаётся_где_была) {
    экран_ = std::make_unique<Экран>(QStringLiteral("Проба"));
    Экран& э = *экран_;
    э.Добавить(Надпись(QStringLiteral("A"), QStringLiteral("2")).Место(10, 20).Авторазмер());
    э.Добавить(Надпись(QStringLiteral("Label1"), QStringLiteral("a b  c")).Размер(8955, 735));
    // A single blank is no run of a numbered gap; a text the caption lacks is no place.
    шаблоны::Разместить_вставки(э, {{.элемент = "A", .метка = "Label1", .номер = 1}, Вставка_("A", {.после = "d"})});
    EXPECT_EQ(э("A").Left(), 10);
    EXPECT_EQ(э("A").Top(), 20);
    EXPECT_TRUE(шаблоны::Где_вставка(э, {.элемент = "A", .метка = "Label1"}).найдено);
}

}  // namespace
