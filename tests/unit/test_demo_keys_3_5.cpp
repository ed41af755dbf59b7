// Tasks Д3 and Д5, every variant solved from what its showing puts on the screen: Д3's a, b and
// options converted from their bases, Д5's fragment run by a small BASIC of our own. The screen
// must take exactly that answer.
#include "tests/unit/demo_probe.h"
#include "tests/unit/text_scan.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>

namespace {

using шаблоны::Экран_задания;

// ---- Д3: the binary c with a < c < b, a and b given with their bases ----

// The statement's text before the gap that the number `число`, followed by its base `основание`,
// stands in; "#" where it stands over a character.
QString Перед_числом(const Экран_задания& з, const QString& число, const QString& основание) {
    const формы::Элемент &ч = з(число), &о = з(основание);
    const проба::Место_на_надписи где =
        проба::Где_на_надписи(з("Label1"), (ч.Left() + о.Left() + о.Width()) / 2, ч.Top() + ч.Height() / 2);
    return где.в_промежутке ? где.текст.left(где.под).trimmed() : QStringLiteral("#");
}

TEST(Демо_Д3, Каждый_вариант_решён_по_основаниям_экрана) {
    for (int в = 1; в <= 8; ++в) {
        SCOPED_TRACE(в);
        auto& з = проба::Задание("Д3", в);
        // a and b, each with its base, stand in the gaps after "а =" and "b =".
        EXPECT_TRUE(Перед_числом(з, "зад2", "Label5").endsWith("а =")) << qPrintable(Перед_числом(з, "зад2", "Label5"));
        EXPECT_TRUE(Перед_числом(з, "зад3", "Label6").endsWith("b =")) << qPrintable(Перед_числом(з, "зад3", "Label6"));
        const int a = проба::В_системе(з("зад2").Caption(), проба::Число(з, "Label5"));
        const int b = проба::В_системе(з("зад3").Caption(), проба::Число(з, "Label6"));
        std::vector<bool> между;
        for (int k = 1; k <= 4; ++k) {
            const int c = проба::В_системе(з(QString("Отв%1").arg(k)).Caption(), 2);
            между.push_back(a < c && c < b);
        }
        SCOPED_TRACE(QString("a = %1, b = %2").arg(a).arg(b).toStdString());
        проба::Ответить_зная(з, между);
    }
}

// ---- Д5: the fragment run ----

// An exact fraction: "/" divides exactly.
struct Дробь {
    long long ч = 0, з = 1;
    static Дробь Из(long long ч, long long з) {
        if (з < 0) ч = -ч, з = -з;
        const long long д = std::gcd(ч, з);
        return {ч / (д ? д : 1), з / (д ? д : 1)};
    }
    Дробь operator+(Дробь д) const { return Из(ч * д.з + д.ч * з, з * д.з); }
    Дробь operator-(Дробь д) const { return Из(ч * д.з - д.ч * з, з * д.з); }
    Дробь operator*(Дробь д) const { return Из(ч * д.ч, з * д.з); }
    Дробь operator/(Дробь д) const {
        if (д.ч == 0) {
            ADD_FAILURE() << "a division by zero";
            return {};
        }
        return Из(ч * д.з, з * д.ч);
    }
    // "\": the quotient with its fraction dropped towards zero.
    Дробь Нацело(Дробь д) const {
        const Дробь частное = *this / д;
        return {частное.ч / частное.з, 1};
    }
    // "MOD": the remainder, with the dividend's sign.
    Дробь Остаток(Дробь д) const { return *this - д * Нацело(д); }
    Дробь Степень(Дробь д) const {
        EXPECT_EQ(д.з, 1) << "a power to a fraction";
        Дробь р{1, 1};
        for (long long i = 0; i < std::abs(д.ч); ++i) р = р * *this;
        return д.ч < 0 ? Дробь{1, 1} / р : р;
    }
    bool operator==(const Дробь&) const = default;
    friend void PrintTo(const Дробь& д, std::ostream* о) { *о << д.ч << "/" << д.з; }
};

// One expression of the fragment, over the variables so far. BASIC's order: "^", then the sign,
// then "*" and "/", then "\", then "MOD", then "+" and "-"; the Cyrillic а is the variable a.
class Бейсик : проба::Чтение_текста {
public:
    static std::optional<Дробь> Вычислить(const QString& текст, const std::map<QChar, Дробь>& переменные) {
        Бейсик б(QString(текст).replace(u'а', u'a'), переменные);
        const auto v = б.Сумма();
        if (!v || !б.В_конце()) return std::nullopt;
        return v;
    }

private:
    Бейсик(const QString& т, const std::map<QChar, Дробь>& п) : Чтение_текста(т), п_(п) {}
    // A level of left-to-right operators `знаки`, each with its operation, over the next level.
    using Уровень = std::optional<Дробь> (Бейсик::*)();
    std::optional<Дробь> Слева_направо(Уровень ниже, const std::vector<std::pair<QString, Дробь (Дробь::*)(Дробь) const>>& знаки) {
        auto а = (this->*ниже)();
        for (bool дальше = true; а && дальше;) {
            дальше = false;
            for (const auto& [знак, действие] : знаки)
                if (Взять(знак)) {
                    const auto б = (this->*ниже)();
                    if (!б) return std::nullopt;
                    а = ((*а).*действие)(*б);
                    дальше = true;
                    break;
                }
        }
        return а;
    }
    std::optional<Дробь> Сумма() { return Слева_направо(&Бейсик::Остатки, {{"+", &Дробь::operator+}, {"-", &Дробь::operator-}}); }
    std::optional<Дробь> Остатки() { return Слева_направо(&Бейсик::Нацело, {{"MOD", &Дробь::Остаток}}); }
    std::optional<Дробь> Нацело() { return Слева_направо(&Бейсик::Произведение, {{"\\", &Дробь::Нацело}}); }
    std::optional<Дробь> Произведение() {
        return Слева_направо(&Бейсик::Со_знаком, {{"*", &Дробь::operator*}, {"/", &Дробь::operator/}});
    }
    std::optional<Дробь> Со_знаком() {
        if (Взять("-")) {
            const auto а = Со_знаком();
            return а ? std::optional(Дробь{} - *а) : std::nullopt;
        }
        return Степени();
    }
    std::optional<Дробь> Степени() { return Слева_направо(&Бейсик::Одно, {{"^", &Дробь::Степень}}); }
    std::optional<Дробь> Одно() {
        if (Взять("(")) {
            const auto а = Сумма();
            return а && Взять(")") ? а : std::nullopt;
        }
        Пропустить();
        static const QRegularExpression число(QStringLiteral("^\\d+"));
        if (const auto м = число.match(Остаток()); м.hasMatch()) {
            Сдвинуть(м.capturedLength());
            return Дробь{м.captured().toLongLong(), 1};
        }
        const QString дальше = Остаток();
        if (дальше.isEmpty() || !п_.count(дальше[0])) return std::nullopt;
        Сдвинуть(1);
        return п_.at(дальше[0]);
    }

    const std::map<QChar, Дробь>& п_;
};

TEST(Демо_Д5, Бейсик_делит_как_описано) {
    const std::map<QChar, Дробь> п = {{u'a', {-13, 1}}, {u'b', {4, 1}}};
    const std::pair<const char*, Дробь> случаи[] = {
        {"a / b", {-13, 4}},  {"a \\ b", {-3, 1}},   {"a MOD b", {-1, 1}}, {"13 MOD 5", {3, 1}},
        {"13 \\ 5", {2, 1}},  {"- b ^ 2", {-16, 1}}, {"2 + 3 * b", {14, 1}}, {"b - 2 * а", {30, 1}},
        {"b MOD 3 + 1", {2, 1}}, {"2 + b MOD 3", {3, 1}}, {"(2 + b) MOD 3", {0, 1}},
    };
    for (const auto& [текст, значение] : случаи) EXPECT_EQ(Бейсик::Вычислить(текст, п), значение) << текст;
    EXPECT_FALSE(Бейсик::Вычислить("a +", п));
    EXPECT_FALSE(Бейсик::Вычислить("c", п));
}

TEST(Демо_Д5, Каждый_фрагмент_выполнен) {
    for (int в = 1; в <= 10; ++в) {
        SCOPED_TRACE(в);
        auto& з = проба::Задание("Д5", в);
        // The fragment's lines "a =", "a =", "b =", "c =" and the four expressions laid over them,
        // top to bottom.
        QStringList кому;
        for (const QString& строка : з("Label43").Строки_надписи()) {
            static const QRegularExpression присваивание(QStringLiteral("^([abc]) =$"));
            const auto м = присваивание.match(строка.trimmed());
            EXPECT_TRUE(строка.trimmed().isEmpty() || м.hasMatch()) << qPrintable(строка);
            if (м.hasMatch()) кому << м.captured(1);
        }
        ASSERT_EQ(кому, (QStringList{"a", "a", "b", "c"}));
        std::vector<const формы::Элемент*> выражения = {&з("зад2"), &з("зад3"), &з("зад4"), &з("зад5")};
        std::stable_sort(выражения.begin(), выражения.end(), [](auto* x, auto* y) { return x->Top() < y->Top(); });
        std::map<QChar, Дробь> переменные;
        QString фрагмент;
        for (int i = 0; i < 4; ++i) {
            фрагмент += кому[i] + " = " + выражения[i]->Caption() + "; ";
            const auto v = Бейсик::Вычислить(выражения[i]->Caption(), переменные);
            ASSERT_TRUE(v) << qPrintable(фрагмент);
            переменные[кому[i][0]] = *v;
        }
        SCOPED_TRACE(фрагмент.toStdString());
        const Дробь c = переменные[u'c'];
        ASSERT_EQ(c.з, 1) << "c is not whole";
        // The note on "\" and MOD comes with the fragments that use them.
        EXPECT_EQ(з("пояс105").Visible(), фрагмент.contains(u'\\') || фрагмент.contains("MOD"));
        EXPECT_FALSE(проба::Принят(з, QString::number(c.ч + 1)));
        EXPECT_TRUE(проба::Принят(з, QString::number(c.ч)));
    }
}

}  // namespace
