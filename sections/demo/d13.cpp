// Д13: file-name masks ("?" one character, "*" any run of characters, the empty one too); which of
// four names fits the drawn mask. The answers are labels in the frame Ответы.
#include "sections/demo/tasks.h"

namespace демо {

using namespace шаблоны;
using формы::Надпись;
using формы::Рамка;

namespace {

// The statement: five sentences, each after the first pushed onto a line of its own by a run of
// blanks; the first gap holds Label5.
QString Условие() {
    const QString вопрос = QStringLiteral("\"?\""), звёздочка = QStringLiteral("\" * \"");
    return "Д13. Для групповых операций с файлами используются" + QString(38, u' ') + "Маска представляет собой последовательность букв, цифр и прочих допустимых в именах файлов символов, в которых могут также встречаться следующие символы:" + QString(119, u' ') + "Символ " + вопрос +
           " (вопросительный знак) означает ровно один произвольный символ." + QString(52, u' ') + "Символ " + звёздочка + " (звёздочка) означает любую последовательность символов произвольной длины, в том числе " + звёздочка +
           "  может задавать и пустую последовательность." + QString(99, u' ') + "Определите, какое из указанных имён файлов удовлетворяет маске:";
}

// A variant: its mask and its four names with the right one first (the captions at place 1).
const std::vector<QStringList> кМаски = {
    {" ?hel*lo.c?*", " hhello.cpp ", " hello.c ", " hello.cpp ", " hhellolo.c "},
    {"  ?hello*.c?*", " hhello.cpp ", " hello.c ", " hello.cpp ", " hhellolo.c "},
    {"  hel*lo.c?*", " hello.cpp ", " hello.c ", " hhello.cpp ", " hhellolo.c "},
    {"  ?hel*lo.c*", " hhello.cpp ", " hello.c ", " hello.cpp ", " hhellolo.pc "},
    {"  ?hel*lo.c?*", " hhellolo.cpp ", " hello.c ", " hello.cpp ", " hhellolo.c "},
    {"  hel*lo.c?*", " hellolo.cpp ", " hello.c ", " hhello.cpp ", " hhellolo.c "},
    {"  *ello.c?*", " hhello.cpp ", " hello.c ", " hello.pcc ", " hhellolo.c "},
    {"  ??el*lo.c?*", " hhello.cpp ", " hello.c ", " hello.cpp ", " hhellolo.c "},
};

}  // namespace

Задание_выбора Д13() {
    auto з = Демо().Выбор(13);
    з.сообщение_скрыто = false;
    з.таб = {"Вопросы", "Повтор", "Результат"};
    std::erase_if(з.раскраска, [](const auto& п) { return п.first == "Вопрос.backcolor"; });
    // An answer label greys under the pointer until the pointer crosses the bare frame; the screen
    // itself gives nothing back.
    з.наведение = {{"Отв1", 0xDDDDDD}, {"Отв2", 0xDDDDDD}, {"Отв3", 0xDDDDDD}, {"Отв4", 0xDDDDDD},
                   {"Не_знаю", 0xDDDDDD}, {"Вопросы", 0xFFC0C0}, {"Повтор", 0xFFC0C0}, {"Результат", 0xFFC0C0},
                   {"Ответы", 0xC0FFFF, {"Отв1", "Отв2", "Отв3", "Отв4", "Не_знаю"}}};
    з.свободное = {};
    // The bold words fill the gap at the end of the statement's first line, the mask stands after
    // its last word.
    з.вставки = {В_промежутке("Label5", "Label1", "используются"), В_промежутке("зад2", "Label1", "маске:")};
    з.элементы = {
        Рамка_задания("Вопрос", "Вопрос", 10845, 2055),
        Надпись("Label5", "маски имён файлов.").В_рамке("Вопрос").Место(5310, 240).Шрифт_("Arial", 9.75, true)
            .Цвет(0xC00000).Авторазмер(),
        Надпись("зад2", "зад2").В_рамке("Вопрос").Место(6510, 1680).Шрифт_("Arial", 9.75, true).Цвет(0xC00000)
            .Авторазмер(),
        Текст_задания("Label1", Условие(), "Вопрос", 180, 240, 10260, 1755),
        Рамка_задания("Ответы", "Ответы", 10785, 1005),
        Рамка_пояснения("Пояснение1", "Пояснение1", 10785, 675),
        Надпись_задания("Label3", "  Задача решается последовательной проверкой вариантов ответов", "Пояснение1", 150, 240)
            .Размер(10245, 285),
        Рамка_пояснения("Пояснение2", " Пояснение2", 10755, 1245).Шрифт_("Arial", 8.25),
        Текст_задания("Label4", "  При решении следует помнить, что вместо знака вопроса в имени файла обязательно стоит проивольный символ, и причём только один, а вместо звёздочки может стоять любое количество произвольных символов, в том числе и ни одного.", "Пояснение2", 210, 270, 10245, 795),
    };
    // At place L the right name and the name listed for ОтвL trade labels.
    з.варианты = {{"зад2", "Отв1", "Отв2", "Отв3", "Отв4"}, {}, true};
    for (const QStringList& в : кМаски)
        for (int место = 1; место <= 4; ++место) {
            QStringList ряд = в;
            ряд.swapItemsAt(1, место);
            з.варианты.строки.push_back(ряд);
        }
    return з;
}

}  // namespace демо
