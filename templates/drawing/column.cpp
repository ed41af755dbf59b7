// Column arithmetic drawn on the canvas: every character centred in its own digit column.
#include "templates/drawing/column.h"

#include "templates/drawing/drawing.h"

#include <algorithm>

namespace шаблоны::рисунок {

using формы::Выравнивание;

void Нарисовать(Холст& х, const Столбик& с, uint32_t цвет) {
    double y = с.верх;
    double знак_y = -1;  // a sign stands between its row and the row above
    double левый_выше = 1e9;  // and left of both of them, clear of the longer one's first digit
    for (const Ряд_столбика& р : с.ряды) {
        const double высота = р.мелкий ? с.высота_ряда * 0.6 : с.высота_ряда;
        const Шрифт шрифт = Arial(р.мелкий ? с.кегль * 0.65 : с.кегль);
        const qsizetype n = р.знаки.size();
        double левый = с.правый_край;
        for (qsizetype i = 0; i < n; ++i) {
            const double x = с.правый_край - double(n - i + р.сдвиг) * с.шаг;
            левый = std::min(левый, x);
            const QChar ч = р.знаки[i];
            if (ч == u' ') continue;
            if (ч == u'_') х.Линия({x + с.шаг * 0.2, y + высота * 0.85}, {x + с.шаг * 0.8, y + высота * 0.85}, цвет, 15);
            else х.Текст(x, y, с.шаг, высота, QString(ч), шрифт, цвет, Выравнивание::По_центру, true);
        }
        if (!р.знак.isEmpty()) {
            // A minus between the rows would read as a low "_": it stands on its own row.
            const bool минус = р.знак == QStringLiteral("−") || р.знак == QStringLiteral("-");
            const double верх_знака = знак_y >= 0 && !минус ? (знак_y + y) / 2 : y;
            х.Текст(std::min(левый, левый_выше) - 2.2 * с.шаг, верх_знака, с.шаг * 1.6, с.высота_ряда, р.знак, Arial(с.кегль, с.знак_жирный), цвет,
                    Выравнивание::По_центру, true);
        }
        знак_y = y;
        левый_выше = р.мелкий ? 1e9 : левый;
        y += высота;
        if (р.черта) х.Линия({левый - с.шаг * 0.2, y + 15}, {с.правый_край + с.шаг * 0.2, y + 15}, цвет, 20);
    }
}

std::shared_ptr<формы::Изображение> Карточка_со_столбиком(double ширина, double высота, const QString& заголовок,
                                                          const Столбик& столбик, const Оформление_карточки& вид) {
    return формы::Рисунок_на_холсте(ширина, высота, [=](Холст& х) {
        х.Прямоугольник(8, 8, ширина - 16, высота - 16, вид.рамка ? std::optional(вид.цвет_рамки) : std::nullopt, вид.фон,
                        15, вид.скруглённая ? 180 : 0);
        х.Текст(200, 90, ширина - 400, 330, заголовок, Arial(вид.кегль), вид.цвет_текста, Выравнивание::Слева, true);
        Нарисовать(х, столбик, вид.цвет_текста);
    });
}

}  // namespace шаблоны::рисунок
