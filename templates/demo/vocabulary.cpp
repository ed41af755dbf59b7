// The words of the demo tasks' screens.
#include "templates/demo/vocabulary.h"

namespace шаблоны {

using формы::Описание;

namespace {
// Colours read blue, green, red from the high byte down: 0xC00000 is blue alone, and the 0x0000FF
// of Красное_слово is red alone.
constexpr uint32_t кСиний = 0xC00000, кТёмно_синий = 0x800000;
const QString кArial = QStringLiteral("Arial");
}  // namespace

Описание Рамка_задания(const QString& имя, const QString& caption, double ширина, double высота) {
    return формы::Рамка(имя, caption).Размер(ширина, высота).Фон(0xC0FFFF).Цвет(кСиний);
}

// Goes through Рамка_задания, so a change of colours there reaches the explanations too.
Описание Рамка_пояснения(const QString& имя, const QString& caption, double ширина, double высота) {
    return Рамка_задания(имя, caption, ширина, высота).Скрыт();
}

// Sets no size: Текст_задания and Клетка_задания build on this label and add their own.
Описание Надпись_задания(const QString& имя, const QString& caption, const QString& рамка, double left, double top) {
    return формы::Надпись(имя, caption).В_рамке(рамка).Место(left, top).Шрифт_(кArial, 9.75).Цвет(кСиний);
}

Описание Текст_задания(const QString& имя, const QString& текст, const QString& рамка, double left, double top,
                       double ширина, double высота) {
    return Надпись_задания(имя, текст, рамка, left, top).Размер(ширина, высота).Перенос();
}

Описание Текст_условия(const QString& имя, const QString& текст, const QString& рамка, double left, double top,
                       double ширина, double высота) {
    // This Цвет replaces the dark blue already set by Надпись_задания, so it has to come after
    // that call.
    return Текст_задания(имя, текст, рамка, left, top, ширина, высота).Цвет(кТёмно_синий);
}

Описание Клетка_задания(const QString& имя, const QString& caption, const QString& рамка, double left, double top,
                        double ширина) {
    return Надпись_задания(имя, caption, рамка, left, top).Размер(ширина, 285).Рамочка().По_центру();
}

Описание Красное_слово(const QString& имя, const QString& caption, const QString& рамка) {
    // Neither this label nor the two below get a place here, since they are laid against another
    // text rather than at fixed coordinates.
    return формы::Надпись(имя, caption).В_рамке(рамка).Цвет(0x0000FF).Шрифт_(кArial, 9.75).Авторазмер()
        .Подсказка(QStringLiteral("Повторение вопроса с другими данными"));
}

Описание Значение_на_зелёном(const QString& имя, const QString& рамка) {
    // The caption starts empty because the variant supplies it.
    return формы::Надпись(имя, {}).В_рамке(рамка).Фон(0x80FF80).Непрозрачный().Шрифт_(кArial, 9.75).Авторазмер();
}

Описание Малое_число(const QString& имя, const QString& caption, const QString& рамка) {
    return формы::Надпись(имя, caption).В_рамке(рамка).Цвет(кСиний).Шрифт_(кArial, 8.25).Авторазмер();
}

std::vector<Описание> Строка_таблицы(const QString& рамка, const QString& имя, const QString& заголовок,
                                     double left_заголовка, double left, double top, const QStringList& клетки,
                                     const QStringList& имена) {
    // A pattern for the row: each control starts from a copy, so its name, text and place do not
    // carry over to the next.
    const Описание клетка = формы::Надпись({}, {}).В_рамке(рамка).Размер(495, 225).Рамочка().По_центру()
                                .Цвет(кСиний).Шрифт_(кArial, 8.25);
    // The later Размер widens the heading from 495 to 2205. Without имена it takes number 0,
    // leaving the numbers from 1 to the cells.
    std::vector<Описание> ряд = {Описание(клетка).Имя(имена.isEmpty() ? имя + u'0' : имя).Текст(заголовок)
                                     .Место(left_заголовка, top).Размер(2205, 225)};
    for (int i = 0; i < клетки.size(); ++i) {
        // The pitch is 15 less than the cell width, so neighbours overlap at their borders: from
        // left = 2400 the first cell ends at 2895 and the second starts at 2880.
        Описание о = Описание(клетка).Текст(клетки[i]).Место(left + 480 * i, top);
        // When имена is given it needs a name for each cell, as it is indexed by i.
        if (имена.isEmpty()) о.Имя(имя, i + 1);
        else о.Имя(имена[i]);
        ряд.push_back(о);
    }
    return ряд;
}

QStringList Двоичные(int разрядов) {
    QStringList список;
    // For 3 digits v runs from 0 to 7, and 1 is padded to "001". разрядов must stay below 31 for
    // the int shift.
    for (int v = 0; v < (1 << разрядов); ++v) список << QString::number(v, 2).rightJustified(разрядов, u'0');
    return список;
}

QStringList Цифры(int основание) {
    QStringList цифры;
    // QString::number writes lower-case letters, so 10 in base 16 comes as "a" and is raised to
    // "A".
    for (int v = 0; v < основание; ++v) цифры << QString::number(v, основание).toUpper();
    return цифры;
}

std::vector<Описание> Белые_четвёрки(double верх) {
    std::vector<Описание> метки;
    // k gives both the name and the column: зад2 stands at 400 + 2000 = 2400, зад5 at 8400.
    for (int k = 2; k <= 5; ++k)
        метки.push_back(формы::Надпись(QStringLiteral("зад%1").arg(k), QStringLiteral("4")).В_рамке(QStringLiteral("Задание"))
                            .Место(400 + 2000 * (k - 1), верх).Цвет(0xFFFFFF).Шрифт_(кArial, 9.75).Авторазмер());
    return метки;
}

}  // namespace шаблоны
