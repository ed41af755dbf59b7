// Text cards: the markup, the choice of the font size, and what the pictures look like.
#include "templates/card.h"
#include "templates/card_detail.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <cmath>

using namespace шаблоны;

namespace {

const QColor Фон(0xFF, 0xFF, 0xC0);

QImage Нарисовать(const формы::Изображение& карточка, QSizeF размер, int dpm = 3780) {
    QImage img(int(std::ceil(размер.width())), int(std::ceil(размер.height())), QImage::Format_ARGB32_Premultiplied);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::transparent);
    QPainter p(&img);
    карточка.Нарисовать(p, QRectF(QPointF(0, 0), размер));
    return img;
}
QImage Нарисовать(const формы::Изображение& карточка) {
    return Нарисовать(карточка, QSizeF(карточка.Ширина() / 15, карточка.Высота() / 15));
}

bool Чернила(QRgb c, const QColor& фон = Фон) {
    return std::abs(qRed(c) - фон.red()) + std::abs(qGreen(c) - фон.green()) + std::abs(qBlue(c) - фон.blue()) > 90 &&
           qAlpha(c) == 255;
}

// The bounding box of the text's pixels inside `где` (empty if there are none).
QRect Чернила_в(const QImage& img, QRect где = {}) {
    if (где.isNull()) где = img.rect();
    QRect итог;
    for (int y = где.top(); y <= где.bottom(); ++y)
        for (int x = где.left(); x <= где.right(); ++x)
            if (Чернила(img.pixel(x, y))) итог |= QRect(x, y, 1, 1);
    return итог;
}

Оформление_карточки Без_рамки() {
    Оформление_карточки о;
    о.рамка = false;
    return о;
}

const QString Пояснение = QStringLiteral(
    "Пусть **C** — «первая буква имени гласная», **D** — «четвёртая буква согласная».\n"
    "Импликация: A ⇒ B = ¬A ∨ B, поэтому ¬(C ⇒ D) = ¬(¬C ∨ D).\n"
    "По закону де Моргана ¬(A ∨ B) = ¬A ∧ ¬B, и ¬(¬C ∨ D) = C ∧ ¬D.\n"
    "Значит, и первая, и __четвёртая__ буквы гласные: x^{2} + y_{i}.");

}  // namespace

// ---- Markup ---------------------------------------------------------------------------------

TEST(Разметка_карточки, разбирается_на_строки_и_куски) {
    using К = Кусок_текста;
    struct Случай {
        QString текст;
        std::vector<Строка_текста> ждём;
    };
    const std::vector<Случай> случаи = {
        {"просто текст", {{К{"просто текст"}}}},
        {"a **b** c", {{К{"a "}, К{"b", true}, К{" c"}}}},
        {"__под__черк", {{К{"под", false, true}, К{"черк"}}}},
        {"x^{2}+y_{i}", {{К{"x"}, К{"2", false, false, 1}, К{"+y"}, К{"i", false, false, -1}}}},
        {"**x^{2}**", {{К{"x", true}, К{"2", true, false, 1}}}},
        {"a\nb", {{К{"a"}}, {К{"b"}}}},
        {"a\r\nb\rc", {{К{"a"}}, {К{"b"}}, {К{"c"}}}},
        {"a\n\nb", {{К{"a"}}, {}, {К{"b"}}}},
        {"**a\nb**", {{К{"a", true}}, {К{"b", true}}}},
        // Plain characters where the markup is not complete.
        {"Кол_вопросов", {{К{"Кол_вопросов"}}}},
        {"x^{2", {{К{"x^{2"}}}},
        {"x^{a\n}", {{К{"x^{a"}}, {К{"}"}}}},
        {"a * b _ c ^ d {e}", {{К{"a * b _ c ^ d {e}"}}}},
        {"", {{}}},
    };
    for (const auto& с : случаи) EXPECT_EQ(Разобрать_разметку(с.текст), с.ждём) << с.текст.toStdString();
}

// ---- Font size ------------------------------------------------------------------------------

TEST(Кегль_карточки, уменьшается_ступенями_до_семи_пунктов) {
    const QString длинный = Пояснение + "\n" + Пояснение;
    QString огромный;
    for (int i = 0; i < 40; ++i) огромный += Пояснение + "\n";
    struct Случай {
        double ширина, высота;
        QString текст;
        double кегль;       // preferred
        double не_больше, не_меньше;
    };
    const std::vector<Случай> случаи = {
        {9360, 990, "Ло1. Для какого имени истинно высказывание?", 12, 12, 12},
        {9360, 990, "Ло1. Для какого имени истинно высказывание?", 10.5, 10.5, 10.5},
        {8115, 1635, "", 12, 12, 12},
        {8115, 1635, Пояснение, 12, 11.5, 7.5},
        {8115, 1635, длинный, 12, 10, 7},
        {8115, 735, огромный, 12, 7, 7},
        {600, 300, "Несуществующеслово", 12, 7, 7},
        {8115, 1635, Пояснение, 6, 6, 6},  // already below the smallest size: kept
    };
    for (const auto& с : случаи) {
        Оформление_карточки о;
        о.кегль = с.кегль;
        const double k = Кегль_карточки(с.ширина, с.высота, с.текст, о);
        SCOPED_TRACE(с.текст.left(30).toStdString());
        EXPECT_LE(k, с.не_больше);
        EXPECT_GE(k, с.не_меньше);
        if (k > 7) {
            EXPECT_DOUBLE_EQ(std::fmod(с.кегль - k, 0.5), 0.0);
        }
        const auto карточка = Карточка(с.ширина, с.высота, с.текст, о);
        const QRectF естественный(0, 0, с.ширина / 15, с.высота / 15);
        EXPECT_DOUBLE_EQ(Кегль_изображения(*карточка, естественный), k);
        // Reported 7 for a text that does not fit even then; every larger size fits.
        if (k > 7) {
            EXPECT_TRUE(Текст_поместился(*карточка, естественный));
        }
    }
    EXPECT_FALSE(Текст_поместился(*Карточка(8115, 735, огромный), QRectF(0, 0, 541, 49)));
}

TEST(Кегль_карточки, больше_текста_не_крупнее) {
    QString текст;
    double прежний = 12;
    for (int i = 0; i < 12; ++i) {
        текст += QStringLiteral("Слово ¬A ∨ B ещё ");
        const double k = Кегль_карточки(4000, 900, текст);
        EXPECT_LE(k, прежний) << i;
        прежний = k;
    }
    EXPECT_LT(прежний, 12);
}

// The text chosen to fit stays out of the padding, whatever its size.
TEST(Карточка, текст_не_выходит_за_поля) {
    const std::vector<QString> тексты = {Пояснение, Пояснение + "\n" + Пояснение, QStringLiteral("Короткий")};
    const std::vector<формы::Выравнивание> выравнивания = {формы::Выравнивание::Слева, формы::Выравнивание::По_центру,
                                                          формы::Выравнивание::Справа};
    for (const QString& т : тексты)
        for (auto в : выравнивания) {
            Оформление_карточки о = Без_рамки();
            о.выравнивание = в;
            const auto карточка = Карточка(8115, 1635, т, о);
            const QImage img = Нарисовать(*карточка);
            const QRect чернила = Чернила_в(img);
            ASSERT_FALSE(чернила.isNull());
            EXPECT_TRUE(QRect(5, 5, img.width() - 10, img.height() - 10).contains(чернила))
                << т.left(20).toStdString() << " " << int(в) << " ink " << чернила.x() << "," << чернила.y() << " "
                << чернила.width() << "x" << чернила.height();
        }
}

// ---- Drawing --------------------------------------------------------------------------------

TEST(Карточка, разметка_не_рисуется_буквально) {
    struct Отпечаток {
        int ширина = 0, точек = 0;
    };
    const auto отпечаток = [](const QString& текст) {
        const QImage img = Нарисовать(*Карточка(9360, 990, текст, Без_рамки()));
        Отпечаток о;
        о.ширина = Чернила_в(img).width();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) о.точек += Чернила(img.pixel(x, y));
        return о;
    };
    const Отпечаток простой = отпечаток("ИИИИИ");
    const Отпечаток подчёркнутый = отпечаток("__ИИИИИ__");
    EXPECT_NEAR(подчёркнутый.ширина, простой.ширина, 2);  // the underline spans the letters only
    EXPECT_GT(подчёркнутый.точек, простой.точек);
    const Отпечаток жирный = отпечаток("**ИИИИИ**");
    EXPECT_NEAR(жирный.ширина, простой.ширина, 3);  // not widened by two pairs of stars
    EXPECT_GT(жирный.точек, простой.точек * 11 / 10);  // but thicker strokes
    EXPECT_LT(отпечаток("x^{2}").ширина, отпечаток("x2").ширина);  // the index is smaller
    EXPECT_LT(отпечаток("x_{2}").ширина, отпечаток("x2").ширина);
}

TEST(Карточка, углы_и_фон) {
    struct Случай {
        bool скруглённая;
        uint32_t фон;
        QColor ждём;
    };
    const std::vector<Случай> случаи = {
        {true, 0xC0FFFF, QColor(0xFF, 0xFF, 0xC0)},
        {false, 0xC0FFFF, QColor(0xFF, 0xFF, 0xC0)},
        {true, 0xFFE0C0, QColor(0xC0, 0xE0, 0xFF)},
    };
    for (const auto& с : случаи) {
        Оформление_карточки о;
        о.скруглённая = с.скруглённая;
        о.фон = с.фон;
        const QImage img = Нарисовать(*Карточка(8115, 1635, "Текст в углу", о));
        const int w = img.width(), h = img.height();
        EXPECT_EQ(QColor(img.pixel(w / 2, h / 2)), с.ждём);
        for (QPoint угол : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)}) {
            const int alpha = qAlpha(img.pixel(угол));
            if (с.скруглённая) EXPECT_EQ(alpha, 0) << угол.x() << "," << угол.y();
            else EXPECT_EQ(alpha, 255) << угол.x() << "," << угол.y();
        }
        // The card is opaque everywhere inside its rounding.
        for (int x = 20; x < w - 20; x += 7) {
            EXPECT_EQ(qAlpha(img.pixel(x, 0)), 255);
            EXPECT_EQ(qAlpha(img.pixel(x, h - 1)), 255);
        }
    }
}

TEST(Карточка, выравнивание_строк) {
    struct Случай {
        формы::Выравнивание в;
        bool по_центру_вертикально;
    };
    for (const Случай с : {Случай{формы::Выравнивание::Слева, false}, Случай{формы::Выравнивание::По_центру, true},
                           Случай{формы::Выравнивание::Справа, false}}) {
        Оформление_карточки о = Без_рамки();
        о.выравнивание = с.в;
        о.по_центру_вертикально = с.по_центру_вертикально;
        const QImage img = Нарисовать(*Карточка(8115, 1635, "ЖЖЖ\nЖЖЖЖЖЖЖЖЖ", о), QSizeF(541, 109));
        const QRect всё = Чернила_в(img);
        ASSERT_FALSE(всё.isNull());
        const QRect верх = Чернила_в(img, QRect(0, всё.top(), img.width(), 10));  // the first line
        const double середина = (верх.left() + верх.right()) / 2.0;
        switch (с.в) {
        case формы::Выравнивание::Слева: EXPECT_LE(верх.left(), 8); break;
        case формы::Выравнивание::По_центру: EXPECT_NEAR(середина, img.width() / 2.0, 2); break;
        case формы::Выравнивание::Справа: EXPECT_GE(верх.right(), img.width() - 9); break;
        }
        if (с.по_центру_вертикально) {
            // Here the first line is lower than the padding, and the block sits in the middle.
            const QRect блок = Чернила_в(img);
            EXPECT_GT(блок.top(), 15);
            EXPECT_NEAR((блок.top() + блок.bottom()) / 2.0, img.height() / 2.0, 4);
        } else {
            EXPECT_LE(всё.top(), 12);
        }
    }
}

TEST(Карточка, пустая_строка_даёт_полстроки) {
    const auto низ = [](const QString& текст) {
        return Чернила_в(Нарисовать(*Карточка(8115, 1635, текст, Без_рамки()))).bottom();
    };
    const int одна = низ("Ж\nЖ"), с_пустой = низ("Ж\n\nЖ"), две_пустые = низ("Ж\n\n\nЖ");
    // 12 pt is 16 px; a line of Liberation Sans is about 18 px, half of it about 9.
    EXPECT_NEAR(с_пустой - одна, 9, 2);
    EXPECT_NEAR(две_пустые - одна, 18, 2);
}

// The picture looks the same on any device and grows with the rectangle it is drawn into.
TEST(Карточка, не_зависит_от_устройства_и_масштабируется) {
    const auto карточка = Карточка(8115, 1635, Пояснение);
    const QSizeF естественный(541, 109);
    const QImage на96 = Нарисовать(*карточка, естественный, 3780);
    EXPECT_EQ(Нарисовать(*карточка, естественный, 2835), на96);  // 72 dpi
    EXPECT_EQ(Нарисовать(*карточка, естественный, 5669), на96);  // 144 dpi
    EXPECT_EQ(Нарисовать(*карточка, естественный, 3780), на96);  // again, from the cached layout

    const QRectF вдвое(0, 0, 1082, 218);
    EXPECT_NEAR(Кегль_изображения(*карточка, вдвое), Кегль_изображения(*карточка, QRectF(QPointF(), естественный)), 0.5);
    const QRect малые = Чернила_в(на96), большие = Чернила_в(Нарисовать(*карточка, вдвое.size()));
    EXPECT_NEAR(большие.height(), 2.0 * малые.height(), 6);
}

TEST(Таблица, рисует_каждую_клетку) {
    const std::vector<QStringList> истинность = {
        {"A", "B", "¬A ∨ B"},
        {"0", "0", "1"},
        {"0", "1", "1"},
        {"1", "0", "0"},
        {"1", "1", "1"},
    };
    struct Случай {
        double ширина, высота;
        QString выше, ниже;
    };
    const std::vector<Случай> случаи = {
        {8115, 2355, "Таблица истинности импликации A ⇒ B:", "Импликация ложна только при A = 1, B = 0."},
        {4000, 1800, "", ""},
        {3600, 2100, "Мелко:", "мелко"},  // has to shrink
    };
    for (const auto& с : случаи) {
        SCOPED_TRACE(с.ширина);
        const auto таблица = Таблица(с.ширина, с.высота, истинность, с.выше, с.ниже);
        const QRectF куда(0, 0, с.ширина / 15, с.высота / 15);
        EXPECT_TRUE(Текст_поместился(*таблица, куда));
        const QImage img = Нарисовать(*таблица);
        const auto клетки = Клетки_таблицы(*таблица, куда);
        ASSERT_EQ(клетки.size(), 15u);
        for (std::size_t i = 0; i < клетки.size(); ++i) {
            const QRect к = клетки[i].toAlignedRect();
            EXPECT_TRUE(QRectF(img.rect()).contains(клетки[i])) << i;
            // Every cell shows its text, inside its grid lines, and the lines are drawn.
            const QRect чернила = Чернила_в(img, к.adjusted(1, 1, -1, -1));
            EXPECT_FALSE(чернила.isNull()) << "cell " << i;
            EXPECT_TRUE(Чернила(img.pixel(к.left() - 1, к.center().y()))) << "left line of cell " << i;
            EXPECT_TRUE(Чернила(img.pixel(к.center().x(), к.top() - 1))) << "top line of cell " << i;
        }
        // Cells of a row share their height, cells of a column their width.
        EXPECT_DOUBLE_EQ(клетки[0].height(), клетки[2].height());
        EXPECT_DOUBLE_EQ(клетки[2].width(), клетки[14].width());
    }
    const double мелко = Кегль_изображения(*Таблица(3600, 2100, истинность, "Мелко:", "мелко"), QRectF(0, 0, 240, 140));
    EXPECT_LT(мелко, 12);
    EXPECT_GE(мелко, 7);
}
