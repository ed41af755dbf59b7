// Text cards: the markup, the choice of the font size, and what the pictures look like.
#include "templates/drawing/card.h"
#include "templates/drawing/card_detail.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>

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

// What a drawing leaves: the size of its ink and how many pixels of it.
struct Отпечаток {
    int ширина = 0, высота = 0, точек = 0;
};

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

// The width in pixels of a line at a size, as the card measures it.
double Ширина_строки(const QString& текст, double пункты) {
    QImage устройство(1, 1, QImage::Format_ARGB32_Premultiplied);
    устройство.setDotsPerMeterX(3780);
    устройство.setDotsPerMeterY(3780);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(пункты);
    return QFontMetricsF(f, &устройство).horizontalAdvance(текст);
}

TEST(Кегль_карточки, растёт_до_наибольшего_и_уменьшается_до_семи_пунктов) {
    const QString длинный = Пояснение + "\n" + Пояснение;
    QString огромный;
    for (int i = 0; i < 40; ++i) огромный += Пояснение + "\n";
    const QString вопрос = QStringLiteral("Ло1. Для какого имени истинно высказывание?");
    struct Случай {
        double ширина, высота;
        QString текст;
        double кегль, наибольший;  // written for, may grow to
        double не_больше, не_меньше;
    };
    const std::vector<Случай> случаи = {
        // Room to spare: the text grows to fill the card, as far as it may.
        {9360, 990, вопрос, 12, 14, 14, 14},
        {9360, 990, вопрос, 10.5, 12, 12, 12},
        {9360, 990, вопрос, 10.5, 10.5, 10.5, 10.5},  // it may not grow
        {9360, 465, вопрос, 12, 14, 12, 12},          // one line's height: no room to grow
        {8115, 1635, "", 12, 14, 14, 12},
        // Too much: it shrinks in half points, to 7 at the least.
        {8115, 1635, Пояснение, 12, 14, 11.5, 7.5},
        {8115, 1635, длинный, 12, 14, 10, 7},
        {8115, 735, огромный, 12, 14, 7, 7},
        {600, 300, "Несуществующеслово", 12, 14, 7, 7},
        {8115, 1635, Пояснение, 6, 6, 6, 6},  // already below the smallest size: kept
    };
    for (const auto& с : случаи) {
        Оформление_карточки о;
        о.кегль = с.кегль;
        о.наибольший_кегль = с.наибольший;
        const double k = Кегль_карточки(с.ширина, с.высота, с.текст, о);
        SCOPED_TRACE(с.текст.left(30).toStdString());
        EXPECT_LE(k, с.не_больше);
        EXPECT_GE(k, с.не_меньше);
        if (k > 7) {
            EXPECT_DOUBLE_EQ(std::fmod(std::abs(с.кегль - k), 0.5), 0.0);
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

// Growing never breaks a line the text's own size keeps whole: the card is filled, the lines
// stay as written.
TEST(Кегль_карточки, не_растёт_ценой_нового_переноса) {
    const QString текст = QStringLiteral("Пусть K ∧ L ∧ M = 0. Тогда N = 1\nи ещё одна строка");
    // Just wide enough for the first line at 12 pt (padding 6 px a side), and six lines high.
    const double ширина = (std::ceil(Ширина_строки(текст.section('\n', 0, 0), 12)) + 14) * 15;
    const auto карточка = Карточка(ширина, 2000, текст);
    const QRectF куда(0, 0, ширина / 15, 2000.0 / 15);
    EXPECT_GE(Кегль_изображения(*карточка, куда), 12);
    EXPECT_LT(Кегль_изображения(*карточка, куда), 14);
    EXPECT_EQ(Строки_карточки(*карточка, куда), текст.split('\n'));
}

// Formulas stay whole: a line breaks between them, never next to "=" or a sign standing alone.
TEST(Карточка, не_разрывает_строку_у_знака) {
    const QString текст = QStringLiteral("Пусть K ∧ L ∧ M = 0. Тогда ¬L ∧ ¬M ∧ N = 1, т. е. L = 0, M = 0, N = 1,");
    const QStringList знаки = {"=", "∧", "∨", "⇒"};
    Оформление_карточки о;
    о.наибольший_кегль = 12;
    for (double ширина = 2400; ширина <= 7800; ширина += 150) {
        SCOPED_TRACE(ширина);
        const auto карточка = Карточка(ширина, 3000, текст, о);
        const QRectF куда(0, 0, ширина / 15, 200);
        const QStringList строки = Строки_карточки(*карточка, куда);
        ASSERT_FALSE(строки.isEmpty());
        EXPECT_EQ(строки.join(QString()).remove(QChar(0xA0)).remove(' '), QString(текст).remove(' '));
        for (const QString& с : строки) {
            const QStringList слова = с.simplified().split(' ');
            EXPECT_FALSE(знаки.contains(слова.first())) << с.toStdString();
            EXPECT_FALSE(знаки.contains(слова.last())) << с.toStdString();
        }
    }
}

TEST(Кегль_карточки, больше_текста_не_крупнее) {
    QString текст;
    double прежний = Оформление_карточки{}.наибольший_кегль;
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
        Оформление_карточки о = Без_рамки();
        о.наибольший_кегль = 12;
        return Чернила_в(Нарисовать(*Карточка(8115, 1635, текст, о))).bottom();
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

// ---- Logic signs ------------------------------------------------------------------------------

// The ink of each sign next to a capital letter of the same run: as tall as the text's capitals
// (nearly), as heavy as its strokes, and no wider a gap than a plain sign of the font.
TEST(Знаки, рисуются_в_размер_и_начертание_текста) {
    const auto чернила = [](const QString& текст) {
        const QImage img = Нарисовать(*Карточка(4000, 900, текст, Без_рамки()));
        Отпечаток о;
        const QRect всё = Чернила_в(img);
        о.ширина = всё.width();
        о.высота = всё.height();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) о.точек += Чернила(img.pixel(x, y));
        return о;
    };
    const Отпечаток буква = чернила("H");
    // Each sign with how much wider than "+" it may be, in widths of "H".
    const std::vector<std::pair<QString, double>> знаки = {{"∧", 0.25}, {"∨", 0.25}, {"⊕", 0.35}, {"⇒", 0.6}, {"⇔", 0.75}};
    for (const auto& [знак, шире] : знаки) {
        SCOPED_TRACE(знак.toStdString());
        const Отпечаток свой = чернила(знак), жирный = чернила("**" + знак + "**");
        EXPECT_GE(свой.высота, буква.высота * 0.45);  // ⇒ and ⊕ sit around the maths axis
        EXPECT_LE(свой.высота, буква.высота + 1);
        EXPECT_GT(жирный.точек, свой.точек * 11 / 10);
        // "A ∨ B" is about as wide as "A + B": no wide gaps around the sign.
        EXPECT_LE(чернила("A " + знак + " B").ширина, чернила("A + B").ширина + буква.ширина * шире);
    }
    EXPECT_GE(чернила("∧").высота, буква.высота * 0.85);
    EXPECT_GE(чернила("∨").высота, буква.высота * 0.85);
    EXPECT_GE(чернила("∨").ширина, буква.ширина * 0.6);
    // Their strokes are about as heavy as a letter's: compare a wedge with the letter V.
    EXPECT_NEAR(double(чернила("∨").точек), double(чернила("V").точек), чернила("V").точек * 0.35);
}

// A picture's code draws its lines of text with the same signs.
TEST(Знаки, в_строке_рисунка) {
    const auto высота_знака = [](const QString& текст) {
        QImage img(200, 60, QImage::Format_ARGB32_Premultiplied);
        img.fill(Фон);
        QPainter p(&img);
        p.setPen(QColor(0, 0, 128));
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(20);
        формы::Нарисовать_текст(p, QRectF(10, 0, 180, 60), Qt::AlignLeft | Qt::AlignVCenter, текст, f);
        p.end();
        return Чернила_в(img).height();
    };
    EXPECT_GE(высота_знака("∨"), высота_знака("H") * 0.85);
    EXPECT_LE(высота_знака("∨"), высота_знака("H") + 1);
    EXPECT_EQ(высота_знака("A ∨ B"), высота_знака("A V B"));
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

// A card whose screen has left the front lets go of its layout and keeps the size it chose: drawn
// again, at its own size, a pixel off it (laid out as at its own size) or at another, it is the
// same picture, pixel for pixel, as before and as a card drawn there for the first time.
TEST(Карточка, отпущенная_рисуется_как_прежде) {
    QString огромный;
    for (int i = 0; i < 40; ++i) огромный += Пояснение + "\n";
    const std::vector<QStringList> истинность = {{"A", "B", "¬A ∨ B"}, {"0", "0", "1"}, {"1", "0", "0"}};
    struct Случай {
        const char* что;
        std::function<std::shared_ptr<формы::Изображение>()> карточка;
    };
    // Sizes of a fraction of a pixel, as a control of whole pixels rounds them.
    const std::vector<Случай> случаи = {
        {"grows", [] { return Карточка(9365, 995, QStringLiteral("Ло1. Для какого имени истинно высказывание?")); }},
        {"shrinks", [] { return Карточка(8120, 1640, Пояснение); }},
        {"breaks words, cut off", [&] { return Карточка(8120, 740, огромный); }},
        {"table", [&] { return Таблица(8120, 2360, истинность, "Таблица:", "Ниже."); }},
        {"table held down by its width", [&] { return Таблица(3600, 2100, истинность, "Мелко:", "мелко"); }},
    };
    for (const Случай& с : случаи) {
        const auto карточка = с.карточка();
        const QSizeF свой(карточка->Ширина() / 15, карточка->Высота() / 15);
        for (const QSizeF размер : {свой, свой + QSizeF(0.6, 0.6), свой * 1.5}) {
            SCOPED_TRACE(std::string(с.что) + " at " + std::to_string(размер.width()));
            const QImage прежде = Нарисовать(*карточка, размер);
            const QStringList строки = формы::Строки_карточки(*карточка, QRectF(QPointF(), размер));
            карточка->Отпустить();
            EXPECT_EQ(Нарисовать(*карточка, размер), прежде);
            карточка->Отпустить();
            EXPECT_EQ(формы::Строки_карточки(*карточка, QRectF(QPointF(), размер)), строки);
            const auto новая = с.карточка();
            if (размер != свой) Нарисовать(*новая, свой);  // its own size chosen first, as on a screen
            EXPECT_EQ(Нарисовать(*новая, размер), прежде);
        }
    }
}
