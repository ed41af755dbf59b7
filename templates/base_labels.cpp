// Small labels in the blank gaps of a statement: measured through the forms layer exactly as the
// statement label breaks and draws its lines.
#include "templates/base_labels.h"

#include <utility>

namespace шаблоны {

namespace {

// The start and length of every run of two or more blanks after the text's first non-blank.
std::vector<std::pair<qsizetype, qsizetype>> Пропуски(const QString& текст) {
    std::vector<std::pair<qsizetype, qsizetype>> пропуски;
    qsizetype i = 0;
    while (i < текст.size() && текст[i] == u' ') ++i;
    while (i < текст.size()) {
        if (текст[i] != u' ') {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < текст.size() && текст[j] == u' ') ++j;
        if (j - i >= 2) пропуски.emplace_back(i, j - i);
        i = j;
    }
    return пропуски;
}

}  // namespace

Место_пропуска Пропуск(const формы::Описание& строка, int номер) {
    Место_пропуска м;
    const формы::Шрифт& шрифт = строка.шрифт;
    м.высота_строки = формы::Высота_строки(шрифт);
    const auto пропуски = Пропуски(строка.текст);
    if (номер < 0 || номер >= int(пропуски.size())) return м;
    const auto [начало, длина] = пропуски[size_t(номер)];
    // Each drawn line is a piece of the caption; the blanks where a line breaks are swallowed.
    const QStringList строки = формы::Строки_надписи(строка.текст, шрифт, строка.ширина, строка.перенос);
    // Measured as the statement draws: its glyphs on whole pixels where it asks for that.
    auto ширина = [&](const QString& т) { return формы::Ширина_текста(т, шрифт, строка.по_пикселям.value_or(false)); };
    qsizetype позиция = 0;
    for (qsizetype i = 0; i < строки.size(); ++i) {
        const QString& линия = строки[i];
        const qsizetype от = линия.isEmpty() ? позиция : строка.текст.indexOf(линия, позиция);
        if (от < 0) break;
        const qsizetype до = от + линия.size();
        if (начало >= от && начало <= до) {
            const double ширина_линии = ширина(линия);
            double сдвиг = 0;
            if (строка.выравнивание == формы::Выравнивание::По_центру) сдвиг = (строка.ширина - ширина_линии) / 2;
            else if (строка.выравнивание == формы::Выравнивание::Справа) сдвиг = строка.ширина - ширина_линии;
            м.x = сдвиг + ширина(линия.left(начало - от));
            м.ширина = ширина(линия.mid(начало - от, длина));
            м.y = double(i) * м.высота_строки;
            м.найден = true;
            return м;
        }
        позиция = до;
    }
    return м;
}

формы::Описание В_пропуске(const формы::Описание& строка, int номер, формы::Описание метка, double сдвиг) {
    const Место_пропуска м = Пропуск(строка, номер);
    // One blank of the gap stays before the label, so it never touches the word before it.
    const double отступ = формы::Ширина_текста(QStringLiteral(" "), строка.шрифт, строка.по_пикселям.value_or(false));
    if (м.найден) метка.Место(строка.слева + м.x + отступ, строка.сверху + м.y + сдвиг).В_рамке(строка.в_рамке);
    return метка;
}

формы::Описание В_конце(const формы::Описание& строка, формы::Описание метка) {
    // Two more blanks make the end a gap of its own, the text's last.
    формы::Описание с_концом = строка;
    с_концом.текст += QStringLiteral("  ");
    const auto пропуски = Пропуски(с_концом.текст);
    return В_пропуске(с_концом, int(пропуски.size()) - 1, std::move(метка));
}

std::vector<формы::Описание> Индексы_в_пропусках(const формы::Описание& строка, std::vector<формы::Описание> индексы) {
    for (size_t n = 0; n < индексы.size(); ++n) {
        const Место_пропуска м = Пропуск(строка, int(n));
        if (!м.найден) continue;
        индексы[n].Место(строка.слева + м.x, строка.сверху + м.y + м.высота_строки / 2).В_рамке(строка.в_рамке);
    }
    return индексы;
}

}  // namespace шаблоны
