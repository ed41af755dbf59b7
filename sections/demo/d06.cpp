// Д6: which elements of a square array a program fragment swaps; the pupil types the option's number.
#include "sections/demo/tasks.h"

namespace демо {

using namespace шаблоны;
using формы::Надпись;
using формы::Рамка;

namespace {

// An option's label. Its longest texts are wider than the design's 3585 twips gave them: it takes
// the width of the question above it.
Описание Метка_ответа(const QString& имя, double top) {
    return Текст_условия(имя, имя, "Задание", 2550, top, 6615, 255).Перенос(false).Фон(0xC0FFFF).Непрозрачный();
}

// What an option says: the fragment swaps two rows, two columns, the diagonal with a row or with a
// column. "C2" is the columns one with two blanks after its number, as two rows of the table have it.
QString Вариант_ответа(int номер, const QString& вид) {
    static const QMap<QString, QString> тексты = {
        {"R", "две строки в таблице"},
        {"C", "два столбца в таблице"},
        {"DR", "элементы диагонали и к-той строки таблицы"},
        {"DC", "элементы диагонали и к-того столбца таблицы"},
    };
    const bool два_пробела = вид == "C2";
    return QString::number(номер) + (два_пробела ? ")  " : ") ") + тексты[два_пробела ? "C" : вид];
}

// A row of the table: the fragment and the four options from от1 to от4.
QStringList Ряд(const QString& фрагмент, const QStringList& виды) {
    QStringList ряд = {фрагмент};
    for (int i = 0; i < виды.size(); ++i) ряд << Вариант_ответа(i + 1, виды[i]);
    return ряд;
}

const QString кСтрока_диагональ = " FOR i = 1 TO n    c = A(i,i)              A(i,i ) = A(k,i)       A(k,i) = c             NEXT i ";
const QString кСтолбец_диагональ = " FOR i = 1 TO n    c = A(i,i)              A(i,i) = A(i,k)       A(i,k) = c             NEXT i ";
const QString кДве_строки = " FOR i = 1 TO n    c = A(1,i)              A(1,i) = A(k,i)       A(k,i) = c             NEXT i ";
const QString кДва_столбца = " FOR i = 1 TO n    c = A(i,1)               A(i,1) = A(i,k)       A(i,k) = c             NEXT i ";

}  // namespace

Задание_номера Д6() {
    auto з = Демо().Номер(6);
    з.сообщение = "КакойОтвет";
    з.подсказка = {};
    з.таб = {"Ответ", "Результат", "Вопросы", "Повтор"};
    з.звук_вопросов = {};
    з.повтор_показывает_список = false;
    з.раскраска = {{"КакойОтвет.forecolor", "&HFF"}, {"КакойОтвет.fontsize", "11"}, {"Вопросы.backcolor", "&HFFAAAA"},
                   {"Повтор.backcolor", "&HFFAAAA"}, {"Результат.backcolor", "&HFFAAAA"}};
    з.ответы = {"от1", "от2", "от3", "от4"};
    з.красный_неверный = false;
    з.объяснение1 = з.объяснение2 = "Пояснение";
    // The option left in view after the right key, and the key, are the drawn place.
    з.верный = [](const Ход_задания& х) { return х.Место(); };
    з.элементы = {
        Поле_ответа(915, 345, {}, формы::Цвет_текста_окна).Подсказка("Ввод номера ответа"),
        Кнопки_ухода_ввода(),
        Сообщение(1245, 255, 11.25).Имя("КакойОтвет").Текст("Какой ответ").Цвет(0x0000FF).Скрыт(),
        Рамка("Задание", "Задание").Размер(9915, 3075).Фон(0xC0FFFF),
        Текст_условия("Label42", "Д6. Дан фрагмент программы, обрабатывающей двумерный массив А размером nxn", "Задание", 600, 210, 9075, 315).Перенос(false).По_центру(),
        Надпись("зад2", {}).В_рамке("Задание").Место(330, 510).Размер(1725, 1455).Шрифт_("Arial", 9.75).Цвет(0xFFFFFF)
            .Фон(0xC00000).Непрозрачный().Рамочка().Перенос(),
        Текст_условия("Label7", "  Представим массив в виде квадратной таблицы, в которой для элемента массива A[i,j] величина i является номером строки, а величина j - номером столбца, в котором расположен элемент.Тогда данный фрагмент программы меняет местами: ", "Задание", 2640, 570, 6615, 1005),
        Метка_ответа("от1", 1590),
        Метка_ответа("от2", 1860),
        Метка_ответа("от3", 2130),
        Метка_ответа("от4", 2400),
        Текст_условия("Label8", "Наберите  номер ответа ", "Задание", 1800, 2700, 7155, 255).Перенос(false).По_центру(),
        Рамка("Пояснение", " Пояснение").Размер(9945, 1335).Фон(0xC0FFFF).Скрыт(),
        Текст_задания("Label5", "  A(i,i) - это элементы диагонали: номер строки равен номеру столбца. Если к не изменяется (например,   к = 1), а i меняется в цикле, то A(k,i)  - элементы к-той строки, а  A(i,k) - элементы к-того столбца. с здесь является вспомогательной переменной, необходимой для обмена местами элементов.", "Пояснение", 150, 240, 9675, 975),
        Надпись("Label6", "4").Шрифт_("Arial", 9.75).Цвет(0xC00000).Авторазмер(),
    };
    // A row per fragment and place of the right option. Variant 3 (two rows) had its option at
    // place 2 accepted by "3", and at places 3 and 4 the two rows stood at place 1: each is mended
    // so that the two rows stand at the drawn place.
    з.варианты = {{"зад2", "от1", "от2", "от3", "от4"}, {
        Ряд(кСтрока_диагональ, {"DR", "R", "C", "DC"}),
        Ряд(кСтрока_диагональ, {"C", "DR", "R", "DC"}),
        Ряд(кСтрока_диагональ, {"R", "C2", "DR", "DC"}),
        Ряд(кСтрока_диагональ, {"C", "DC", "R", "DR"}),
        Ряд(кСтолбец_диагональ, {"DC", "R", "DR", "C"}),
        Ряд(кСтолбец_диагональ, {"DR", "DC", "R", "C"}),
        Ряд(кСтолбец_диагональ, {"DR", "C2", "DC", "R"}),
        Ряд(кСтолбец_диагональ, {"C", "DR", "R", "DC"}),
        Ряд(кДве_строки, {"R", "C", "DR", "DC"}),
        Ряд(кДве_строки, {"DR", "R", "C", "DC"}),
        Ряд(кДве_строки, {"DR", "C", "R", "DC"}),
        Ряд(кДве_строки, {"C", "DC", "DR", "R"}),
        Ряд(кДва_столбца, {"C", "R", "DR", "DC"}),
        Ряд(кДва_столбца, {"DR", "C", "R", "DC"}),
        Ряд(кДва_столбца, {"DR", "R", "C", "DC"}),
        Ряд(кДва_столбца, {"DR", "DC", "R", "C"}),
    }, true};
    // The statement is centred on the display, not on the window; on a display so wide that this
    // would take it past the window's right edge it stands at that edge.
    з.раскладка = {
        {"Задание", "min((SW-w)/2, W-w)", "SH*0.02"},
        {"Ответ", "(W-w)/2", "Задание.bottom + 200"},
        {"КакойОтвет", "(W-w)/2", "Ответ.bottom + 200"},
        {"Пояснение", "(W-w)/2", "КакойОтвет.bottom + 200"},
        {"Вопросы", "(W-Результат.width)*0.2", "H*0.92"},
        {"Повтор", "(W-w)/2", "H*0.92"},
        {"Результат", "(W-w)*0.8", "H*0.92"},
    };
    return з;
}

}  // namespace демо
