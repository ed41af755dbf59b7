// Ло9: for which number X is X>1 ∧ ((X<5) ⇒ (X<3)) true.
#include "sections/logic/logic.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <limits>
#include <vector>

namespace логика {

using namespace шаблоны;
using namespace формы;

namespace {

// ---- The explanation pictures: text and number lines on a light-yellow card, drawn in twips ----
constexpr double Ширина_рисунка = 6615;
// The cards take the colour of Label1 (&H80FFFF), the patch in front of the second one.
const QColor Жёлтый(255, 255, 128), Синий(0, 0, 128), Серый(128, 128, 128), Штрих(0, 0, 255);
constexpr double Бесконечность = std::numeric_limits<double>::infinity();

struct Промежуток {
    double от, до;             // ±infinity runs to the end of the line
    bool от_включено, до_включено;
};

struct Прямая {
    double x0, x1, y;          // where the line lies on the picture
    double v0, v1;             // the values at its two ends
    std::vector<double> отметки;
    std::vector<Промежуток> штриховка;
    double x(double v) const {
        if (std::isinf(v)) return v < 0 ? x0 : x1 - 120;
        return x0 + (v - v0) / (v1 - v0) * (x1 - x0);
    }
};

QFont Шрифт_твипов(double кегль_в_твипах, bool жирный = false) {
    QFont f = В_шрифт({"Arial", 10, жирный});
    f.setPixelSize(int(кегль_в_твипах));
    return f;
}

void Карточка_фон(QPainter& p, double w, double h) {
    p.setPen(QPen(Серый, 15));
    p.setBrush(Жёлтый);
    p.drawRoundedRect(QRectF(8, 8, w - 16, h - 16), 180, 180);
}

void Строки(QPainter& p, double y, const QStringList& строки, double высота_строки = 270) {
    p.setPen(Синий);
    p.setFont(Шрифт_твипов(200));
    for (const QString& с : строки) {
        p.drawText(QRectF(200, y, Ширина_рисунка - 400, высота_строки), Qt::AlignLeft | Qt::AlignVCenter, с);
        y += высота_строки;
    }
}

// A number line with its marks; the shaded stretches are hatched above it, an open end drawn
// as a hollow circle, a closed end as a filled one.
void Нарисовать_прямую(QPainter& p, const Прямая& п) {
    const double полоса = 200;
    for (const Промежуток& с : п.штриховка) {
        QRectF r(QPointF(п.x(с.от), п.y - полоса), QPointF(п.x(с.до), п.y));
        p.setPen(Qt::NoPen);
        p.setBrush(QBrush(Штрих, Qt::BDiagPattern));
        p.drawRect(r);
        p.setPen(QPen(Штрих, 30));
        p.drawLine(r.bottomLeft(), r.bottomRight());
    }
    // The axis with its arrow and the letter X.
    p.setPen(QPen(Синий, 20));
    p.drawLine(QPointF(п.x0, п.y), QPointF(п.x1, п.y));
    QPainterPath стрелка;
    стрелка.moveTo(п.x1, п.y);
    стрелка.lineTo(п.x1 - 150, п.y - 60);
    стрелка.lineTo(п.x1 - 150, п.y + 60);
    стрелка.closeSubpath();
    p.fillPath(стрелка, Синий);
    p.setFont(Шрифт_твипов(190, true));
    p.drawText(QRectF(п.x1 - 200, п.y + 20, 200, 230), Qt::AlignRight | Qt::AlignTop, "X");
    // Marks and the ends of the stretches.
    p.setFont(Шрифт_твипов(190));
    for (double v : п.отметки) {
        const double x = п.x(v);
        p.drawLine(QPointF(x, п.y - 60), QPointF(x, п.y + 60));
        p.drawText(QRectF(x - 200, п.y + 50, 400, 230), Qt::AlignHCenter | Qt::AlignTop, QString::number(v));
    }
    for (const Промежуток& с : п.штриховка) {
        auto конец = [&](double v, bool включено) {
            if (std::isinf(v)) return;
            p.setPen(QPen(Штрих, 20));
            p.setBrush(включено ? QBrush(Штрих) : QBrush(Жёлтый));
            p.drawEllipse(QPointF(п.x(v), п.y), 55, 55);
        };
        конец(с.от, с.от_включено);
        конец(с.до, с.до_включено);
    }
}

const QStringList Импликация = {
    "По определению импликации A ⇒ B = ¬A ∨ B, поэтому",
    "((X<5) ⇒ (X<3)) = ((X>=5) ∨ (X<3)).",
};

// X<3 or X>=5.
const std::vector<Промежуток> Вне_3_5 = {{-Бесконечность, 3, false, false}, {5, Бесконечность, true, false}};

std::shared_ptr<Изображение> Первое_объяснение() {
    return Рисунок_в_твипах(Ширина_рисунка, 1740, [](QPainter& p) {
        Карточка_фон(p, Ширина_рисунка, 1740);
        Строки(p, 120, Импликация);
        Нарисовать_прямую(p, {700, 6100, 1250, 0, 7.5, {3, 5}, Вне_3_5});
    });
}

// The second explanation lies in Frame1 under Label1, an opaque patch at 1020..1485 × 1230..1635
// of this picture; the first number line starts right of it.
std::shared_ptr<Изображение> Второе_объяснение() {
    return Рисунок_в_твипах(Ширина_рисунка, 3330, [](QPainter& p) {
        Карточка_фон(p, Ширина_рисунка, 3330);
        Строки(p, 100, Импликация);
        Нарисовать_прямую(p, {1650, 6300, 1150, 1.5, 7.5, {3, 5}, Вне_3_5});
        Строки(p, 1650, {"Учтём условие X>1:  X>1 ∧ ((X>=5) ∨ (X<3)) = (1<X<3) ∨ (X>=5)."});
        Нарисовать_прямую(p, {700, 6300, 2400, -0.5, 7.5, {1, 3, 5},
                              {{1, 3, false, false}, {5, Бесконечность, true, false}}});
        Строки(p, 2760, {"Значит, X лежит между 1 и 3 (или X>=5).",
                         "Из чисел 1, 2, 3, 4 подходит только X = 2."}, 260);
    });
}

}  // namespace

Вопрос_выбора Ло9() {
    Вопрос_выбора в;
    в.имя = "Ло9";
    в.раздел = Логика();
    в.номер = 9;
    в.метка = "Label9";
    в.кол_вопросов = Момент::При_верном_ответе;
    в.запись = Форма_записи::С_отступом;
    в.не_знаю_гасит_себя = false;  // every press of "Не знаю" counts another attempt
    в.верный = 2;                  // X = 2
    в.объяснение1 = "Image2";
    в.объяснение2 = "Frame1";
    в.сдвиг_не_знаю = 4368;

    в.элементы = {
        Надпись("Вопрос", "Ло9. Для какого числа X истинно высказывание X>1 /\\ ((X<5) => (X<3))?")
            .Размер(12945, 495).Шрифт_("Arial", 13.5).Цвет(0xC00000).По_центру(),

        Кнопка_ответа("Отв1", "1", 1572).Таб(4),
        Кнопка_ответа("Отв2", "2", 1932).Таб(7),
        Кнопка_ответа("Отв3", "3", 1692).Таб(6),
        Кнопка_ответа("Отв4", "4", 1875).Таб(5),
        Кнопка_не_знаю(1452, 492).Таб(1),

        Сообщение(105),
        Подсказка_ещё_раз(),

        // The second explanation is a frame in front of the first; Label1 lies in front of Image3.
        Рамка("Frame1").Размер(7635, 3735).Фон(0xC0FFFF).Рамочка(false).Скрыт(),
        Надпись("Label1", "").В_рамке("Frame1").Место(1590, 1500).Размер(465, 405)
            .Непрозрачный().Фон(0x80FFFF),
        Рисунок("Image3", Второе_объяснение()).В_рамке("Frame1").Место(570, 270),
        Рисунок("Image2", Первое_объяснение()).Скрыт(),

        Кнопка_ухода("Вопросы").Таб(0),
        Кнопка_ухода("Далее").Таб(3),
        Кнопка_ухода("Результат").Таб(2),
    };

    в.раскладка = {
        {"Вопрос", Центр(), Остаток_H(0.02)},
        {"Ответы", {}, Доля_H(0.09)},
        {"Какой_ответ", Центр(), Остаток_H(0.25)},
        {"Image2", Центр(), Остаток_H(0.5)},
        {"Frame1", Центр(), Остаток_H(0.55)},
        {"Label2", Центр(), Остаток_H(0.9)},
    };
    return в;
}

}  // namespace логика
