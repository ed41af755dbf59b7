/*
 * Paints a sign near the right end of a wide picture, then slides that picture until the sign
 * covers a blank in a label. Painting and sliding both work from the midpoint of Знак_от and
 * Знак_до, 9287.5 twips, so they must keep using the same pair. Placement measures the label's
 * lines and font as they are at the call, so it has to run again after either changes.
 */
#include "templates/sign_strip.h"

#include "platform/canvas.h"

#include <map>
#include <tuple>

namespace шаблоны {

формы::Описание Полоса_знака(const QString& имя, const QString& знак, double left, double top, const QString& рамка,
                             uint32_t цвет, double кегль) {
    static std::map<std::tuple<QString, uint32_t, double>, std::shared_ptr<формы::Изображение>> рисунки;
    // A new key gets a null pointer here, which the test below fills once.
    auto& рисунок = рисунки[{знак, цвет, кегль}];
    if (!рисунок)
        рисунок = формы::Рисунок_на_холсте(Ширина_полосы, Высота_полосы, [знак, цвет, кегль](формы::Холст& х) {
            // The sign's box is the strip's last 115 twips; the glyph may stand a little wider.
            const double середина = (Знак_от + Знак_до) / 2;
            х.Текст(середина - 120, 0, 240, Высота_полосы, знак, {"Arial", кегль}, цвет, формы::Выравнивание::По_центру);
        });
    return формы::Рисунок(имя, рисунок).В_рамке(рамка).Место(left, top);
}

void Знак_в_промежутке(формы::Экран& экран, const QString& метка, const QString& полоса, const QString& перед,
                       double выше) {
    const формы::Элемент& м = экран(метка);
    const QStringList строки = м.Строки_надписи();
    const double высота = формы::Высота_строки(м.Font());
    for (int i = 0; i < строки.size(); ++i) {
        const qsizetype где = строки[i].indexOf(перед);
        if (где < 0) continue;
        qsizetype начало = где;
        while (начало > 0 && строки[i][начало - 1] == u' ') --начало;
        const double до = формы::Ширина_текста(строки[i].left(где), м.Font(), true);
        const double от = формы::Ширина_текста(строки[i].left(начало), м.Font(), true);
        // With no blank, the sign's 115-twip box ends 15 twips before the text, its middle at до −
        // 72.5.
        const double середина = начало < где ? (от + до) / 2 : до - (Знак_до - Знак_от) / 2 - 15;
        формы::Элемент& п = экран(полоса);
        п.Move(м.Left() + середина - (Знак_от + Знак_до) / 2, м.Top() + i * высота + (высота - Высота_полосы) / 2 - выше);
        // Only the first line that holds `перед` counts.
        return;
    }
}

}  // namespace шаблоны
