#include "templates/drawing/sign_strip.h"

#include "platform/canvas.h"

#include <cmath>
#include <map>
#include <tuple>

namespace шаблоны {

namespace {

struct Рисунок_полосы {
    std::shared_ptr<формы::Изображение> рисунок;
    Знак_полосы знак;
};

// Every strip's picture by its sign, colour and font, and what each draws where.
std::map<std::tuple<QString, uint32_t, double, bool>, Рисунок_полосы>& Рисунки() {
    static std::map<std::tuple<QString, uint32_t, double, bool>, Рисунок_полосы> рисунки;
    return рисунки;
}

}  // namespace

формы::Описание Полоса_знака(const QString& имя, const QString& знак, double left, double top, const QString& рамка,
                             uint32_t цвет, double кегль, bool жирный) {
    Рисунок_полосы& п = Рисунки()[{знак, цвет, кегль, жирный}];
    if (!п.рисунок) {
        const формы::Шрифт шрифт = {QStringLiteral("Arial"), кегль, жирный};
        // As tall as a line of its font, in whole pixels; the sign stands on the line's baseline.
        const double высота = std::ceil(формы::Высота_строки(шрифт) / формы::Твипов_в_пикселе) * формы::Твипов_в_пикселе;
        const double середина = (Знак_от + Знак_до) / 2;
        п.рисунок = формы::Рисунок_на_холсте(Ширина_полосы, высота, [знак, цвет, шрифт, середина](формы::Холст& х) {
            х.Текст(середина - 240, 0, 480, формы::Высота_строки(шрифт), знак, шрифт, цвет, формы::Выравнивание::По_центру,
                    false);
        });
        // The sign centred on the middle of the strip's last 115 twips; its glyph may stand a little wider.
        const double ширина = формы::Ширина_текста(знак, шрифт);
        п.знак = {середина - ширина / 2, середина + ширина / 2, формы::Над_базовой(шрифт)};
    }
    return формы::Рисунок(имя, п.рисунок).В_рамке(рамка).Место(left, top);
}

std::optional<Знак_полосы> Знак_на_полосе(const формы::Элемент& элемент) {
    if (элемент.вид() != формы::Вид::Рисунок || !элемент.Picture()) return std::nullopt;
    for (const auto& [ключ, п] : Рисунки())
        if (п.рисунок == элемент.Picture()) return п.знак;
    return std::nullopt;
}

}  // namespace шаблоны
