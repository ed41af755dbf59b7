// The demo section's table and the registration of its tasks.
#include "sections/demo/demo.h"

#include "sections/demo/tasks.h"
#include "templates/templates.h"

#include <stdexcept>

namespace демо {

using namespace шаблоны;

namespace {

// How a typed task takes its answer: the caption of ОК, the keys the box takes, what Текст_ответа
// holds and how it is compared, the blanks around the messages, the cue of a wrong answer, which
// explanation a wrong answer shows.
struct Ответ_задания {
    QString ок = QStringLiteral("OK");
    Фильтр_клавиш фильтр = Фильтр_клавиш::Числа;
    Сравнение_ответа сравнение = Сравнение_ответа::Текст;
    bool текст_как_число = false;
    int отступ = 0;
    QString звук_неверно = QStringLiteral("error");
    Схема_объяснений объяснения = Схема_объяснений::Две_ступени;
};

enum class Шаблон { Ввод, Номер, Выбор };
// The shapes of the typed template: tasks 1 and 2 keep its older one, the typed tasks of the paper's
// second half their own (the leaving buttons coloured at every set-up, ОК's hover where they have one).
enum class Образ_ввода { Прежний, Первой_половины, Второй_половины };

// What a task shares with the others of its template, said once a task: the template, the draw (a
// bag as large as its variant table, or numbers of its own), its own size, and what its template
// leaves to the task.
struct Строка_задания {
    int номер = 0;
    Шаблон шаблон = Шаблон::Выбор;
    bool свои_числа = false;        // no variant table: the task draws numbers of its own
    bool правило_4 = false;         // the variant draw's ±4 rule
    bool место = false;             // the right option's place is drawn too
    double ширина = 0;              // a client area of its own this wide, 12000 high; 0: the whole display
    QString рамка_ответов;          // a choice task's answers are labels in this frame
    Образ_ввода образ = Образ_ввода::Первой_половины;
    Ответ_задания ответ = {};
    bool ок_наведение = false;      // ОК takes the hover colour
    bool ок_гаснет = false;         // the free area gives ОК its own colour back
};

using enum Шаблон;
using enum Фильтр_клавиш;
using enum Сравнение_ответа;
using enum Схема_объяснений;
constexpr auto кВторой = Образ_ввода::Второй_половины;

const Строка_задания кЗадания[] = {
    {.номер = 1, .шаблон = Ввод, .свои_числа = true, .образ = Образ_ввода::Прежний},
    {.номер = 2, .шаблон = Ввод, .свои_числа = true, .образ = Образ_ввода::Прежний},
    {.номер = 3, .шаблон = Выбор},
    {.номер = 4, .шаблон = Выбор, .правило_4 = true, .рамка_ответов = "Ответы"},
    {.номер = 5, .шаблон = Ввод, .ширина = 14880},
    {.номер = 6, .шаблон = Номер, .место = true, .ширина = 14880},
    {.номер = 7, .шаблон = Выбор, .место = true},
    {.номер = 8, .шаблон = Номер},
    {.номер = 9, .шаблон = Номер, .место = true},
    {.номер = 10, .шаблон = Номер},
    {.номер = 11, .шаблон = Выбор, .место = true},
    {.номер = 12, .шаблон = Выбор, .место = true},
    {.номер = 13, .шаблон = Выбор, .правило_4 = true, .место = true, .рамка_ответов = "Ответы"},
    {.номер = 14, .шаблон = Ввод, .образ = кВторой,
     .ответ = {.ок = "ОК", .фильтр = Цифры, .сравнение = Число_нестрогое, .текст_как_число = true,
               .звук_неверно = "нет", .объяснения = Одна_рамка}},
    {.номер = 15, .шаблон = Выбор, .правило_4 = true, .место = true, .рамка_ответов = "Ответы"},
    {.номер = 16, .шаблон = Ввод, .ширина = 14880, .образ = кВторой, .ответ = {.сравнение = Число_строгое},
     .ок_наведение = true, .ок_гаснет = true},
    {.номер = 17, .шаблон = Выбор, .правило_4 = true, .рамка_ответов = "Ответы1"},
    {.номер = 18, .шаблон = Ввод, .свои_числа = true, .ширина = 14880, .образ = кВторой,
     .ответ = {.сравнение = Число_строгое, .объяснения = Одна_рамка}, .ок_наведение = true, .ок_гаснет = true},
    // The lenient reading written back as text, then compared as the number it is.
    {.номер = 19, .шаблон = Ввод, .ширина = 14880, .образ = кВторой,
     .ответ = {.фильтр = Цифры, .сравнение = Число_строгое, .текст_как_число = true, .отступ = 1, .звук_неверно = "нет",
               .объяснения = Одна_рамка},
     .ок_наведение = true, .ок_гаснет = true},
    {.номер = 20, .шаблон = Ввод, .ширина = 17500, .образ = кВторой, .ответ = {.фильтр = Нет},
     .ок_наведение = true, .ок_гаснет = true},
    {.номер = 21, .шаблон = Ввод, .ширина = 17500, .образ = кВторой, .ответ = {.фильтр = Нет}, .ок_гаснет = true},
    {.номер = 22, .шаблон = Ввод, .ширина = 17500, .образ = кВторой,
     .ответ = {.фильтр = Нет, .сравнение = Число_строгое, .отступ = 1, .объяснения = Одна_рамка}, .ок_наведение = true},
    {.номер = 23, .шаблон = Ввод, .ширина = 17500, .образ = кВторой,
     .ответ = {.фильтр = Нет, .отступ = 2, .объяснения = Одна_рамка}, .ок_гаснет = true},
    {.номер = 24, .шаблон = Ввод, .ширина = 17500, .образ = кВторой,
     .ответ = {.фильтр = Нет, .сравнение = Число_строгое, .отступ = 1, .объяснения = По_варианту},
     .ок_наведение = true, .ок_гаснет = true},
    {.номер = 25, .шаблон = Ввод, .ширина = 17500, .образ = кВторой, .ответ = {.фильтр = Нет},
     .ок_наведение = true, .ок_гаснет = true},
    {.номер = 26, .шаблон = Ввод, .ширина = 17500, .образ = кВторой, .ответ = {.фильтр = Нет, .объяснения = Одна_рамка},
     .ок_наведение = true, .ок_гаснет = true},
    {.номер = 27, .шаблон = Ввод, .ширина = 17500, .образ = кВторой, .ответ = {.фильтр = Нет, .объяснения = Одна_рамка},
     .ок_наведение = true, .ок_гаснет = true},
};

const QString кВопросы = QStringLiteral("Вопросы");
const QString кПовтор = QStringLiteral("Повтор");
const QString кРезультат = QStringLiteral("Результат");
constexpr uint32_t кНаведение = 0xFFC0C0, кУход_фон = 0xFFAAAA;

// Task `номер`'s row; a task of another template than the one asked for is a program error.
const Строка_задания& Строка(int номер, Шаблон шаблон) {
    for (const Строка_задания& с : кЗадания)
        if (с.номер == номер) {
            if (с.шаблон != шаблон) break;
            return с;
        }
    throw std::logic_error(("no demo task " + QString::number(номер) + " of that template").toStdString());
}

// What every task takes from its row: its names, the draw, its size, the leaving buttons' hover colours.
const Строка_задания& Общее(Задание& з, int номер, Шаблон шаблон) {
    const Строка_задания& с = Строка(номер, шаблон);
    з.имя = QStringLiteral("Д") + QString::number(номер);
    з.экран = Экран_задания_N(номер);
    з.список = кДем09;
    з.кнопка = Кнопка_задания(номер);
    з.объяснение1 = QStringLiteral("Пояснение1");
    з.объяснение2 = QStringLiteral("Пояснение2");
    з.свои_числа = с.свои_числа;
    з.правило_4 = с.правило_4;
    з.место = с.место;
    з.весь_экран = с.ширина == 0;
    if (с.ширина > 0) з.ширина = с.ширина;
    з.наведение = {{кВопросы, кНаведение}, {кПовтор, кНаведение}, {кРезультат, кНаведение}};
    з.свободное = {{кВопросы, кУход_фон}, {кПовтор, кУход_фон}, {кРезультат, кУход_фон}};
    return с;
}

}  // namespace

Задание_ввода Демо_раздел::Ввод(int номер) const {
    Задание_ввода з;
    const Строка_задания& с = Общее(з, номер, Шаблон::Ввод);
    з.сообщение = QStringLiteral("КакойОтвет");
    з.подсказка = {};
    з.звук_вопросов = {};
    з.таб = {"Ответ", "ОК", "Повтор", "Вопросы", "Результат"};
    з.раскраска = {{"КакойОтвет.forecolor", "&HFF"}, {"КакойОтвет.fontsize", "11"}};
    з.повтор_показывает_список = false;
    з.ок = с.ответ.ок;
    з.фильтр = с.ответ.фильтр;
    з.сравнение = с.ответ.сравнение;
    з.текст_как_число = с.ответ.текст_как_число;
    з.тексты = Тексты_с_отступом(с.ответ.отступ);
    з.звук_неверно = с.ответ.звук_неверно;
    з.объяснения = с.ответ.объяснения;
    з.раскладка_раздела = Ряды_под_условием();
    switch (с.образ) {
    case Образ_ввода::Первой_половины:
        з.наведение = {{"ОК", кНаведение}, {кПовтор, кНаведение}, {кРезультат, кНаведение}};
        break;
    case Образ_ввода::Второй_половины:
        if (с.ок_наведение) з.наведение.push_back({"ОК", кНаведение});
        if (с.ок_гаснет) з.свободное.push_back({"ОК", 0xE0E0E0});
        for (const QString& имя : {кВопросы, кПовтор, кРезультат}) з.раскраска.push_back({имя + ".backcolor", "&HFFAAAA"});
        break;
    case Образ_ввода::Прежний:
        // The whole display, a typed number read leniently, the box cleared after an empty or
        // wrong answer, ОК hidden after the right one, "Повтор" showing Дем09 before it presses the
        // task's button.
        з.сообщение = QStringLiteral("Какой_ответ");
        з.ок = QStringLiteral("ОК");
        з.сравнение = Сравнение_ответа::Число_нестрогое;
        з.тексты = {QStringLiteral("Нужно дать ответ!"), QStringLiteral("Ответ правильный! Продолжим?"),
                    QStringLiteral("Ответ неверный! Посмотрите объяснение и попробуйте ещё раз")};
        з.звук_пусто = QStringLiteral("error");
        з.пусто_очищает = з.неверный_очищает = з.ок_скрыть = true;
        з.звук_вопросов = QStringLiteral("click2");
        з.повтор_показывает_список = true;
        з.раскраска = {};
        for (const QString& имя : {кВопросы, кПовтор, кРезультат}) з.раскраска.push_back({имя + ".backcolor", "&HFFAAAA"});
        // The explanations' rows are each task's own.
        з.раскладка_раздела = {
            {"Вопрос", "(W-w)/2", "H*0.01"},
            {"Ответ", "(W-w)/2", "H*0.02 + Вопрос.height"},
            {"Какой_ответ", "(W-w)/2", "Ответ.bottom + H*0.02"},
            {кВопросы, "W*0.167", "H*0.9"},
            {кРезультат, "W*0.7", "H*0.9"},
            {"ОК", "W*0.7", "Ответ.top"},
            {кПовтор, "W*0.45", "H*0.9"},
        };
        break;
    }
    return з;
}

Задание_номера Демо_раздел::Номер(int номер) const {
    Задание_номера з;
    Общее(з, номер, Шаблон::Номер);
    з.таб = {"Ответ"};
    з.раскраска = {{"Вопрос.forecolor", "&HC00000"}, {"Какой_ответ.forecolor", "&HFF"}, {"Какой_ответ.fontsize", "11"},
                   {"Label2.forecolor", "&HFF"},      {"Label2.fontsize", "11"},        {"Вопросы.backcolor", "&HFFAAAA"},
                   {"Повтор.backcolor", "&HFFAAAA"}, {"Результат.backcolor", "&HFFAAAA"}};
    з.раскладка_раздела = Раскладка_номера();
    return з;
}

формы::Описание Надпись_задания(const QString& имя, const QString& caption, const QString& рамка, double left,
                                double top) {
    return формы::Надпись(имя, caption).В_рамке(рамка).Место(left, top).Шрифт_("Arial", 9.75).Цвет(0xC00000);
}

Раскладка Раскладка_номера(const Раскладка& под_условием, const QStringList& объяснения) {
    Раскладка ряды = {{"Вопрос", "(W-w)/2", "H*0.015"}};
    ряды.insert(ряды.end(), под_условием.begin(), под_условием.end());
    ряды.push_back({"Ответ", "(W-w)/2", ряды.back().имя + ".bottom + 200"});
    ряды.push_back({"Какой_ответ", "(W-w)/2", "Ответ.bottom + 100"});
    QString выше = "Какой_ответ.bottom + 100";
    for (const QString& объяснение : объяснения) {
        ряды.push_back({объяснение, "(W-w)/2", выше});
        выше = объяснение + ".bottom";
    }
    ряды.insert(ряды.end(), {{"Label2", "(W-w)/2", "H*0.85"},
                             {"Повтор", "W*0.47", "H*0.9"},
                             {"Результат", "W*0.7", "H*0.9"},
                             {"Вопросы", "W*0.167", "H*0.9"}});
    return ряды;
}

Задание_выбора Демо_раздел::Выбор(int номер) const {
    Задание_выбора з;
    const Строка_задания& с = Общее(з, номер, Шаблон::Выбор);
    з.рамка_ответов = с.рамка_ответов;
    з.таб = {"Отв1", "Отв2", "Отв3", "Отв4", "Не_знаю", "Вопросы", "Повтор", "Результат"};
    for (const char* имя : {"Отв1", "Отв2", "Отв3", "Отв4", "Не_знаю"}) {
        з.наведение.push_back({имя, кНаведение});
        з.свободное.push_back({имя, 0xDDDDDD});
    }
    з.раскраска = {{"Вопрос.backcolor", "&HC0FFFF"}, {"Вопрос.forecolor", "&HC00000"},
                   {"Какой_ответ.forecolor", "&HFF"}, {"Какой_ответ.fontsize", "11"},
                   {"Label2.forecolor", "&HFF"},      {"Label2.fontsize", "11"},
                   {"Вопросы.backcolor", "&HFFAAAA"}, {"Повтор.backcolor", "&HFFAAAA"},
                   {"Результат.backcolor", "&HFFAAAA"}};
    // The right option stands at the drawn place where a place is drawn, else the variant fixes it.
    if (з.место) з.верный = [](const Ход_задания& х) { return х.Место(); };
    // Task 3's layout, which the other choice tasks keep unless they write their own. The answers
    // stand below the statement where a low display leaves 0.2 of its height inside it; answers in
    // a frame stand with it under the statement.
    const QString под_вопросом = "max(H*0.2, Вопрос.bottom + 100)";
    if (з.рамка_ответов.isEmpty())
        з.раскладка_раздела = {
            {"Вопрос", "(W-w)/2", "(H-h)*0.07"},
            {"Отв1", "W*0.15", под_вопросом},
            {"Отв2", "W*0.3", под_вопросом},
            {"Отв3", "W*0.45", под_вопросом},
            {"Отв4", "W*0.6", под_вопросом},
            {"Не_знаю", "W*0.8", под_вопросом},
            {"Какой_ответ", "(W-w)/2", "Отв1.bottom + 100"},
            {"Пояснение1", "(W-w)/2", "Какой_ответ.bottom + 100"},
        };
    else
        з.раскладка_раздела = {
            {"Вопрос", "(W-w)/2", "(H-h)*0.07"},
            {"Ответы", "(W-w)/2", "Вопрос.bottom + 200"},
            {"Какой_ответ", "(W-w)/2", "Ответы.bottom + 200"},
            {"Пояснение1", "(W-w)/2", "Какой_ответ.bottom + 200"},
        };
    for (const Строка_раскладки& ряд : Ряды_выбора_внизу()) з.раскладка_раздела.push_back(ряд);
    return з;
}

std::vector<Описание> Строка_таблицы(const QString& рамка, const QString& имя, const QString& заголовок,
                                     double left_заголовка, double left, double top, const QStringList& клетки,
                                     const QStringList& имена) {
    const Описание клетка = формы::Надпись("", "").В_рамке(рамка).Размер(495, 225).Рамочка().По_центру()
                                .Цвет(0xC00000).Шрифт_("Arial", 8.25);
    std::vector<Описание> ряд = {Описание(клетка).Имя(имена.isEmpty() ? имя + "0" : имя).Текст(заголовок)
                                     .Место(left_заголовка, top).Размер(2205, 225)};
    for (int i = 0; i < клетки.size(); ++i) {
        Описание о = Описание(клетка).Текст(клетки[i]).Место(left + 480 * i, top);
        if (имена.isEmpty()) о.Имя(имя, i + 1);
        else о.Имя(имена[i]);
        ряд.push_back(о);
    }
    return ряд;
}

Варианты По_местам(const QStringList& столбцы, const std::vector<QStringList>& свои,
                   const std::vector<QStringList>& места) {
    Варианты т{столбцы, {}, true};
    for (size_t i = 0; i < места.size(); ++i) т.строки.push_back(свои[i / 4] + места[i]);
    return т;
}

QStringList Двоичные(int разрядов) {
    QStringList список;
    for (int v = 0; v < (1 << разрядов); ++v) список << QString::number(v, 2).rightJustified(разрядов, u'0');
    return список;
}

std::vector<формы::Описание> Белые_четвёрки(double верх) {
    std::vector<формы::Описание> метки;
    for (int k = 2; k <= 5; ++k)
        метки.push_back(формы::Надпись(QStringLiteral("зад%1").arg(k), QStringLiteral("4")).В_рамке(QStringLiteral("Задание"))
                            .Место(400 + 2000 * (k - 1), верх).Цвет(0xFFFFFF).Шрифт_(QStringLiteral("Arial"), 9.75).Авторазмер());
    return метки;
}

const Демо_раздел& Демо() {
    static const Демо_раздел р;
    return р;
}

void Зарегистрировать() {
    формы::Приложение::Текущее().Зарегистрировать(кДем09, [] { return Создать_Дем09(); });
    const std::vector<Данные_вопроса> задания = Задания();
    for (size_t i = 0; i < задания.size(); ++i) Зарегистрировать_вопрос(Экран_задания_N(int(i) + 1), задания[i]);
}

}  // namespace демо
