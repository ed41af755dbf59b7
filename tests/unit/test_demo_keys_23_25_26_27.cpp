// The typed tasks Д23, Д25, Д26, Д27: every variant solved from what its screen shows, and the screen
// takes exactly that answer.
#include "tests/unit/demo_probe.h"

#include "templates/drawing/sign_strip.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <functional>
#include <map>

namespace {

using проба::Задание;

// Types `текст` into the task's box and confirms it; whether the task took it as right.
bool Принят(шаблоны::Экран_задания& з, const QString& текст) {
    з("Ответ").SetText(текст);
    з("ОК").Нажать();
    return з("КакойОтвет").Caption().trimmed() == QStringLiteral("Ответ правильный! Продолжим?");
}

QString Подпись(шаблоны::Экран_задания& з, const QString& имя) { return з(имя).Caption(); }

// ---- Д25: the chains of symbols, built by the rule the screen states ----
QString Цепочка(int строк, bool новый_первым, bool цифры) {
    QString ц;
    for (int i = 1; i <= строк; ++i) {
        const QString новый = цифры ? QString::number(i) : QString(QChar(u'A' + i - 1));
        ц = новый_первым ? новый + ц + ц : ц + ц + новый;
    }
    return ц;
}

TEST(Демо_Д25, Каждый_вариант_решён_по_правилу_экрана) {
    for (int в = 1; в <= 6; ++в) {
        SCOPED_TRACE(в);
        auto& з = Задание("Д25", в);
        const QString правило = Подпись(з, "зад6");
        const bool первым = правило.contains("сначала");
        const bool цифры = Подпись(з, "зад1").startsWith("цифры");
        // The shown lines (1)–(4) follow the rule; letters compared by their look, the chains mix
        // Cyrillic look-alikes.
        auto как_латиница = [](QString s) {
            const QString кир = "АВСЕ", лат = "ABCE";
            for (int i = 0; i < кир.size(); ++i) s.replace(кир[i], лат[i]);
            return s;
        };
        for (int n = 1; n <= 4; ++n) {
            const QString строка = Подпись(з, QString("зад1%1").arg(n)).section(' ', -1);
            EXPECT_EQ(как_латиница(строка), Цепочка(n, первым, цифры)) << "line " << n;
        }
        const QString восьмая = Цепочка(8, первым, цифры);
        ASSERT_EQ(восьмая.size(), 255);
        const QString вопрос = Подпись(з, "зад15");
        QString ответ;
        if (вопрос.contains("7 символов")) ответ = восьмая.mid(125, 7);
        else if (вопрос.contains("согласных"))
            ответ = QString::number(std::count_if(восьмая.begin(), восьмая.end(), [](QChar c) { return !QString("AEIOUY").contains(c); }));
        else if (вопрос.contains("простыми"))
            ответ = QString::number(std::count_if(восьмая.begin(), восьмая.end(), [](QChar c) { return QString("2357").contains(c); }));
        else if (вопрос.contains("составными"))
            ответ = QString::number(std::count_if(восьмая.begin(), восьмая.end(), [](QChar c) { return QString("4689").contains(c); }));
        else if (вопрос.contains("130")) ответ = восьмая.mid(129, 1);
        ASSERT_FALSE(ответ.isEmpty()) << qPrintable(вопрос);
        EXPECT_FALSE(Принят(з, ответ + " "));
        EXPECT_TRUE(Принят(з, ответ)) << qPrintable(ответ);
    }
}

// ---- Д26: the one order of the scraps that makes an IP address ----
bool Адрес(const QString& s) {
    const QStringList ч = s.split('.');
    if (ч.size() != 4) return false;
    for (const QString& п : ч) {
        bool ok = false;
        const int v = п.toInt(&ok);
        if (п.isEmpty() || !ok || v > 255 || п.size() > 3 || (п.size() > 1 && п[0] == '0')) return false;
    }
    return true;
}

TEST(Демо_Д26, Один_порядок_обрывков_даёт_адрес_и_он_принят) {
    const QString буквы = "АБВГ";
    for (int в = 1; в <= 8; ++в) {
        SCOPED_TRACE(в);
        auto& з = Задание("Д26", в);
        std::array<int, 4> порядок = {0, 1, 2, 3};
        QStringList годные;
        do {
            QString адрес, ответ;
            for (int i : порядок) {
                адрес += Подпись(з, QString("зад") + буквы[i]).trimmed();
                ответ += буквы[i];
            }
            if (Адрес(адрес)) годные << ответ;
        } while (std::next_permutation(порядок.begin(), порядок.end()));
        ASSERT_EQ(годные.size(), 1) << qPrintable(годные.join(' '));
        EXPECT_FALSE(Принят(з, QString(годные[0]).replace("А", "A")));
        EXPECT_TRUE(Принят(з, годные[0]));
    }
}

// ---- Д27: fewer pages for more AND, more for more OR ----
TEST(Демо_Д27, Запросы_по_возрастанию_страниц_и_знаки_только_у_И) {
    for (int в = 1; в <= 8; ++в) {
        SCOPED_TRACE(в);
        auto& з = Задание("Д27", в);
        // A query's rank: AND of three finds fewest, then AND of two, OR of two, OR of three. An
        // AND query is a gap of blanks with a shown "&" in it; an OR one has "|".
        std::vector<std::pair<int, int>> ранги;
        for (int r = 1; r <= 4; ++r) {
            const QString запрос = Подпись(з, QString("зад1%1").arg(r)).trimmed();
            const QStringList слова = запрос.split(QRegularExpression("[ |]+"), Qt::SkipEmptyParts);
            const bool или = запрос.contains('|');
            int видимых = 0;
            for (int k = 1; k <= 2; ++k) {
                const формы::Элемент& полоса = з(QString("Image%1%2").arg(r).arg(k));
                if (полоса.Visible() && полоса.Left() + шаблоны::Знак_до > 0) ++видимых;
            }
            EXPECT_EQ(видимых, или ? 0 : int(слова.size()) - 1) << qPrintable(запрос);
            const int ранг = или ? 1 + int(слова.size()) : 4 - int(слова.size());
            ранги.push_back({ранг, r});
        }
        std::sort(ранги.begin(), ранги.end());
        QString ответ;
        for (auto [ранг, r] : ранги) ответ += QString::number(r);
        EXPECT_FALSE(Принят(з, ответ.left(2) + " " + ответ.mid(2)));
        EXPECT_TRUE(Принят(з, ответ));
    }
}

// ---- Д23: the puzzles, by trying every possibility ----
TEST(Демо_Д23, Каждая_головоломка_решена_перебором) {
    // 1: who solved it; each boy's two claims; the candid one has both true, the secretive none, the
    // careful one one. The question asks for the candid one.
    QString откровенный;
    for (int решил = 0; решил < 3; ++решил) {  // Рома, Саша, Коля
        const int правды[3] = {(решил != 2) + (решил != 1), (решил != 0) + (решил == 2), (решил != 2) + (решил == 0)};
        std::vector<int> п(правды, правды + 3);
        std::sort(п.begin(), п.end());
        if (п == std::vector<int>{0, 1, 2}) откровенный = QStringList{"Рома", "Саша", "Коля"}[int(std::find(правды, правды + 3, 2) - правды)];
    }
    // 2: the car's colour (синий, зелёный: the colours the witnesses name) and make (Лада, Опель,
    // Волга).
    QString честный;
    for (int цвет = 0; цвет < 2; ++цвет)
        for (int марка = 0; марка < 3; ++марка) {
            const int п[3] = {(цвет == 0) + (марка != 0), (марка == 1) + (цвет != 0), (цвет == 1) + (марка == 2)};
            std::vector<int> с(п, п + 3);
            std::sort(с.begin(), с.end());
            if (с == std::vector<int>{0, 1, 2}) честный = QStringList{"Иванов", "Петров", "Сидоров"}[int(std::find(п, п + 3, 2) - п)];
        }
    // 3: who studies what; exactly one of the three claims true.
    QString николай;
    const QString предметы = "ФСЭ";
    std::array<int, 3> изучают = {0, 1, 2};  // Антон, Сергей, Николай
    do {
        if ((изучают[0] == 0) + (изучают[1] != 0) + (изучают[2] != 2) == 1) николай = предметы[изучают[2]];
    } while (std::next_permutation(изучают.begin(), изучают.end()));
    // 4: who broke the window (М, К, С); one fully truthful, one half, one fully lying.
    QString разбил;
    for (int кто = 0; кто < 3; ++кто) {
        const int п[3] = {(кто != 0) + (кто != 1), (кто != 0) + (кто == 2), (кто != 2) + (кто == 0)};
        std::vector<int> с(п, п + 3);
        std::sort(с.begin(), с.end());
        if (с == std::vector<int>{0, 1, 2}) разбил = QString("МКС")[кто];
    }
    const QString ответы[] = {откровенный, честный, николай, разбил};
    EXPECT_EQ(откровенный, "Саша");
    for (int в = 1; в <= 4; ++в) {
        SCOPED_TRACE(в);
        auto& з = Задание("Д23", в);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(з(QString("Задание%1").arg(k)).Visible(), k == в);
        EXPECT_FALSE(Принят(з, " " + ответы[в - 1]));
        EXPECT_TRUE(Принят(з, ответы[в - 1])) << qPrintable(ответы[в - 1]);
    }
}

TEST(Демо_Д23, Тексты_головоломок_полностью) {
    // The statements are built from pieces; their lengths say no piece or run of blanks is lost.
    const std::pair<const char*, int> длины[] = {{"Label1", 535}, {"Label6", 395}, {"Label3", 452}, {"Label4", 1152}};
    auto& з = Задание("Д23", 1);
    for (const auto& [метка, длина] : длины) EXPECT_EQ(з(QString::fromUtf8(метка)).Caption().size(), длина) << метка;
}

}  // namespace
