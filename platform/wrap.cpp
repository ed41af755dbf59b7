#include "platform/wrap.h"

#include <QFontMetricsF>
#include <QHash>
#include <cmath>
#include <memory>

namespace формы {

namespace {

bool Пробел(QChar c) { return c == u' ' || c == u'\t'; }

QStringList Абзацы(const QString& текст) {
    QStringList абзацы;
    qsizetype начало = 0;
    for (qsizetype i = 0; i < текст.size(); ++i) {
        const QChar c = текст[i];
        if (c == u'\r' || c == u'\n') {
            абзацы << текст.mid(начало, i - начало);
            if (c == u'\r' && i + 1 < текст.size() && текст[i + 1] == u'\n') ++i;
            начало = i + 1;
        }
    }
    абзацы << текст.mid(начало);
    return абзацы;
}

// A text measured two ways: a label's lines are measured in a font hinted onto whole pixels (as
// Windows measures) and must fit as they are drawn too, so a line's width is the hinted one when
// it ends in blanks and the larger of the two otherwise. A plain measure gives both the same.
struct Две {
    double подогнано = 0, нарисовано = 0;
    Две& operator+=(const Две& д) {
        подогнано += д.подогнано;
        нарисовано += д.нарисовано;
        return *this;
    }
    double Ширина(bool кончается_пробелом) const { return кончается_пробелом ? подогнано : std::max(подогнано, нарисовано); }
};

// The width of a text, nearly: the sum of its characters' advances, each measured once (for a
// font, once for the program); kerning and the joins of Latin and Cyrillic move a line's width by
// a little. Only where that sum comes close to the line's width is the line measured whole, once
// or twice a line: the breaking is linear in the text's length, and it breaks exactly where
// measuring every line whole would.
class Мерка {
public:
    // `ширина`: a text measured whole, in the hinted font, the drawn one or both (a measure that is
    // the same for both may give both always); `знака`: one character's advance, where the font
    // gives it without laying the character out as a text (the same width, many times faster).
    using Ширина_текста = std::function<Две(const QString&, bool подогнано, bool нарисовано)>;
    explicit Мерка(Ширина_текста ширина, std::function<Две(QChar)> знака = {})
        : ширина_(std::move(ширина)), знака_(std::move(знака)) {}

    Две Кусок(QStringView кусок) {
        Две w;
        for (QChar c : кусок) w += Знак(c);
        return w;
    }
    Две Знак(QChar c) {
        auto it = знаки_.constFind(c.unicode());
        if (it != знаки_.constEnd()) return *it;
        const Две w = знака_ && !c.isSurrogate() && !c.isMark() ? знака_(c) : ширина_(QString(c), true, true);
        знаки_.insert(c.unicode(), w);
        return w;
    }
    Две Точно(QStringView текст) { return ширина_(текст.toString(), true, true); }
    // `текст` measured whole in the fonts asked for; the other keeps its width `примерно`.
    Две Точно(QStringView текст, Две примерно, bool подогнано, bool нарисовано) {
        const Две w = ширина_(текст.toString(), подогнано, нарисовано);
        if (подогнано) примерно.подогнано = w.подогнано;
        if (нарисовано) примерно.нарисовано = w.нарисовано;
        return примерно;
    }

private:
    Ширина_текста ширина_;
    std::function<Две(QChar)> знака_;
    QHash<char16_t, Две> знаки_;
};

// How far the sum of the advances of `не_сверено` of a line, added since it was last measured
// whole, may be from what measuring it whole gives.
double Запас(double не_сверено) { return 3 + не_сверено * 0.05; }

qsizetype Без_хвоста(QStringView строка) {
    qsizetype n = строка.size();
    while (n > 0 && Пробел(строка[n - 1])) --n;
    return n;
}

QStringList Разбить(const QString& текст, double ширина, Мерка& мерка) {
    QStringList строки;
    for (const QString& абзац : Абзацы(текст)) {
        // The line being filled, `занято` wide; of that, `сверено` was measured whole.
        QString строка;
        Две занято, сверено;
        bool после_переноса = false;  // the line was started by a wrap, not by the paragraph
        auto перенести = [&] {
            строки << строка.left(Без_хвоста(строка));
            строка.clear();
            занято = сверено = {};
            после_переноса = true;
        };
        // Runs of blanks and runs of other characters, in order.
        qsizetype начало = 0;
        while (начало < абзац.size()) {
            qsizetype конец = начало + 1;
            while (конец < абзац.size() && Пробел(абзац[конец]) == Пробел(абзац[начало])) ++конец;
            const QStringView кусок = QStringView(абзац).mid(начало, конец - начало);
            const bool пробелы = Пробел(кусок[0]);
            if (пробелы && строка.isEmpty() && после_переноса) {  // swallowed at the break
                начало = конец;
                continue;
            }
            Две вместе = занято;
            вместе += мерка.Кусок(кусок);
            // Each font's width is measured whole only where its sum comes close to the line's
            // width (a line ending in blanks goes by the hinted one alone): elsewhere the sum
            // decides as surely. A tab reaches to the next tab stop, so its width depends on where
            // it stands: a line with one is measured whole.
            const bool с_табом = кусок.contains(u'\t');
            const bool точно_п =
                с_табом || std::abs(вместе.подогнано - ширина) <= Запас(вместе.подогнано - сверено.подогнано);
            const bool точно_н =
                с_табом || (!пробелы && std::abs(вместе.нарисовано - ширина) <= Запас(вместе.нарисовано - сверено.нарисовано));
            if (точно_п || точно_н) вместе = мерка.Точно(строка + кусок.toString(), вместе, точно_п, точно_н);
            if (вместе.Ширина(пробелы) <= ширина) {
                строка += кусок;
                занято = вместе;
                if (точно_п) сверено.подогнано = вместе.подогнано;
                if (точно_н) сверено.нарисовано = вместе.нарисовано;
                начало = конец;
                continue;
            }
            if (пробелы) {
                // Blanks that do not fit end the line and are swallowed, however many there are.
                if (!строка.isEmpty()) перенести();
                else после_переноса = true;
                начало = конец;
                continue;
            }
            if (Без_хвоста(строка) > 0) {
                перенести();  // the word starts the next line
                continue;
            }
            // A word wider than the whole line is cut between characters: each piece is the
            // longest that fits, one character at the least.
            строка.clear();
            QStringView остаток = кусок;
            while (!остаток.isEmpty()) {
                qsizetype n = 1;
                Две w = мерка.Знак(остаток[0]), w_сверено;
                while (n < остаток.size()) {
                    Две дальше = w;
                    дальше += мерка.Знак(остаток[n]);
                    const bool точно =
                        std::abs(дальше.Ширина(false) - ширина) <=
                        Запас(std::max(дальше.подогнано - w_сверено.подогнано, дальше.нарисовано - w_сверено.нарисовано));
                    if (точно) дальше = мерка.Точно(остаток.left(n + 1));
                    if (дальше.Ширина(false) > ширина) break;
                    w = дальше;
                    if (точно) w_сверено = w;
                    ++n;
                }
                if (n == остаток.size()) {
                    строка = остаток.toString();
                    занято = w;
                    сверено = w_сверено;
                    break;
                }
                строки << остаток.left(n).toString();
                остаток = остаток.mid(n);
                после_переноса = true;
            }
            начало = конец;
        }
        строка.squeeze();  // a control keeps its lines: without the room this one grew into
        строки << строка;
    }
    строки.squeeze();
    return строки;
}

}  // namespace

QStringList Строки_без_переноса(const QString& текст) {
    QStringList строки = Абзацы(текст);
    строки.squeeze();
    return строки;
}

QStringList Разбить_на_строки(const QString& текст, double ширина,
                              const std::function<double(const QString&)>& ширина_текста) {
    Мерка мерка([&ширина_текста](const QString& s, bool, bool) {
        const double w = ширина_текста(s);
        return Две{w, w};
    });
    return Разбить(текст, ширина, мерка);
}

QStringList Разбить_на_строки(const QString& текст, double ширина, const QFont& шрифт) {
    // One measure per font for the whole program: its characters stay measured.
    static QHash<QString, std::shared_ptr<Мерка>> мерки;
    std::shared_ptr<Мерка>& мерка = мерки[шрифт.key()];
    if (!мерка) {
        QFont подогнанный(шрифт);
        подогнанный.setHintingPreference(QFont::PreferFullHinting);
        const QFontMetricsF по_пикселям(подогнанный), как_рисуется(шрифт);
        мерка = std::make_shared<Мерка>(
            [по_пикселям, как_рисуется](const QString& s, bool подогнано, bool нарисовано) {
                return Две{подогнано ? по_пикселям.horizontalAdvance(s) : 0, нарисовано ? как_рисуется.horizontalAdvance(s) : 0};
            },
            [по_пикселям, как_рисуется](QChar c) {
                return Две{по_пикселям.horizontalAdvance(c), как_рисуется.horizontalAdvance(c)};
            });
    }
    return Разбить(текст, ширина, *мерка);
}

}  // namespace формы
