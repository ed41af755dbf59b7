// Д27: four queries to a search server in a table; the pupil types the row numbers in the order of
// a growing number of pages found.
#include "sections/demo/tasks.h"

#include "templates/drawing/sign_strip.h"

namespace демо {

using namespace шаблоны;
using формы::Надпись;
using формы::Рамка;

namespace {

// The four kinds of query, from the fewest pages to the most, on the two topics; and how many of
// its row's two "&" strips each kind shows, in the gaps between its words.
struct Вид_запроса {
    QString принтеры, биология;
    int знаков;
};
const Вид_запроса кВиды[] = {
    {" принтеры    сканеры    продажа", " биология     химия      учебники", 2},
    {" принтеры    сканеры", " биология     учебники", 1},
    {" принтеры | продажа", " биология | учебники", 0},
    {" принтеры | сканеры | продажа", " биология | химия | учебники", 0},
};

// A variant: its topic and the row (1–4) that holds each kind, the fewest pages first. Its answer
// lists those rows in that order.
struct Запросы_варианта {
    bool биология;
    int строки[4];
};
const Запросы_варианта кВарианты[] = {
    {false, {1, 2, 3, 4}}, {false, {3, 2, 1, 4}}, {false, {1, 4, 3, 2}}, {false, {4, 2, 3, 1}},
    {true, {1, 2, 3, 4}},  {true, {2, 1, 3, 4}},  {true, {1, 2, 4, 3}},  {true, {3, 2, 1, 4}},
};

// The variant table: each row's query and whether its two strips show, and the answer.
Варианты Таблица_запросов() {
    Варианты т;
    for (int r = 1; r <= 4; ++r)
        т.столбцы << QString("зад1%1").arg(r) << QString("Image%1%2.visible").arg(r).arg(1)
                  << QString("Image%1%2.visible").arg(r).arg(2);
    т.столбцы << "Ожидаемый_ответ";
    for (const Запросы_варианта& в : кВарианты) {
        QStringList строка(13);
        QString ответ;
        for (int вид = 0; вид < 4; ++вид) {
            const int r = в.строки[вид];
            const Вид_запроса& к = кВиды[вид];
            строка[(r - 1) * 3] = в.биология ? к.биология : к.принтеры;
            строка[(r - 1) * 3 + 1] = к.знаков >= 1 ? "1" : "0";
            строка[(r - 1) * 3 + 2] = к.знаков >= 2 ? "1" : "0";
            ответ += QString::number(r);
        }
        строка[12] = ответ;
        т.строки.push_back(строка);
    }
    return т;
}

Описание Клетка(const QString& имя, const QString& caption, double left, double top, double ширина, double кегль) {
    return Надпись(имя, caption).В_рамке("Задание").Место(left, top).Размер(ширина, 315).Шрифт_("Arial", кегль)
        .Цвет(0xC00000).Рамочка();
}

}  // namespace

Задание_ввода Д27() {
    auto з = Демо().Ввод(27);
    const QString И = "\"И\"";
    з.элементы = {
        Рамка_задания("Задание", "Задание", 10125, 2655),
        Полоса_знака("Image1", "&", 0, 0, "Задание"),
        // A query a row: the two "&" of its gaps, its number and its text.
        Повторить(1, 4, [](int r) {
            const double верх = 960 + 300 * r;
            return Элементы{
                Повторить(1, 2, [r](int k) { return Полоса_знака(QString("Image%1%2").arg(r).arg(k), "&", 0, 0, "Задание").Скрыт(); }),
                Клетка(QString("Label%1").arg(r), QString::number(r), r == 1 ? 1225 : 1230, верх, 360, 12).По_центру(),
                Клетка(QString("зад1%1").arg(r), {}, 1590, верх, 5460, 9.75),
            };
        }),
        Текст_условия("зад1", "     Д27. В таблице приведены запросы к поисковому серверу. Расположите номера запросов в порядке возрастания количества страниц, которые найдет поисковый сервер по каждому запросу.                                 Для обозначения логической операции “ИЛИ” в запросе используется символ |, а для логической операции “И” –    .", "Задание", 240, 210, 9765, 1005),
        Рамка_пояснения("Пояснение1", " Пояснение", 9945, 1275).Шрифт_("Arial", 8.25),
        Текст_задания("Label5", "  Наименьшее количество страниц будет по запросу, в котором больше операций " + И + ", т.к. при такой операции выделяются страницы, в каждой из которых есть вместе все слова, связанные знаком " + И + ". Если же слова связаны знаком " + "\"ИЛИ\"" + ", то сервер выделит каждую страницу, имеющую любое из этих слов по отдельности, и таких страниц будет больше.", "Пояснение1", 180, 240, 9675, 1005),
    };
    // The statement's "&" after its last dash; each query's in the gaps between its words.
    з.вставки = {В_промежутке("Image1", "зад1", "“И” –")};
    for (int r = 1; r <= 4; ++r)
        for (int k = 1; k <= 2; ++k)
            з.вставки.push_back({.элемент = QString("Image%1%2").arg(r).arg(k), .метка = QString("зад1%1").arg(r), .номер = k - 1});
    з.варианты = Таблица_запросов();
    return з;
}

}  // namespace демо
