#include "templates/sign_strip.h"

#include "platform/canvas.h"
#include "templates/base_labels.h"

#include <map>
#include <tuple>

namespace шаблоны {

формы::Описание Полоса_знака(const QString& имя, const QString& знак, double left, double top, const QString& рамка,
                             uint32_t цвет, double кегль) {
    static std::map<std::tuple<QString, uint32_t, double>, std::shared_ptr<формы::Изображение>> рисунки;
    auto& рисунок = рисунки[{знак, цвет, кегль}];
    if (!рисунок)
        рисунок = формы::Рисунок_на_холсте(Ширина_полосы, Высота_полосы, [знак, цвет, кегль](формы::Холст& х) {
            // The sign's box is the strip's last 115 twips; the glyph may stand a little wider.
            const double середина = (Знак_от + Знак_до) / 2;
            х.Текст(середина - 120, 0, 240, Высота_полосы, знак, {"Arial", кегль}, цвет, формы::Выравнивание::По_центру);
        });
    return формы::Рисунок(имя, рисунок).В_рамке(рамка).Место(left, top);
}

формы::Описание Полоса_в_пропуске(const QString& имя, const QString& знак, const формы::Описание& строка, int номер) {
    const Место_пропуска м = Пропуск(строка, номер);
    // A gap swallowed at a line's end has no width on the line: the sign goes a blank after its word.
    const double ширина = м.ширина > 0 ? м.ширина : 4 * формы::Ширина_текста(QStringLiteral(" "), строка.шрифт, строка.по_пикселям);
    const double середина = строка.слева + м.x + ширина / 2;
    return Полоса_знака(имя, знак, середина - (Знак_от + Знак_до) / 2,
                        строка.сверху + м.y + (м.высота_строки - Высота_полосы) / 2, строка.в_рамке, строка.цвет,
                        строка.шрифт.Size);
}

}  // namespace шаблоны
