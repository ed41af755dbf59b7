// Ло10: which railway scheme matches the table of transport costs.
#include "sections/logic/logic.h"

#include <QPainter>
#include <cmath>
#include <map>
#include <vector>

namespace логика {

using namespace шаблоны;
using namespace формы;

namespace {

const QColor Жёлтый(255, 255, 192), Синий(0, 0, 128), Серый(192, 192, 192), Чёрный(0, 0, 0);

// The pictures are painted in twips, so the pixel size set here is a height in twips: 210 makes
// 10.5 points. It replaces the 10 given to В_шрифт.
QFont Шрифт_твипов(double кегль_в_твипах, bool жирный = false) {
    QFont f = В_шрифт({"Arial", 10, жирный});
    f.setPixelSize(int(кегль_в_твипах));
    return f;
}

// ---- The cost table: A–B 4, A–D 5, B–C 3, B–D 6; no route A–C, C–D ----
const QStringList Станции = {"A", "B", "C", "D"};
// Each key joins its two letters in alphabetical order, the form Стоимость looks up; an entry
// under BA would not be found.
const std::map<QString, int> Стоимости = {{"AB", 4}, {"AD", 5}, {"BC", 3}, {"BD", 6}};

// Works in either direction: D and B are joined as BD and give 6. A missing pair gives 0, and so
// does a station with itself, so 0 cannot serve as the cost of a real route.
int Стоимость(const QString& a, const QString& b) {
    auto i = Стоимости.find(a < b ? a + b : b + a);
    return i == Стоимости.end() ? 0 : i->second;
}

std::shared_ptr<Изображение> Таблица_стоимостей() {
    return Рисунок_в_твипах(2775, 1695, [](QPainter& p) {
        // Five by five cells of 555 by 339 twips: row 0 and column 0 hold the station letters, the
        // rest the costs. The corner cell stays blank.
        const double w = 2775.0 / 5, h = 1695.0 / 5;
        p.fillRect(QRectF(0, 0, 2775, 1695), Qt::white);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) {
                QRectF клетка(c * w, r * h, w, h);
                QString текст;
                bool серая = false;
                if (r == 0 && c > 0) текст = Станции[c - 1];
                else if (c == 0 && r > 0) текст = Станции[r - 1];
                else if (r > 0 && c > 0) {
                    const int цена = Стоимость(Станции[r - 1], Станции[c - 1]);
                    серая = цена == 0;  // no route, the diagonal included
                    if (!серая) текст = QString::number(цена);
                }
                if (серая) p.fillRect(клетка, Серый);
                p.setPen(QPen(Чёрный, 15));
                p.setBrush(Qt::NoBrush);
                p.drawRect(клетка);
                p.setFont(Шрифт_твипов(210, r == 0 || c == 0));
                p.setPen(Синий);
                p.drawText(клетка, Qt::AlignCenter, текст);
            }
    });
}

// ---- The four schemes, each a graph of A, B, C, D with a cost on every edge ----
struct Ребро {
    QString a, b;
    int цена;
};
// The place in the list gives the number on the picture. Only the fourth scheme has exactly the
// edges and costs of Стоимости; a new order would need another в.верный and other explanations.
const std::vector<std::vector<Ребро>> Схемы = {
    {{"A", "B", 4}, {"B", "C", 3}, {"C", "D", 5}, {"A", "D", 6}},
    {{"B", "C", 5}, {"A", "B", 4}, {"B", "D", 6}, {"A", "D", 3}},
    {{"A", "B", 4}, {"A", "D", 6}, {"B", "D", 5}, {"C", "D", 3}},
    {{"A", "B", 4}, {"B", "C", 3}, {"B", "D", 6}, {"A", "D", 5}},
};

std::shared_ptr<Изображение> Четыре_схемы() {
    return Рисунок_в_твипах(7335, 2100, [](QPainter& p) {
        p.fillRect(QRectF(0, 0, 7335, 2100), Жёлтый);
        // Each scheme gets a panel 1833.75 twips wide, and the station places below are counted
        // from the panel's own left edge.
        const double ширина = 7335.0 / 4;
        // A top left, B top right, C bottom right, D bottom left.
        const std::map<QString, QPointF> место = {
            {"A", {420, 560}}, {"B", {1480, 560}}, {"C", {1480, 1800}}, {"D", {420, 1800}}};
        for (size_t н = 0; н < Схемы.size(); ++н) {
            // translate adds to the shift already set, so each panel undoes its own; otherwise the
            // third would start three widths from the left, not two.
            p.save();
            p.translate(н * ширина, 0);
            if (н > 0) {
                p.setPen(QPen(Серый, 15));
                p.drawLine(QPointF(0, 60), QPointF(0, 2040));
            }
            p.setPen(Синий);
            p.setFont(Шрифт_твипов(220, true));
            p.drawText(QRectF(60, 30, 600, 260), Qt::AlignLeft | Qt::AlignVCenter, QString::number(н + 1) + ")");
            for (const Ребро& р : Схемы[н]) {
                const QPointF a = место.at(р.a), b = место.at(р.b);
                p.setPen(QPen(Синий, 25));
                p.drawLine(a, b);
                // The cost beside the middle of the edge, on a small card of its own.
                QPointF середина = (a + b) / 2;
                // Outer edges push their cost outwards: A–B at y 560 puts it at 410, C–D at 1800
                // puts it at 1950, A–D moves it left and B–C right. The diagonal B–D has its
                // middle at 950, 1180 and its cost at 1120, 1060.
                if (a.y() == b.y()) середина += QPointF(0, a.y() < 1000 ? -150 : 150);
                else if (a.x() == b.x()) середина += QPointF(a.x() < 900 ? -170 : 170, 0);
                else середина += QPointF(170, -120);
                QRectF надпись(середина - QPointF(130, 120), QSizeF(260, 240));
                p.setPen(Qt::NoPen);
                p.setBrush(Жёлтый);
                p.drawRect(надпись);
                p.setPen(QColor(192, 0, 0));
                p.setFont(Шрифт_твипов(200, true));
                p.drawText(надпись, Qt::AlignCenter, QString::number(р.цена));
            }
            // The circles come after the edges: the lines run from centre to centre, and the white
            // fill hides their ends under the letters.
            for (const auto& [имя, точка] : место) {
                p.setPen(QPen(Синий, 20));
                p.setBrush(Qt::white);
                p.drawEllipse(точка, 150, 150);
                p.setPen(Синий);
                p.setFont(Шрифт_твипов(190, true));
                p.drawText(QRectF(точка - QPointF(150, 150), QSizeF(300, 300)), Qt::AlignCenter, имя);
            }
            p.restore();
        }
    });
}

// Shared start of both explanations: the second repeats it and adds scheme 3, so no text is lost
// when it covers the first.
const QString Схемы_1_и_2 =
    "В таблице есть маршрут BD, а на схеме 1 его нет.\n"
    "На схеме 2 стоимость AD равна 3, а в таблице — 5.";

}  // namespace

Вопрос_выбора Ло10() {
    Вопрос_выбора в;
    в.имя = "Ло10";
    в.раздел = Логика();
    в.номер = 10;
    в.метка = "Label10";
    в.кол_вопросов = Момент::При_верном_ответе;
    в.запись = Форма_записи::Без_отступа;
    в.верный = 4;  // A–B 4, B–C 3, B–D 6, A–D 5
    в.объяснение1 = "Image2";
    в.объяснение2 = "Image3";
    в.сдвиг_не_знаю = 5000;

    // The sizes of Image1 and Image4 repeat those their pictures are drawn in, so each pair
    // changes together. The Таб numbers differ from the order of the list: Отв2, Отв3 and Отв4
    // come before Отв1.
    в.элементы = {
        Надпись("Вопрос",
                "Ло10. В таблице приведена стоимость перевозок между соседними железнодорожными станциями. "
                "Укажите схему, соответствующую таблице.")
            .Размер(11865, 735).Шрифт_("Arial", 13.5).Цвет(0xC00000).По_центру().Перенос(),
        Рисунок("Image1").Картинка(Таблица_стоимостей(), true).Размер(2775, 1695),
        Рисунок("Image4").Картинка(Четыре_схемы(), true).Размер(7335, 2100),

        Кнопка_ответа("Отв1", "1", 1572).Таб(3),
        Кнопка_ответа("Отв2", "2", 1932).Таб(0),
        Кнопка_ответа("Отв3", "3", 1692).Таб(1),
        Кнопка_ответа("Отв4", "4", 2172).Таб(2),
        Кнопка_не_знаю(1452, 492).Таб(6),

        Сообщение(105),
        Подсказка_ещё_раз(),

        // The second explanation lies in front of the first and covers it.
        Объяснение("Image3", 8112, 1272, Схемы_1_и_2 + "\nНа схеме 3 есть маршрут CD, которого нет в таблице."),
        Объяснение("Image2", 8112, 912, Схемы_1_и_2),

        Кнопка_ухода("Вопросы").Таб(7),
        Кнопка_ухода("Далее").Таб(4),
        Кнопка_ухода("Результат").Таб(5),
    };

    // Какой_ответ reads the place of Отв1 and Image3 that of Image2, so both stand after the rules
    // that set them. With H at 10800 the answers start at 324 + 1695 + 735 + 600 = 3354.
    в.раскладка = {
        {"Вопрос", Центр(), Остаток_H(0.02)},
        {"Image1", Доля_W(0.06), Доля_H(0.1)},
        {"Image4", Доля_W(0.38), Доля_H(0.1)},
        // Under the table, counted by the height of Image1, not of the taller Image4.
        {"Ответы", {},
         [](const Р& р) { return р.H * 0.03 + р("Image1").Height() + р("Вопрос").Height() + 600; }},
        {"Какой_ответ", Центр(), [](const Р& р) { return р("Отв1").Top() + р("Отв1").Height() + 200; }},
        {"Image2", Центр(), Остаток_H(0.7)},
        {"Image3", Центр(), [](const Р& р) { return р("Image2").Top(); }},
        {"Label2", Центр(), Остаток_H(0.9)},
    };
    return в;
}

}  // namespace логика
