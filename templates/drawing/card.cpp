// Text cards: the card markup turned into the content of a forms-layer text card.
#include "templates/drawing/card.h"
#include "templates/drawing/card_detail.h"

#include <algorithm>

namespace шаблоны {

// ---------------------------------------------------------------------------------------------
// Markup

std::vector<Строка_текста> Разобрать_разметку(const QString& текст) {
    // Starting with one line keeps строки.back() valid, so even an empty text returns one line
    // without runs, and each break adds exactly one more.
    std::vector<Строка_текста> строки(1);
    bool жирный = false, подчёркнутый = false;
    int сдвиг = 0;
    QString набор;
    // Stores the pending characters under the styles now in force, so every marker has to call
    // this before it changes a flag. Equal neighbours are joined: "a****b" turns bold on and off
    // with nothing between and ends as the single run "ab".
    auto сбросить = [&] {
        if (набор.isEmpty()) return;
        Строка_текста& строка = строки.back();
        if (!строка.empty() && строка.back().жирный == жирный && строка.back().подчёркнутый == подчёркнутый &&
            строка.back().сдвиг == сдвиг)
            строка.back().текст += набор;
        else
            строка.push_back({набор, жирный, подчёркнутый, сдвиг});
        набор.clear();
    };
    // Where the current line ends, to look for the closing brace of an index.
    auto конец_строки = [&](qsizetype от) {
        qsizetype i = от;
        while (i < текст.size() && текст[i] != u'\n' && текст[i] != u'\r') ++i;
        return i;
    };
    const qsizetype n = текст.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = текст[i];
        // At the last character this is a null QChar, which matches no marker, so a lone "*" or
        // "_" at the end stays text.
        const QChar следующий = i + 1 < n ? текст[i + 1] : QChar();
        if (c == u'\r' || c == u'\n') {
            сбросить();
            сдвиг = 0;  // an index never runs past its line
            if (c == u'\r' && следующий == u'\n') ++i;
            строки.emplace_back();
        } else if (c == u'*' && следующий == u'*') {
            сбросить();
            жирный = !жирный;
            ++i;
        } else if (c == u'_' && следующий == u'_') {
            // Tested before the index branch, so in "__{" the underscores toggle underline and the
            // brace is plain text.
            сбросить();
            подчёркнутый = !подчёркнутый;
            ++i;
        } else if ((c == u'^' || c == u'_') && следующий == u'{' && сдвиг == 0 &&
                   текст.indexOf(u'}', i + 2) >= 0 && текст.indexOf(u'}', i + 2) < конец_строки(i + 2)) {
            сбросить();
            // Indexes don't nest: inside one, another "^{" or "_{" is text and the first "}"
            // closes. "^{a_{b}c}" gives a raised "a_{b" followed by a normal "c}".
            сдвиг = c == u'^' ? 1 : -1;
            ++i;
        } else if (c == u'}' && сдвиг != 0) {
            сбросить();
            сдвиг = 0;
        } else {
            набор += c;
        }
    }
    сбросить();
    // A card keeps its text for good: without the room its pieces grew into.
    for (Строка_текста& строка : строки) {
        for (Кусок_текста& кусок : строка) кусок.текст.squeeze();
        строка.shrink_to_fit();
    }
    строки.shrink_to_fit();
    return строки;
}

namespace {

// Also true for a line with no runs at all, which is what "" or "****" parses to.
bool Пустая(const Строка_текста& строка) {
    return std::all_of(строка.begin(), строка.end(), [](const Кусок_текста& к) { return к.текст.isEmpty(); });
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::shared_ptr<формы::Изображение> Карточка(double ширина, double высота, const QString& текст,
                                             const Оформление_карточки& оформление) {
    формы::Содержимое_карточки с;
    с.выше = Разобрать_разметку(текст);
    // A text with nothing to show leaves the card without lines; "\n" parses to two lines and is
    // kept.
    if (с.выше.size() == 1 && Пустая(с.выше[0])) с.выше.clear();
    return формы::Текстовая_карточка(ширина, высота, std::move(с), оформление);
}

std::shared_ptr<формы::Изображение> Таблица(double ширина, double высота, const std::vector<QStringList>& строки,
                                            const QString& текст_выше, const QString& текст_ниже,
                                            const Оформление_карточки& оформление) {
    формы::Содержимое_карточки с;
    // The parser would turn an empty string into one blank line, hence the checks.
    if (!текст_выше.isEmpty()) с.выше = Разобрать_разметку(текст_выше);
    if (!текст_ниже.isEmpty()) с.ниже = Разобрать_разметку(текст_ниже);
    for (const QStringList& ряд : строки) {
        std::vector<std::vector<Строка_текста>> клетки;
        // Each cell is parsed separately, so an unclosed "**" ends with its cell. An empty cell
        // still holds one blank line and keeps its place in the row.
        for (const QString& клетка : ряд) клетки.push_back(Разобрать_разметку(клетка));
        с.таблица.push_back(std::move(клетки));
    }
    return формы::Текстовая_карточка(ширина, высота, std::move(с), оформление);
}

double Кегль_карточки(double ширина, double высота, const QString& текст, const Оформление_карточки& оформление) {
    // Built through Карточка, so the measured content is the same as the drawn card's; its size in
    // twips is converted to pixels for the rectangle.
    const auto карточка = Карточка(ширина, высота, текст, оформление);
    return Кегль_изображения(*карточка, QRectF(0, 0, ширина / формы::Твипов_в_пикселе, высота / формы::Твипов_в_пикселе));
}

}  // namespace шаблоны
