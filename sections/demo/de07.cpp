// Де7: for which of four values of X a statement with implication, conjunction and disjunction
// (in five variants negated as a whole) is true. Its entries say "Д7".
#include "sections/demo/tasks.h"

#include "templates/drawing/sign_strip.h"

namespace демо {

using namespace шаблоны;
using формы::Надпись;
using формы::Рамка;

namespace {

constexpr uint32_t кСиний = 0xFF0000;

Описание Знак(const QString& имя, const QString& знак, double left, double top, const QString& рамка) {
    return Полоса_знака(имя, знак, left, top, рамка, кСиний);
}

// A variant: its statement, whether the "¬" before it is seen, and the four options at each place
// of the right one ("3 4 5 6": Отв1 … Отв4).
struct Вариант_7 {
    QString условие;
    bool не;
    QStringList места;
};

Варианты Таблица(const std::vector<Вариант_7>& варианты) {
    std::vector<QStringList> свои, места;
    for (const Вариант_7& в : варианты) {
        свои.push_back({в.условие, в.не ? "1" : "0"});
        for (const QString& место : в.места) места.push_back(место.split(u' '));
    }
    return По_местам({"зад2", "Image2.visible", "Отв1", "Отв2", "Отв3", "Отв4"}, свои, места);
}

}  // namespace

Задание_выбора Де7() {
    auto з = Демо().Выбор(7);
    з.сообщение_скрыто = false;
    з.элементы = {
        Рамка_задания("Вопрос", {}, 10845, 855),
        Надпись_задания("Label6", "Д7.  Для какого из указанных значений Х истинно высказывание:", "Вопрос", 330, 180)
            .Размер(10260, 285).По_центру(),
        Надпись_задания("зад2", "((X>2) => (X>3))", "Вопрос", 4830, 510).Авторазмер(),
        Знак("Image2", "¬", 0, 0, "Вопрос"),
        Кнопка_ответа("Отв1", "1", 1340).Фон(0xE0E0E0).Подсказка("1-й ответ"),

        Рамка_пояснения("Пояснение1", "Пояснение1", 10425, 1125),
        Знак("Image9", "¬", -1020, 240, "Пояснение1"),
        Знак("Image12", "¬", -8760, 480, "Пояснение1"),
        Знак("Image11", "≤", -7710, 480, "Пояснение1"),
        Знак("Image10", "¬", -4440, 450, "Пояснение1"),
        Знак("Image5", "≤", -2700, 480, "Пояснение1"),
        Знак("Image1", "¬", -4500, 720, "Пояснение1"),
        Знак("Image3", "¬", -3480, 720, "Пояснение1"),
        Знак("Image4", "¬", -3000, 720, "Пояснение1"),
        Знак("Image6", "¬", -2070, 750, "Пояснение1"),
        // A further sign over the В inside ¬(А \/ В) would make the second rule read falsely: it
        // stays out of the explanation.
        Знак("Image13", "¬", -1500, 660, "Пояснение1").Скрыт(),
        Знак("Image7", "¬", -1080, 720, "Пояснение1"),
        Знак("Image8", "¬", -570, 720, "Пояснение1"),
        // Four pixels right of where it was stored: the sign before its second line's (X>2) has
        // room there between the frame's border and the bracket.
        Текст_задания("Label3", "   При решении этих задач неоходимо использовать определение импликации: A => B =   A \\/ B и то, что                 (X>2) = (X   2). Например:       (X>2) => (X>3) =   (X>2) \\/ (Х>3) = (X   2) \\/ (X>3).                                              Здесь также используются правила де Моргана:   (A /\\ B) =    A \\/   B     и      (А \\/ В) =   А /\\   В.   ", "Пояснение1", 210, 210, 10035, 780),

        Рамка_пояснения("Пояснение2", "Пояснение2", 10425, 645),
        Знак("Image16", "¬", -7590, 210, "Пояснение2"),
        Знак("Image24", "¬", -5880, 210, "Пояснение2"),
        Знак("Image22", "¬", -5610, 210, "Пояснение2"),
        Знак("Image14", "¬", -4050, 210, "Пояснение2"),
        Знак("Image17", "≤", -3690, 210, "Пояснение2"),
        Знак("Image18", "¬", -2490, 210, "Пояснение2"),
        Знак("Image15", "≤", -2160, 210, "Пояснение2"),
        Знак("Image21", "¬", -1650, 210, "Пояснение2"),
        Знак("Image19", "≤", 90, 180, "Пояснение2"),
        Надпись_задания("Label1", "      Пример:    ((X>3) => (X>4)) =   (   (X>3) \\/ (X>4)) =   ((X  3) \\/ (X>4) =   (X   3) /\\   (X>4) = (X>3) /\\ (X   4) = 4 ", "Пояснение2", 420, 210)
            .Размер(9885, 330),
    };
    // The sign before the statement where the variant negates it; each sign of the explanations in
    // its gap, wherever their lines break.
    з.вставки = {
        Не_перед("Image2", "зад2", "("),
        Не_перед("Image9", "Label3", "A \\/ B и"), Не_перед("Image12", "Label3", "(X>2) = (X"),
        Перед_текстом("Image11", "Label3", "2). Например"), Не_перед("Image10", "Label3", "(X>2) \\/ (Х>3)"),
        Перед_текстом("Image5", "Label3", "2) \\/ (X>3)."), Не_перед("Image1", "Label3", "(A /\\ B)"),
        Не_перед("Image3", "Label3", "A \\/   B"), Не_перед("Image4", "Label3", "B     и"),
        Не_перед("Image6", "Label3", "(А \\/ В)"), Не_перед("Image7", "Label3", "А /\\   В"),
        Не_перед("Image8", "Label3", "В.   "),
        Не_перед("Image16", "Label1", "((X>3) =>"), Не_перед("Image24", "Label1", "(   (X>3)"),
        Не_перед("Image22", "Label1", "(X>3) \\/ (X>4))"), Не_перед("Image14", "Label1", "((X  3)"),
        Перед_текстом("Image17", "Label1", "3) \\/ (X>4) ="), Не_перед("Image18", "Label1", "(X   3) /\\"),
        Перед_текстом("Image15", "Label1", "3) /\\   (X>4)"), Не_перед("Image21", "Label1", "(X>4) = (X>3)"),
        Перед_текстом("Image19", "Label1", "4) = 4"),
    };
    // Variants 4, 6 and 8 lacked a closing parenthesis. Variant 4 holds for X > 6 only: at place 3
    // none of its values did and at place 4 the "7" of Отв3 did too; variant 6 holds for X ≥ 6: at
    // place 1 the "7" of Отв4 did too, and at place 4 the "8" and "7" of Отв2 and Отв3. Those cells
    // are mended so that exactly the accepted option makes its statement true.
    з.варианты = Таблица({
        {"((X>2) => (X>3))", true, {"3 4 5 6", "2 3 4 5", "1 2 3 4", "6 5 4 3"}},
        {"((X>4) => (X<7))", true, {"8 6 4 2", "3 8 5 6", "2 3 8 5", "1 2 3 8"}},
        {"((X>4) \\/ (X<4)  => (X<2))", false, {"4 5 6 7", "3 4 5 6", "2 3 4 5", "5 2 3 4"}},
        {"((X>6) /\\ ((X>2)  => (X>5)))", false, {"7 6 5 4", "6 8 4 2", "3 5 7 6", "5 6 4 7"}},
        {"((X>6) => (X>7))", true, {"7 8 9 10", "6 7 8 9", "5 6 7 8", "4 5 6 7"}},
        {"((X>4) /\\ ((X<6)  => (X<4)))", false, {"6 4 5 2", "2 6 4 5", "1 2 6 4", "5 2 4 6"}},
        {"((X<4) => (X<3)) /\\ (X<7)", true, {"3 7 8 9", "5 3 7 8", "4 5 3 7", "7 4 5 3"}},
        {"((X>9) => (X>10))", true, {"10 11 12 13", "9 10 11 12", "8 9 10 11", "7 8 9 10"}},
    });
    return з;
}

}  // namespace демо
