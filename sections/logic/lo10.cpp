// Ло10: which railway scheme matches the table of transport costs.
#include "sections/logic/logic.h"

#include "templates/drawing/drawing.h"

#include <map>

namespace логика {

using namespace шаблоны;
using namespace шаблоны::рисунок;

namespace {

constexpr uint32_t Жёлтый = 0xC0FFFF, Синий = 0x800000, Красный = 0x0000C0;

// ---- The cost table: A–B 4, A–D 5, B–C 3, B–D 6; no route A–C, C–D ----
const QStringList Станции = {"A", "B", "C", "D"};
const std::map<QString, int> Стоимости = {{"AB", 4}, {"AD", 5}, {"BC", 3}, {"BD", 6}};

int Стоимость(const QString& a, const QString& b) {
    auto i = Стоимости.find(a < b ? a + b : b + a);
    return i == Стоимости.end() ? 0 : i->second;
}

std::shared_ptr<формы::Изображение> Таблица_стоимостей() {
    return формы::Рисунок_на_холсте(2775, 1695, [](Холст& х) {
        // The heading row and column in bold; a grey cell where there is no route, the diagonal included.
        std::vector<std::vector<Клетка>> строки(5, std::vector<Клетка>(5));
        for (int i = 1; i <= 4; ++i) {
            строки[0][size_t(i)] = {Станции[i - 1], true};
            строки[size_t(i)][0] = {Станции[i - 1], true};
            for (int j = 1; j <= 4; ++j) {
                const int цена = Стоимость(Станции[i - 1], Станции[j - 1]);
                строки[size_t(i)][size_t(j)] =
                    цена ? Клетка{QString::number(цена)} : Клетка{{}, false, Светло_серый};
            }
        }
        Сетка(х, 0, 0, 2775.0 / 5, 1695.0 / 5, строки, Arial(10.5), Синий);
    });
}

// ---- The four schemes, each a graph of A, B, C, D with a cost on every edge ----
struct Ребро {
    QString a, b;
    int цена;
};
const std::vector<std::vector<Ребро>> Схемы = {
    {{"A", "B", 4}, {"B", "C", 3}, {"C", "D", 5}, {"A", "D", 6}},
    {{"B", "C", 5}, {"A", "B", 4}, {"B", "D", 6}, {"A", "D", 3}},
    {{"A", "B", 4}, {"A", "D", 6}, {"B", "D", 5}, {"C", "D", 3}},
    {{"A", "B", 4}, {"B", "C", 3}, {"B", "D", 6}, {"A", "D", 5}},
};

std::shared_ptr<формы::Изображение> Четыре_схемы() {
    return формы::Рисунок_на_холсте(7335, 2100, [](Холст& х) {
        х.Прямоугольник(0, 0, 7335, 2100, {}, Жёлтый);
        const double ширина = 7335.0 / 4;
        // A top left, B top right, C bottom right, D bottom left.
        const std::map<QString, Точка> место = {{"A", {420, 560}}, {"B", {1480, 560}}, {"C", {1480, 1800}}, {"D", {420, 1800}}};
        for (size_t н = 0; н < Схемы.size(); ++н) {
            const double сдвиг = double(н) * ширина;
            auto в = [&](const QString& станция) { return Точка{место.at(станция).x + сдвиг, место.at(станция).y}; };
            if (н > 0) х.Линия({сдвиг, 60}, {сдвиг, 2040}, Светло_серый, 15);
            х.Текст(сдвиг + 60, 30, 600, 260, QString::number(н + 1) + ")", Arial(11, true), Синий);
            for (const Ребро& р : Схемы[н]) {
                const Точка a = в(р.a), b = в(р.b);
                х.Линия(a, b, Синий, 25);
                // The cost beside the middle of the edge.
                Точка середина{(a.x + b.x) / 2, (a.y + b.y) / 2};
                if (a.y == b.y) середина.y += a.y < 1000 ? -150 : 150;
                else if (a.x == b.x) середина.x += a.x - сдвиг < 900 ? -170 : 170;
                else середина = {середина.x + 170, середина.y - 120};
                Подпись(х, середина, QString::number(р.цена), Arial(10, true), Красный, Жёлтый);
            }
            for (const auto& [имя, точка] : место) Узел(х, в(имя), 150, имя, Arial(9.5, true), Синий);
        }
    });
}

}  // namespace

Вопрос_выбора Ло10() {
    auto в = Логика().Выбор(10);
    в.ответы = {"1", "2", "3", "4"};
    в.ширины = Широкий_ряд;
    в.сдвиг_не_знаю = 5000;
    в.верный = 4;  // A–B 4, B–C 3, B–D 6, A–D 5
    в.объяснение1 = "Image2";
    в.объяснение2 = "Image3";
    в.элементы = {
        Условие("Ло10. В таблице приведена стоимость перевозок между соседними железнодорожными станциями. "
                "Укажите схему, соответствующую таблице.",
                11865, 735),
        формы::Рисунок("Image1").Картинка(Таблица_стоимостей(), true).Размер(2775, 1695),
        формы::Рисунок("Image4").Картинка(Четыре_схемы(), true).Размер(7335, 2100),
    };
    в.объяснения = Пара(8112, 912, 8112, 1272,
        "В таблице есть маршрут BD, а на схеме 1 его нет.\n"
        "На схеме 2 стоимость AD равна 3, а в таблице — 5.",
        "На схеме 3 есть маршрут CD, которого нет в таблице.");
    в.раскладка = {
        {"Image1", "W*0.06", "H*0.1"},
        {"Image4", "W*0.38", "H*0.1"},
        // Under the table, counted by the height of Image1, not of the taller Image4.
        {"Ответы", "", "H*0.03 + Image1.height + Вопрос.height + 600"},
        {"Какой_ответ", "(W-w)/2", "Отв1.bottom + 200"},
        {"Image2", "(W-w)/2", "(H-h)*0.7"},
        {"Image3", "(W-w)/2", "Image2.top"},
        {"Label2", "(W-w)/2", "(H-h)*0.9"},
    };
    return в;
}

}  // namespace логика
