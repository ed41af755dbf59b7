// Д9: which of four logical expressions of X, Y and Z gives the three rows of a truth table; the
// pupil types the option's number.
#include "sections/demo/tasks.h"

#include "templates/drawing/sign_strip.h"

#include <array>

namespace демо {

using namespace шаблоны;
using формы::Рамка;

namespace {

constexpr uint32_t кСиний = 0xC00000;

// The negation sign over the blank before a letter, blue as the truth table task draws it.
Описание Не(const QString& имя, double left, double top, const QString& рамка) {
    return Полоса_знака(имя, "¬", left, top, рамка, 0xFF0000);
}

// An option: its caption and which of X, Y and Z it negates (their signs stand before them).
struct Выражение {
    QString caption;
    std::array<bool, 3> не = {false, false, false};
};

// The variant's own expression E, and which of E, K, D, N is right.
enum Вид { E, K, D, N };
struct Выражение_варианта {
    Выражение e;
    Вид верный;
};
const Выражение кКонъюнкция_не = {"X /\\   Y /\\   Z", {true, true, true}};
const std::array<Выражение_варианта, 8> кВыражения = {{
    {кКонъюнкция_не, E},
    {кКонъюнкция_не, K},
    {кКонъюнкция_не, D},
    {кКонъюнкция_не, N},
    {{"X /\\   Y /\\  Z", {true, true, false}}, E},
    {{"X \\/   Y /\\  Z", {true, true, false}}, E},
    {{"X \\/ Y /\\   Z", {false, false, true}}, E},
    {{"X /\\ Y \\/   Z", {false, false, true}}, E},
}};
const Выражение кK = {" X /\\ Y /\\ Z"}, кD = {" X \\/ Y \\/ Z"}, кN = {"X \\/   Y \\/   Z", {true, true, true}};

const QStringList кПодписи = {"Отв11", "Отв12", "ОТв13", "Отв14"};

// The options in Отв1–Отв4: from E, K, D, N the right one changes places with the one standing at
// the drawn place (variant 2 at place 4 stands as E, D, N, K).
std::array<Вид, 4> Расстановка(int вариант, int место) {
    if (вариант == 2 && место == 4) return {E, D, N, K};
    std::array<Вид, 4> р = {E, K, D, N};
    std::swap(р[кВыражения[вариант - 1].верный], р[место - 1]);
    return р;
}

void Заполнить_ответы(Экран_задания& экран) {
    const Ход_задания& х = экран.Ход();
    const std::array<Вид, 4> р = Расстановка(х.Вариант(), х.Место());
    for (int i = 0; i < 4; ++i) {
        const Выражение& в = р[i] == E ? кВыражения[х.Вариант() - 1].e : р[i] == K ? кK : р[i] == D ? кD : кN;
        экран.Э(кПодписи[i]).SetCaption(в.caption);
        // Every sign is shown or hidden: a showing given up with Ctrl or Alt leaves none in a frame
        // that now shows K or D.
        for (int буква = 0; буква < 3; ++буква)
            экран.Э(QString("Image1%1%2").arg(i + 1).arg(буква + 1)).SetVisible(в.не[size_t(буква)]);
    }
}

}  // namespace

Задание_номера Д9() {
    auto з = Демо().Номер(9);
    з.верный = [](const Ход_задания& х) { return х.Место(); };
    з.заполнить = Заполнить_ответы;
    з.элементы = {
        Рамка("Вопрос", "Задание").Размер(10845, 2865).Фон(0xC0FFFF).Цвет(кСиний),
        Надпись_задания("Label6", "   Д 9. Символом F обозначено одно из указанных ниже логических выражений от трёх аргументов: X, Y и Z.           Дан фрагмент таблицы истинности выражения F:   ", "Вопрос", 330, 180).Размер(10260, 465).Перенос(),
        Клетка_задания("Label14", "X", "Вопрос", 1560, 720, 435),
        Клетка_задания("Label5", "Y", "Вопрос", 1980, 720, 435),
        Клетка_задания("Label13", "Z", "Вопрос", 2400, 720, 435),
        Клетка_задания("Label16", "F", "Вопрос", 2820, 720, 435),
        Повторить(1, 3, [](int ряд) {
            return Повторить(0, 3, [ряд](int i) {
                return Клетка_задания(QString("XYZF").mid(i, 1) + QString::number(ряд), "X", "Вопрос", 1560 + 420 * i,
                                      720 + 270 * ряд, 435);
            });
        }),
        Надпись_задания("Label32", "  Какое выражение соответствует F?", "Вопрос", 3720, 690).Размер(6690, 255),
        Рамка("Frame3", "Ответы").В_рамке("Вопрос").Место(3660, 960).Размер(6795, 1065).Фон(0xC0FFFF).Цвет(кСиний),
        Повторить(0, 3, [](int i) {
            const double слева[] = {210, 1800, 3510, 5100}, ширины[] = {1545, 1635, 1545, 1575};
            const QString рамка = QString("Отв%1").arg(i + 1);
            return Элементы{
                Рамка(рамка, рамка).В_рамке("Frame3").Место(слева[i], 510).Размер(ширины[i], 525).Фон(0xC0FFFF)
                    .Цвет(кСиний),
                Повторить(1, 3, [&](int буква) { return Не(QString("Image1%1%2").arg(i + 1).arg(буква), 0, 0, рамка).Скрыт(); }),
                Надпись_задания(кПодписи[i], {}, рамка, 250, 210).Авторазмер(),
            };
        }),
        Надпись_задания("Label37", "Наберите номер ответа", "Вопрос", 3570, 2430).Размер(2835, 285).По_центру(),
        Рамка("Пояснение1", "Пояснение1").Размер(10425, 1365).Фон(0xC0FFFF).Цвет(кСиний).Скрыт(),
        Не("Image1", 0, 0, "Пояснение1"),
        Не("Image20", 0, 0, "Пояснение1"),
        Не("Image3", 0, 0, "Пояснение1"),
        Надпись_задания("Label3", QString(" Задача решается последовательной проверкой построчно соответсвия данных выражений таблице. При этом нужно помнить, что: 1 /\\ 0 = 0; 1 /\\ 1 = 1; 1 \\/ 0 =1; 1 \\/ 1= 1;   1 = 0;    0 = 1. Порядок операций здесь такой: сначала выполняется логическое отрицание ") + "\"НЕ\"" + " (   ), затем логическое умножение " + "\"И\"" + " ( /\\ ), и затем логическое сложение " + "\"ИЛИ\"" + " ( \\/ ).",
              "Пояснение1", 390, 270).Размер(9930, 945).Перенос(),
        Рамка("Пояснение2", "Пояснение2").Размер(10425, 525).Фон(0xC0FFFF).Цвет(кСиний).Скрыт(),
        Не("Image2", 0, 0, "Пояснение2"),
        Надпись_задания("Label1", "Пример: X = 0, Y = 1, Z = 1. Найти  X /\\   Y \\/ Z = 0 /\\ 0 \\/ 1 = 1.", "Пояснение2", 1380, 210).Размер(6825, 225),
    };
    // Each sign before the letter it negates; in the first explanation ¬1 = 0, ¬0 = 1 and the sign
    // the sentence names, in its brackets.
    for (int i = 0; i < 4; ++i)
        for (int буква = 0; буква < 3; ++буква)
            з.вставки.push_back(Не_перед(QString("Image1%1%2").arg(i + 1).arg(буква + 1), кПодписи[i],
                                         QString("XYZ").mid(буква, 1)));
    з.вставки.insert(з.вставки.end(), {
        Не_перед("Image20", "Label3", "1 = 0;"), Не_перед("Image1", "Label3", "0 = 1."),
        В_промежутке("Image3", "Label3", "\"НЕ\" ("), Не_перед("Image2", "Label1", "Y \\/ Z ="),
    });
    // X, Y, Z and F of the three rows. Variant 6 had its third row 1 1 1, which ¬X ∨ ¬Y ∨ ¬Z gives
    // as well as the accepted ¬X ∨ ¬Y ∧ Z: its Z is mended to 0, where only the accepted one holds.
    з.варианты = {{"X1", "Y1", "Z1", "F1", "X2", "Y2", "Z2", "F2", "X3", "Y3", "Z3", "F3"}, {
        {"1", "0", "0", "0",   "0", "0", "0", "1",   "1", "1", "1", "0"},
        {"1", "1", "1", "1",   "0", "1", "0", "0",   "0", "0", "0", "0"},
        {"1", "0", "0", "1",   "0", "0", "0", "0",   "1", "1", "1", "1"},
        {"1", "0", "0", "1",   "1", "1", "1", "0",   "0", "0", "0", "1"},
        {"0", "0", "1", "1",   "1", "0", "1", "0",   "0", "1", "0", "0"},
        {"0", "0", "0", "1",   "0", "1", "1", "1",   "1", "1", "0", "0"},
        {"0", "0", "1", "0",   "1", "0", "1", "1",   "0", "1", "1", "0"},
        {"1", "1", "1", "1",   "1", "0", "1", "0",   "1", "0", "0", "1"},
    }};
    return з;
}

}  // namespace демо
