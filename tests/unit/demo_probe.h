// Asking the demo tasks as a pupil would: a fresh program, Дем09 shown, the task opened from its
// button with the variant (and the right option's place) of our choosing drawn.
#pragma once

#include "tests/unit/screen_probe.h"
#include "templates/demo/task.h"
#include "templates/drawing/sign_strip.h"

#include <algorithm>
#include <map>
#include <vector>

namespace проба {

// The fixed generator of the fresh program.
inline формы::Заданный_случай& Случай() { return dynamic_cast<формы::Заданный_случай&>(*формы::Службы().случай); }

// The value r that Int(r × n + 1) turns into k.
inline double Доля_для(int k, int n) { return (k - 0.5) / n; }

// Task `экран` shown from Дем09 in a fresh program, its draw giving `вариант` (on a task with a bag
// of variants) and, on a task that draws the place of its right option, `место`.
inline шаблоны::Экран_задания& Задание(const QString& экран, int вариант, int место = 0,
                                       int ширина = 1024, int высота = 768) {
    Свежая_программа(ширина, высота);
    auto& з = dynamic_cast<шаблоны::Экран_задания&>(формы::Screens(экран));
    const int n = з.Данные_задания().Вариантов();
    // No variant or ±4 rule refuses the one asked for: the last draw compared lies beyond them all.
    з.Ход().Жребий_().прежний = int16_t(n + 10);
    if (n > 0) Случай().очередь.push_back(Доля_для(вариант, n));
    if (з.Данные_задания().место) Случай().очередь.push_back(Доля_для(место, 4));
    формы::Screens(шаблоны::кДем09).Show();
    з.Show();
    // A task that draws numbers of its own (Д1, Д2; Д18, whose Вариант holds the drawn N) has no
    // variant to pin.
    if (n > 0) {
        EXPECT_EQ(з.Ход().Вариант(), вариант) << qPrintable(экран);
    }
    if (место && з.Данные_задания().место) {
        EXPECT_EQ(з.Ход().Место(), место) << qPrintable(экран);
    }
    return з;
}

// Types `текст` into a typed task's box (as pasted: no key filter) and confirms it with ОК; whether
// the task took it as right.
inline bool Принят(шаблоны::Экран_задания& з, const QString& текст) {
    з("Ответ").SetText(текст);
    з("ОК").Нажать();
    return з(з.Данные_задания().сообщение).Caption().trimmed() == QStringLiteral("Ответ правильный! Продолжим?");
}

// Cyrillic letters that look like Latin ones read as the Latin ones: the pupil cannot tell them apart.
inline QString Латиницей(QString т) {
    static const std::map<QChar, QChar> пары = {{u'А', u'A'}, {u'В', u'B'}, {u'С', u'C'}, {u'Е', u'E'}, {u'Н', u'H'},
                                                {u'К', u'K'}, {u'М', u'M'}, {u'О', u'O'}, {u'Р', u'P'}, {u'Т', u'T'},
                                                {u'Х', u'X'}};
    for (QChar& c : т)
        if (auto п = пары.find(c); п != пары.end()) c = п->second;
    return т;
}

// The whole number the caption of `имя` shows, blanks around it left out.
inline int Число(const формы::Экран& з, const QString& имя) {
    bool ok = false;
    const int v = з(имя).Caption().trimmed().toInt(&ok);
    EXPECT_TRUE(ok) << qPrintable(имя) << ": " << qPrintable(з(имя).Caption());
    return v;
}

// A number written in base `основание`: its digits read one by one, letters as the Latin ones they
// look like; nothing else may stand in it.
inline int В_системе(const QString& цифры, int основание) {
    int v = 0;
    EXPECT_FALSE(цифры.trimmed().isEmpty());
    for (QChar c : Латиницей(цифры.trimmed())) {
        const int ц = c.isDigit() ? c.digitValue() : c.toUpper().unicode() - u'A' + 10;
        EXPECT_TRUE(ц >= 0 && ц < основание) << qPrintable(цифры) << " in base " << основание;
        v = v * основание + ц;
    }
    return v;
}

// A choice task answered knowing which of Отв1–Отв4 are true: exactly one must be; each other one
// pressed is a wrong attempt, and the true one, pressed last, is taken at the fourth attempt.
inline void Ответить_зная(шаблоны::Экран_задания& з, const std::vector<bool>& верно) {
    std::vector<int> верные, неверные;
    for (int k = 1; k <= 4; ++k) (верно[k - 1] ? верные : неверные).push_back(k);
    ASSERT_EQ(верные.size(), 1u) << "options true by the data";
    for (int k : неверные) {
        з(QString("Отв%1").arg(k)).Нажать();
        EXPECT_EQ(з(з.Данные_задания().сообщение).Caption(), "Ваш ответ неверный! Посмотрите объяснение") << "Отв" << k;
        EXPECT_FALSE(з("Вопросы").Visible()) << "Отв" << k << " taken as right";
    }
    EXPECT_EQ(з.Ход().Неверных(), 3);
    з(QString("Отв%1").arg(верные[0])).Нажать();
    EXPECT_EQ(з(з.Данные_задания().сообщение).Caption(), "Ответ правильный с 4-й попытки. Продолжим?");
    EXPECT_TRUE(з("Вопросы").Visible());
}

// Where a point (twips, in the label's container) falls on the drawn lines of the label `метка`:
// the line, the character under it (-1 before the line's start, the line's length past its end), and
// whether that is a gap of blanks or the room before the line; `перед` is then the first character
// after the gap, the one a sign standing there belongs to.
struct Место_на_надписи {
    int строка = -1;   // -1: on none of its lines
    QString текст;     // that line
    qsizetype под = -1;
    bool в_промежутке = false;
    qsizetype перед = -1;
};

inline Место_на_надписи Где_на_надписи(const формы::Элемент& метка, double x, double y) {
    Место_на_надписи м;
    const QStringList строки = метка.Строки_надписи();
    const double ниже = y - метка.Top();
    if (ниже < 0 || ниже >= строки.size() * формы::Высота_строки(метка.Font())) return м;
    м.строка = int(ниже / формы::Высота_строки(метка.Font()));
    м.текст = строки[м.строка];
    const QString& т = м.текст;
    // A centred or right-aligned label starts each line where its width leaves room for it.
    const double ширина = формы::Ширина_текста(т, метка.Font(), true);
    const double начало = метка.Alignment() == формы::Выравнивание::По_центру ? (метка.Width() - ширина) / 2
                          : метка.Alignment() == формы::Выравнивание::Справа ? метка.Width() - ширина
                                                                            : метка.Поля_надписи() * формы::Твипов_в_пикселе;
    const double правее = x - метка.Left() - начало;
    if (правее < 0) {
        м.под = -1;
    } else {
        м.под = 0;
        while (м.под < т.size() && формы::Ширина_текста(т.left(м.под + 1), метка.Font(), true) < правее) ++м.под;
        if (м.под >= т.size() || т[м.под] != u' ') return м;
    }
    м.в_промежутке = true;
    м.перед = std::max<qsizetype>(м.под, 0);
    while (м.перед < т.size() && т[м.перед] == u' ') ++м.перед;
    return м;
}

// Where the sign of the strip `полоса` stands on the label `метка`: the middle of the sign, a third
// of a line above its baseline.
inline Место_на_надписи Где_знак(const формы::Элемент& метка, const формы::Элемент& полоса) {
    const std::optional<шаблоны::Знак_полосы> знак = шаблоны::Знак_на_полосе(полоса);
    if (!знак) return {};
    return Где_на_надписи(метка, полоса.Left() + (знак->слева + знак->справа) / 2,
                          полоса.Top() + знак->базовая - формы::Высота_строки(метка.Font()) / 3);
}

// The caption of the label `метка` as the pupil reads it: its drawn lines joined by blanks, with
// `знак` written before the character that each sign strip of its frame stands before. A strip
// counts where its sign is in view (it and its frame shown, the sign inside the frame) on one of
// the label's lines; a sign over a character or past the line's end is a failure.
inline QString Со_знаками(const формы::Экран& экран, const QString& метка, const QString& знак = QStringLiteral("¬")) {
    const формы::Элемент& м = экран(метка);
    QStringList строки = м.Строки_надписи();
    std::vector<std::vector<qsizetype>> знаки(строки.size());
    const формы::Элемент* рамка = м.Parent();
    for (const auto& п : экран.Элементы()) {
        const std::optional<шаблоны::Знак_полосы> знак = шаблоны::Знак_на_полосе(*п);
        if (!знак || п->Parent() != рамка || !п->Действительно_видим()) continue;
        const double ширина_рамки = рамка ? рамка->Width() : экран.Width();
        if (п->Left() + знак->слева < 0 || п->Left() + знак->справа > ширина_рамки) continue;
        const Место_на_надписи где = Где_знак(м, *п);
        if (где.строка < 0) continue;
        if (!где.в_промежутке) {
            ADD_FAILURE() << qPrintable(экран.Имя()) << " " << qPrintable(п->Name()) << ": the sign stands over \""
                          << qPrintable(где.текст.mid(где.под, 6)) << "\" of \"" << qPrintable(где.текст) << "\"";
            continue;
        }
        знаки[где.строка].push_back(где.перед);
    }
    for (qsizetype i = 0; i < строки.size(); ++i) {
        std::sort(знаки[i].rbegin(), знаки[i].rend());
        for (qsizetype где : знаки[i]) строки[i].insert(где, знак);
    }
    return строки.join(u' ');
}

}  // namespace проба
