// Answer keys of the logic questions Ло11–Ло19, each worked out here on its own (a rule checker,
// an enumeration, a small simulation) and compared with what the screen accepts.
#include "screen_probe.h"
#include "templates/drawing/card_detail.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

using проба::Верная_подпись;
using проба::Подпись;
using проба::Подписи_ответов;
using проба::Принимает;

namespace {

// ---- Ло11: the bead rule ----
bool Гласная(QChar c) { return c == 'A' || c == 'E'; }

bool По_правилу_Ло11(const QString& цепочка) {
    if (цепочка.size() != 3) return false;
    const QChar a = цепочка[0], b = цепочка[1], c = цепочка[2];
    if (!QStringLiteral("ACE").contains(a)) return false;
    if (!QStringLiteral("ABCDE").contains(b)) return false;
    if (Гласная(a) == Гласная(b)) return false;        // a vowel after a consonant and back
    if (!QStringLiteral("CDE").contains(c) || c == a) return false;
    return true;
}

TEST(КлючиЛогики11_19, Ло11_ровно_одна_цепочка_по_правилу_и_она_верная) {
    QStringList по_правилу;
    for (const auto& ц : Подписи_ответов("Ло11"))
        if (По_правилу_Ло11(ц)) по_правилу << ц;
    ASSERT_EQ(по_правилу.size(), 1) << по_правилу.join(' ').toStdString();
    EXPECT_EQ(по_правилу[0], Верная_подпись("Ло11"));

    // The placings the explanations list: first bead, then the beads allowed second and third.
    std::map<QChar, std::pair<QString, QString>> расстановки;
    for (QChar a : QStringLiteral("ABCDE"))
        for (QChar b : QStringLiteral("ABCDE"))
            for (QChar c : QStringLiteral("ABCDE"))
                if (По_правилу_Ло11(QString(a) + b + c)) {
                    auto& [вторые, третьи] = расстановки[a];
                    if (!вторые.contains(b)) вторые += b;
                    if (!третьи.contains(c)) третьи += c;
                }
    const std::map<QChar, std::pair<QString, QString>> ожидаемые = {
        {'A', {"BCD", "CDE"}}, {'C', {"AE", "DE"}}, {'E', {"BCD", "CD"}}};
    EXPECT_EQ(расстановки, ожидаемые);
}

// ---- Ло12: records of the tournament table ----
TEST(КлючиЛогики11_19, Ло12_число_записей_по_условию) {
    struct Запись { int место; int н; double о; };
    // Место, Н and О of the six rows of the statement's table.
    const std::vector<Запись> таблица = {
        {1, 3, 6.5}, {2, 0, 6}, {3, 1, 5.5}, {4, 5, 5.5}, {5, 3, 4.5}, {6, 2, 4}};
    int число = 0;
    for (const auto& з : таблица)
        if (з.место <= 4 && (з.н > 2 || з.о > 6)) ++число;
    EXPECT_EQ(Верная_подпись("Ло12"), QString::number(число));
    EXPECT_EQ(Подписи_ответов("Ло12").count(QString::number(число)), 1);
}

// ---- Ло13: the archive condition, read from the screen's condition labels ----
// One comparison of a condition: "РАЗМЕР > 100", "ZIP < 50", "РАЗМЕР/ZIP > 2".
std::function<bool(double, double)> Сравнение(const QString& текст) {
    static const QRegularExpression вид(QStringLiteral("^(РАЗМЕР/ZIP|РАЗМЕР|ZIP) ([<>]) (\\d+)$"));
    const auto m = вид.match(текст.trimmed());
    EXPECT_TRUE(m.hasMatch()) << текст.toStdString();
    const QString что = m.captured(1);
    const bool больше = m.captured(2) == ">";
    const double число = m.captured(3).toDouble();
    return [=](double размер, double zip) {
        const double x = что == "РАЗМЕР" ? размер : что == "ZIP" ? zip : размер / zip;
        return больше ? x > число : x < число;
    };
}

// "3) (A) И (B)" or "(A) ИЛИ (B)": the number and the predicate.
std::pair<QString, std::function<bool(double, double)>> Условие(const QString& текст) {
    static const QRegularExpression вид(QStringLiteral("^(\\d)\\) \\((.*)\\) (И|ИЛИ) \\((.*)\\)$"));
    const auto m = вид.match(текст);
    EXPECT_TRUE(m.hasMatch()) << текст.toStdString();
    auto a = Сравнение(m.captured(2)), b = Сравнение(m.captured(4));
    const bool и = m.captured(3) == "И";
    return {m.captured(1), [=](double р, double z) { return и ? a(р, z) && b(р, z) : a(р, z) || b(р, z); }};
}

TEST(КлючиЛогики11_19, Ло13_условие_отбора_файлов) {
    // Larger than 1 megabyte and shrunk by WinZip more than twice.
    const auto нужно = [](double размер, double zip) { return размер > 1024 && размер / zip > 2; };
    QStringList равносильные;
    for (const QString метка : {"Label18", "Label19", "Label20", "Label21"}) {
        const auto [номер, условие] = Условие(Подпись("Ло13", метка));
        bool всегда_так_же = true;
        for (double размер = 1; размер <= 4000 && всегда_так_же; размер += 7)
            for (double zip = 1; zip <= размер; zip += 3)
                if (условие(размер, zip) != нужно(размер, zip)) { всегда_так_же = false; break; }
        if (всегда_так_же) равносильные << номер;
    }
    ASSERT_EQ(равносильные.size(), 1) << равносильные.join(' ').toStdString();
    EXPECT_EQ(равносильные[0], Верная_подпись("Ло13"));
}

// ---- Ло14: the doubling strings ----
TEST(КлючиЛогики11_19, Ло14_цифра_на_123_месте_строки_6) {
    std::vector<QString> строки = {QStringLiteral("0")};
    for (int i = 1; i <= 6; ++i) строки.push_back(строки.back() + строки.back() + QString::number(i));
    // The four lines the statement shows follow the same rule.
    const char* метки[] = {"Label3", "Label4", "Label5", "Label6"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Подпись("Ло14", метки[i]), QStringLiteral("(%1) %2").arg(i).arg(строки[i]));
    ASSERT_EQ(строки[6].size(), 127);
    EXPECT_TRUE(Принимает("Ло14", QString(строки[6][123 - 1])));
}

// ---- Ло15: the conjunction of a true and a false statement ----
TEST(КлючиЛогики11_19, Ло15_истинность_конъюнкции) {
    const bool A = true, B = false;
    const bool F = A && B;
    // What each answer says of F: every answer that says F's value is accepted, and no other.
    const std::map<QString, bool> смысл = {
        {"ложно", false}, {"истинно", true}, {"не ложно", true}, {"не истинно", false}};
    for (int i = 1; i <= 4; ++i) {
        const QString ответ = Подпись("Ло15", QStringLiteral("Отв%1").arg(i));
        ASSERT_TRUE(смысл.count(ответ)) << ответ.toStdString();
        EXPECT_EQ(проба::Верна_кнопка("Ло15", i), смысл.at(ответ) == F) << ответ.toStdString();
    }
}

// ---- Ло16: the only assignment that makes the implication false ----
TEST(КлючиЛогики11_19, Ло16_единственный_набор_при_котором_выражение_ложно) {
    const auto импл = [](bool a, bool b) { return !a || b; };
    QStringList ложные;
    for (int код = 0; код < 16; ++код) {
        const bool K = код & 8, L = код & 4, M = код & 2, N = код & 1;
        if (!импл(!K || M, !L || M || N))
            ложные << QStringLiteral("%1%2%3%4").arg(int(K)).arg(int(L)).arg(int(M)).arg(int(N));
    }
    ASSERT_EQ(ложные.size(), 1);
    EXPECT_TRUE(Принимает("Ло16", ложные[0]));
}

// ---- Ло17: the grasshopper's program, read from the statement ----
TEST(КлючиЛогики11_19, Ло17_одна_команда_вместо_программы) {
    const QString условие = Подпись("Ло17", "Вопрос");
    const auto число = [&](const QString& образец) {
        const auto m = QRegularExpression(образец).match(условие);
        EXPECT_TRUE(m.hasMatch()) << образец.toStdString();
        return m.captured(1).toInt();
    };
    const int всего = число(QStringLiteral("программу из (\\d+) команд"));
    const int назад = число(QStringLiteral("«Назад (\\d+)» на \\d+ больше"));
    const int больше = число(QStringLiteral("«Назад \\d+» на (\\d+) больше"));
    const int вперёд = число(QStringLiteral("чем команд «Вперед (\\d+)»"));

    // Every split of the program that fits the statement, and where it takes the grasshopper.
    std::set<int> концы;
    for (int x = 0; x <= всего; ++x)
        if (x + (x + больше) == всего) концы.insert(x * вперёд - (x + больше) * назад);
    ASSERT_EQ(концы.size(), 1u);
    const int сдвиг = *концы.begin();
    ASSERT_LT(сдвиг, 0);

    // The command, with a small or capital initial, the number joined or after one blank.
    QStringList ожидаемые;
    for (const QString слово : {"назад", "Назад"})
        for (const QString между : {"", " "}) ожидаемые << слово + между + QString::number(-сдвиг);
    for (const QString& ответ : ожидаемые) EXPECT_TRUE(Принимает("Ло17", ответ)) << ответ.toStdString();
}

// ---- Ло18: the turtle's figure, simulated from the statement's program ----
TEST(КлючиЛогики11_19, Ло18_фигура_черепашки) {
    const auto m = QRegularExpression(QStringLiteral("Повтори (\\d+) \\[Вперед (\\d+) Направо (\\d+)\\]\\r\\n"))
                       .match(Подпись("Ло18", "Вопрос"));
    ASSERT_TRUE(m.hasMatch());
    const int раз = m.captured(1).toInt();
    const double шаг = m.captured(2).toDouble(), поворот = m.captured(3).toDouble();

    std::vector<std::pair<double, double>> точки = {{0, 0}};
    double x = 0, y = 0, курс = 90;  // degrees, clockwise turns lower it
    for (int i = 0; i < раз; ++i) {
        x += шаг * std::cos(курс * M_PI / 180);
        y += шаг * std::sin(курс * M_PI / 180);
        курс -= поворот;
        точки.push_back({x, y});
    }
    const auto близко = [](std::pair<double, double> a, std::pair<double, double> b) {
        return std::hypot(a.first - b.first, a.second - b.second) < 1e-9;
    };
    const bool замкнута = близко(точки.front(), точки.back());
    // The distinct vertices; every side is one step and every turn the same, so a closed
    // figure is a regular polygon.
    int вершин = 0;
    for (size_t i = 0; i + 1 < точки.size(); ++i) {
        bool новая = true;
        for (size_t j = 0; j < i; ++j) новая = новая && !близко(точки[i], точки[j]);
        вершин += новая;
    }
    QString фигура = QStringLiteral("Незамкнутая ломаная линия");
    if (замкнута) {
        const std::map<int, QString> многоугольники = {
            {3, "Правильный треугольник"}, {4, "Квадрат"}, {5, "Правильный пятиугольник"}};
        ASSERT_TRUE(многоугольники.count(вершин)) << вершин;
        фигура = многоугольники.at(вершин);
    }
    EXPECT_EQ(Верная_подпись("Ло18"), фигура);
    // The explanation's inner angle: 180·(n − 2)/n and the turn make a straight angle.
    EXPECT_DOUBLE_EQ(180.0 * (вершин - 2) / вершин + поворот, 180.0);
}

// ---- Ло19: the number of solutions ----
TEST(КлючиЛогики11_19, Ло19_число_решений_уравнения) {
    int решений = 0;
    for (int код = 0; код < 16; ++код) {
        const bool K = код & 8, L = код & 4, M = код & 2, N = код & 1;
        решений += (K && L && M) || (!L && !M && N);
    }
    EXPECT_EQ(решений, 4);
    EXPECT_TRUE(Принимает("Ло19", QString::number(решений)));
}

// ---- Near misses of the typed keys are wrong attempts ----
TEST(КлючиЛогики11_19, Почти_верные_ответы_не_принимаются) {
    struct Случай { const char* экран; QStringList неверные; };
    const std::vector<Случай> случаи = {
        {"Ло14", {" 2", "2 ", "02", "два", ""}},
        {"Ло16", {" 0100", "0100 ", "O100", "01OO", "0 1 0 0", "1101"}},
        {"Ло17", {"НАЗАД5", "назад  5", "назад5 ", " Назад 5", "нaзaд5" /* Latin a */, "Назад5.",
                  "вперед 5", "Вперед -5"}},
        {"Ло19", {"3", " 4", "4 ", "04", "четыре"}},
    };
    for (const auto& с : случаи)
        for (const auto& текст : с.неверные)
            EXPECT_FALSE(Принимает(с.экран, текст)) << с.экран << " \"" << текст.toStdString() << "\"";
}

}  // namespace

// ---- Every picture card of the logic screens holds its whole text, at a readable size ----
TEST(КлючиЛогики11_19, Карточки_вмещают_текст) { проба::Карточки_вмещают_текст("Ло", 19, 8.0); }
