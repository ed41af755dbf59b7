// The key-number tasks Д6, Д8, Д9 and Д10, every variant (and place) solved from what the screen
// shows: Д6's fragment run on an array, Д8's statement and options compared on their whole truth
// table, Д9's options evaluated on the truth table's rows, Д10's timetable searched for the earliest
// arrival. The screen must take exactly the key of the one true option.
#include "tests/unit/demo_probe.h"
#include "tests/unit/logic_statement.h"

#include "templates/drawing/sign_strip.h"

#include <QRegularExpression>
#include <functional>
#include <map>
#include <optional>
#include <set>

using шаблоны::Экран_задания;

namespace {

// Types a digit into Ответ as the key road does: KeyPress judges it, a key it lets pass enters.
void Набрать(Экран_задания& з, int цифра) {
    int код = '0' + цифра;
    з.Э("Ответ").KeyPress(код);
    if (код) з.Э("Ответ").SetText(з.Э("Ответ").Text() + QChar(char16_t(код)));
}

// The keys of the options that `верно` finds true; then every other key typed must be refused as a
// wrong attempt and the true one taken, leaving in view only the option `видно(k)` says is shown.
void Проверить_ключи(Экран_задания& з, const std::vector<bool>& верно, const QStringList& ответы,
                     const QString& что) {
    std::vector<int> верные;
    for (int k = 1; k <= 4; ++k)
        if (верно[k - 1]) верные.push_back(k);
    ASSERT_EQ(верные.size(), 1u) << qPrintable(что) << ": options true by the data";
    const int ключ = верные[0];
    int неверных = 0;
    for (int k = 1; k <= 4; ++k) {
        if (k == ключ) continue;
        Набрать(з, k);
        EXPECT_TRUE(з.Э("Ответ").Enabled()) << qPrintable(что) << ": key " << k << " taken";
        EXPECT_EQ(з.Ход().Неверных(), ++неверных) << qPrintable(что);
    }
    Набрать(з, ключ);
    EXPECT_FALSE(з.Э("Ответ").Enabled()) << qPrintable(что) << ": the true key " << ключ << " refused";
    EXPECT_EQ(з.Э("Ответ").Text(), QString::number(ключ)) << qPrintable(что);
    EXPECT_TRUE(з.Э("Повтор").Visible()) << qPrintable(что);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(з.Э(ответы[k - 1]).Visible(), k == ключ) << qPrintable(что) << ": option " << k;
}

// ---------------------------------------------------------------------------------------------
// Д6: the fragment, run on an n × n array of distinct values, and what the options say.

enum class Обмен { Строки, Столбцы, Диагональ_строка, Диагональ_столбец, Неизвестно };

Обмен Что_меняет(const QString& фрагмент, int n, int k) {
    // "c = A(i,i)", "A(i,i ) = A(k,i)", "A(k,i) = c": the three assignments of the loop body.
    static const QRegularExpression присваивание(R"((c|A\(\s*(\w)\s*,\s*(\w)\s*\))\s*=\s*(c|A\(\s*(\w)\s*,\s*(\w)\s*\)))");
    std::vector<QRegularExpressionMatch> шаги;
    for (auto it = присваивание.globalMatch(фрагмент); it.hasNext();) шаги.push_back(it.next());
    EXPECT_EQ(шаги.size(), 3u) << qPrintable(фрагмент);
    std::vector<std::vector<int>> a(n + 1, std::vector<int>(n + 1));
    for (int r = 1; r <= n; ++r)
        for (int s = 1; s <= n; ++s) a[r][s] = r * 100 + s;
    const auto b = a;
    int c = 0;
    for (int i = 1; i <= n; ++i) {
        auto индекс = [&](const QString& x) { return x == "i" ? i : x == "k" ? k : x.toInt(); };
        for (const auto& ш : шаги) {
            const int значение = ш.captured(4) == "c" ? c : a[индекс(ш.captured(5))][индекс(ш.captured(6))];
            if (ш.captured(1) == "c") c = значение;
            else a[индекс(ш.captured(2))][индекс(ш.captured(3))] = значение;
        }
    }
    std::set<std::pair<int, int>> изменены, ожидаемые;
    for (int r = 1; r <= n; ++r)
        for (int s = 1; s <= n; ++s)
            if (a[r][s] != b[r][s]) изменены.insert({r, s});
    auto такие = [&](const std::function<bool(int, int)>& где) {
        std::set<std::pair<int, int>> м;
        for (int r = 1; r <= n; ++r)
            for (int s = 1; s <= n; ++s)
                if (где(r, s)) м.insert({r, s});
        return м == изменены;
    };
    if (такие([&](int r, int) { return r == 1 || r == k; })) return Обмен::Строки;
    if (такие([&](int, int s) { return s == 1 || s == k; })) return Обмен::Столбцы;
    if (такие([&](int r, int s) { return (r == s || r == k) && !(r == k && s == k); })) return Обмен::Диагональ_строка;
    if (такие([&](int r, int s) { return (r == s || s == k) && !(r == k && s == k); })) return Обмен::Диагональ_столбец;
    return Обмен::Неизвестно;
}

Обмен Что_говорит(const QString& вариант) {
    const bool диагональ = вариант.contains("диагонали");
    if (вариант.contains("строк")) return диагональ ? Обмен::Диагональ_строка : Обмен::Строки;
    if (вариант.contains("столбц")) return диагональ ? Обмен::Диагональ_столбец : Обмен::Столбцы;
    return Обмен::Неизвестно;
}

TEST(Задания_номера, Д6_каждый_фрагмент_и_место) {
    for (int вариант = 1; вариант <= 4; ++вариант)
        for (int место = 1; место <= 4; ++место) {
            Экран_задания& з = проба::Задание("Д6", вариант, место);
            const QString что = QString("Д6 variant %1 place %2").arg(вариант).arg(место);
            const Обмен обмен = Что_меняет(з.Э("зад2").Caption(), 5, 3);
            ASSERT_NE(обмен, Обмен::Неизвестно) << qPrintable(что);
            std::vector<bool> верно;
            for (int k = 1; k <= 4; ++k) {
                const QString подпись = з.Э(QString("от%1").arg(k)).Caption();
                EXPECT_TRUE(подпись.startsWith(QString::number(k) + ")")) << qPrintable(подпись);
                верно.push_back(Что_говорит(подпись) == обмен);
            }
            Проверить_ключи(з, верно, {"от1", "от2", "от3", "от4"}, что);
            // One explanation, at every wrong key; nothing turns red.
            EXPECT_TRUE(з.Э("Пояснение").Visible()) << qPrintable(что);
            for (int k = 1; k <= 4; ++k) EXPECT_EQ(з.Э(QString("от%1").arg(k)).BackColor(), 0xC0FFFFu);
        }
}

// ---------------------------------------------------------------------------------------------
// Д8: the statement in view and the four options read with the signs the pupil sees over their
// gaps, each a function of A, B, C; the right option is the one equal to the statement on every row.

// The one label of the frame `рамка`: the expression it shows.
QString Выражение_рамки(const Экран_задания& з, const QString& рамка) {
    QStringList метки;
    for (const auto& э : з.Элементы())
        if (э->вид() == формы::Вид::Надпись && э->Parent() == &з.Э(рамка)) метки << э->Name();
    EXPECT_EQ(метки.size(), 1) << qPrintable(рамка);
    return метки.isEmpty() ? QString() : проба::Со_знаками(з, метки[0]);
}

std::optional<проба::Высказывание::Функция> Над_буквами(const QString& выражение) {
    const auto ф = проба::Высказывание::Разобрать(выражение, проба::Переменная);
    EXPECT_TRUE(ф) << qPrintable(выражение);
    return ф;
}

TEST(Задания_номера, Д8_каждый_вариант) {
    const std::set<QChar> буквы = {u'A', u'B', u'C'};
    for (int вариант = 1; вариант <= 4; ++вариант) {
        Экран_задания& з = проба::Задание("Д8", вариант);
        QString что = QString("Д8 variant %1").arg(вариант);
        QStringList в_виду;
        for (const QString рамка : {"зад1", "зад2", "зад3", "зад4"})
            if (з.Э(рамка).Действительно_видим()) в_виду << рамка;
        ASSERT_EQ(в_виду.size(), 1) << qPrintable(что) << ": statements in view " << qPrintable(в_виду.join(' '));
        const QString условие = Выражение_рамки(з, в_виду[0]);
        что += ": " + условие;
        const auto ф = Над_буквами(условие);
        ASSERT_TRUE(ф) << qPrintable(что);
        std::vector<bool> верно;
        for (int k = 1; k <= 4; ++k) {
            const auto г = Над_буквами(Выражение_рамки(з, QString("Отв%1").arg(k)));
            верно.push_back(г && проба::Равносильны(*ф, *г, буквы));
        }
        Проверить_ключи(з, верно, {"Отв1", "Отв2", "Отв3", "Отв4"}, что);
    }
}

// The explanations, shown after two wrong keys, read as true identities: de Morgan's rules and
// ¬(¬B) = B, and the worked example, each side of every "=" the same function.
TEST(Задания_номера, Д8_пояснения_верны) {
    Экран_задания& з = проба::Задание("Д8", 1);
    Набрать(з, 2);
    Набрать(з, 3);
    ASSERT_TRUE(з.Э("Пояснение1").Действительно_видим() && з.Э("Пояснение2").Действительно_видим());
    static const QRegularExpression равенство(QStringLiteral(R"([¬()A-Z/\\ ]+(=[¬()A-Z/\\ ]+)+)"));
    int равенств = 0;
    for (const char* метка : {"Label3", "Label1"}) {
        const QString текст = проба::Со_знаками(з, метка);
        for (auto it = равенство.globalMatch(текст); it.hasNext();) {
            const QStringList части = it.next().captured().split(u'=');
            std::set<QChar> буквы;
            for (const QChar c : части.join(QString())) if (c >= u'A' && c <= u'Z') буквы.insert(c);
            const auto первая = Над_буквами(части[0]);
            for (const QString& часть : части.mid(1)) {
                const auto другая = Над_буквами(часть);
                EXPECT_TRUE(первая && другая && проба::Равносильны(*первая, *другая, буквы))
                    << qPrintable(части[0]) << " = " << qPrintable(часть) << " in \"" << qPrintable(текст) << "\"";
            }
            ++равенств;
        }
    }
    // ¬(M ∨ N), ¬(M ∧ N), ¬(¬B) and the example.
    EXPECT_EQ(равенств, 4);
}

// ---------------------------------------------------------------------------------------------
// Д9: an option's caption with the signs in view read as an expression, evaluated on the rows.

// ¬ binds first, then ∧, then ∨. `не` says which of X, Y, Z carries a sign.
bool Значение(const QString& caption, const std::map<QChar, bool>& не, const std::map<QChar, bool>& аргументы) {
    const QString текст = QString(caption).remove(u' ');
    bool сумма = false, произведение = true;
    for (int i = 0; i < текст.size();) {
        const QChar буква = текст[i];
        EXPECT_TRUE(аргументы.count(буква)) << qPrintable(caption);
        произведение = произведение && (аргументы.at(буква) != не.at(буква));
        ++i;
        if (i >= текст.size()) break;
        const QString знак = текст.mid(i, 2);
        i += 2;
        if (знак == "\\/") {
            сумма = сумма || произведение;
            произведение = true;
        } else {
            EXPECT_EQ(знак, "/\\") << qPrintable(caption);
        }
    }
    return сумма || произведение;
}

TEST(Задания_номера, Д9_каждый_вариант_и_место) {
    const QStringList подписи = {"Отв11", "Отв12", "ОТв13", "Отв14"};
    for (int вариант = 1; вариант <= 8; ++вариант)
        for (int место = 1; место <= 4; ++место) {
            Экран_задания& з = проба::Задание("Д9", вариант, место);
            const QString что = QString("Д9 variant %1 place %2").arg(вариант).arg(место);
            std::vector<bool> верно(4, true);
            for (int k = 1; k <= 4; ++k) {
                const QString рамка = QString("Отв%1").arg(k);
                std::map<QChar, bool> не;
                for (int б = 0; б < 3; ++б) {
                    // A sign is in view when it is shown and its sign lies inside the option's frame.
                    const формы::Элемент& полоса = з.Э(QString("Image1%1%2").arg(k).arg(б + 1));
                    const auto знак = шаблоны::Знак_на_полосе(полоса);
                    ASSERT_TRUE(знак);
                    не[QString("XYZ")[б]] = полоса.Visible() && полоса.Left() + знак->слева >= 0 &&
                                           полоса.Left() + знак->справа <= з.Э(рамка).Width();
                }
                for (int ряд = 1; ряд <= 3; ++ряд) {
                    std::map<QChar, bool> а;
                    for (const QChar буква : QString("XYZ")) а[буква] = з.Э(буква + QString::number(ряд)).Caption() == "1";
                    const bool F = з.Э("F" + QString::number(ряд)).Caption() == "1";
                    if (Значение(з.Э(подписи[k - 1]).Caption(), не, а) != F) верно[k - 1] = false;
                }
            }
            Проверить_ключи(з, верно, {"Отв1", "Отв2", "Отв3", "Отв4"}, что);
        }
}

// A showing given up with Ctrl leaves its red frames and signs; the next showing of another
// variant shows only its own.
TEST(Задания_номера, После_выхода_по_Ctrl_показ_чистый) {
    for (const QString экран : {"Д9", "Д10"}) {
        Экран_задания& з = проба::Задание(экран, 4, экран == "Д9" ? 4 : 0);
        Набрать(з, 1);
        Набрать(з, 2);
        int ctrl = 17;
        з.Э("Ответ").KeyDown(ctrl, 2);
        EXPECT_EQ(формы::Приложение::Текущее().Передний()->Имя(), "Рез");
        const int n = з.Данные_задания().Вариантов();
        проба::Случай().очередь.push_back(проба::Доля_для(1, n));
        if (з.Данные_задания().место) проба::Случай().очередь.push_back(проба::Доля_для(2, 4));
        з.Show();
        EXPECT_EQ(з.Ход().Вариант(), 1);
        EXPECT_EQ(з.Ход().Неверных(), 2) << qPrintable(экран);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_TRUE(з.Э(QString("Отв%1").arg(k)).Visible());
            EXPECT_EQ(з.Э(QString("Отв%1").arg(k)).BackColor(), 0xC0FFFFu) << qPrintable(экран);
        }
        if (экран == "Д9") {
            // Variant 1 at place 2: K stands in Отв1, no sign of its own.
            EXPECT_EQ(з.Э("Отв11").Caption(), " X /\\ Y /\\ Z");
            for (int б = 1; б <= 3; ++б) EXPECT_FALSE(з.Э(QString("Image11%1").arg(б)).Visible());
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Д10: the earliest arrival by the timetable shown.

int Минуты(const QString& время) {
    const QStringList ч = время.split(':');
    return ч[0].toInt() * 60 + ч[1].toInt();
}

// The earliest time at `куда`, leaving `откуда` at 0:00 on any flights in time order; a flight that
// lands at an earlier clock time than it leaves lands `сдвиг` minutes later than written.
int Раньше_всего(const std::vector<QStringList>& рейсы, const QString& откуда, const QString& куда, int сдвиг) {
    std::map<QString, int> когда = {{откуда, 0}};
    for (bool дальше = true; дальше;) {
        дальше = false;
        for (const QStringList& р : рейсы) {
            const auto где = когда.find(р[0]);
            const int вылет = Минуты(р[2]);
            if (где == когда.end() || где->second > вылет) continue;
            const int прилёт = Минуты(р[3]) + (Минуты(р[3]) < вылет ? сдвиг : 0);
            if (!когда.count(р[1]) || когда[р[1]] > прилёт) {
                когда[р[1]] = прилёт;
                дальше = true;
            }
        }
    }
    return когда.count(куда) ? когда[куда] : -1;
}

TEST(Задания_номера, Д10_каждый_вариант) {
    for (int вариант = 1; вариант <= 4; ++вариант) {
        Экран_задания& з = проба::Задание("Д10", вариант);
        const QString что = QString("Д10 variant %1").arg(вариант);
        std::vector<QStringList> рейсы;
        for (int ряд = 0; ряд < 10; ++ряд) {
            QStringList р;
            for (int с = 1; с <= 4; ++с) р << з("Label14", 4 * ряд + с).Caption();
            рейсы.push_back(р);
        }
        const QString откуда = з.Э("зад2").Caption(), куда = з.Э("зад3").Caption();
        const int время = Раньше_всего(рейсы, откуда, куда, 0);
        ASSERT_GT(время, 0) << qPrintable(что);
        // Whether the odd flight lands the same day or the next changes no answer.
        EXPECT_EQ(Раньше_всего(рейсы, откуда, куда, 24 * 60), время) << qPrintable(что);
        std::vector<bool> верно;
        for (int k = 1; k <= 4; ++k) верно.push_back(Минуты(з.Э(QString("от%1").arg(k)).Caption()) == время);
        Проверить_ключи(з, верно, {"Отв1", "Отв2", "Отв3", "Отв4"}, что);
        EXPECT_TRUE(з.Э("Пояснение").Visible());
    }
}

// Д8's first explanation: the first rule's closing point ends its line; no line starts with it.
TEST(Задания_номера, Д8_точка_правила_не_начинает_строку) {
    Экран_задания& з = проба::Задание("Д8", 1);
    Набрать(з, 2);
    ASSERT_TRUE(з.Э("Пояснение1").Visible());
    const QStringList строки = з.Э("Label3").Строки_надписи();
    ASSERT_EQ(строки.size(), 2) << qPrintable(строки.join("|"));
    EXPECT_TRUE(строки[0].endsWith("N .")) << qPrintable(строки[0]);
    for (const QString& строка : строки) EXPECT_FALSE(строка.trimmed().startsWith(u'.')) << qPrintable(строка);
}

// Д6 keeps its own window: its statement is centred on the display, and moved only where that
// would take it out of the window (a display wider than about 1323 px); the task answered right,
// left for the list beside it and opened again, has its showing booked as Вопросы books it and
// starts a clean showing on the new data.
TEST(Задания_номера, Д6_в_своём_окне) {
    struct Случай_дисплея {
        int ширина, высота;
        double left;
    };
    for (const auto& [ширина, высота, left] : {Случай_дисплея{1024, 768, 2722.5}, {1280, 1024, 4642.5},
                                                {1920, 1080, 14880 - 9915}, {800, 600, 1042.5}, {640, 480, 0}}) {
        Экран_задания& з = проба::Задание("Д6", 1, 3, ширина, высота);
        EXPECT_DOUBLE_EQ(з.Э("Задание").Left(), left) << ширина;
        Набрать(з, 3);
        ASSERT_FALSE(з.Э("Ответ").Enabled());
        проба::Случай().очередь.push_back(проба::Доля_для(2, 4));
        проба::Случай().очередь.push_back(проба::Доля_для(1, 4));
        формы::Screens(шаблоны::кДем09)("Д_6").Нажать();
        EXPECT_EQ(Модуль1::Список_верных, " Д6");
        EXPECT_EQ(з.Ход().Вариант(), 2);
        EXPECT_TRUE(з.Э("Ответ").Enabled());
        EXPECT_EQ(з.Э("Ответ").Text(), "");
        for (int k = 1; k <= 4; ++k) EXPECT_TRUE(з.Э(QString("от%1").arg(k)).Visible());
        for (const char* уход : {"Вопросы", "Повтор", "Результат"}) EXPECT_FALSE(з.Э(уход).Visible());
    }
}

}  // namespace
