// The demo section's table and the registration of its tasks.
#include "sections/demo/demo.h"

#include "sections/demo/tasks.h"
#include "templates/templates.h"

#include <map>
#include <set>

namespace демо {

using namespace шаблоны;

namespace {

// What the draws of each task take: the bag size (0: the task draws numbers of its own), the ±4
// rule, and whether the right option's place is drawn too; and whether it keeps a size of its own.
struct Мешок {
    int вариантов = 0;
    bool правило_4 = false, место = false;
    bool весь_экран = true;
    double ширина = 14880;
};
const std::map<int, Мешок> кМешки = {
    {1, {}},          {2, {}},          {3, {8}},         {15, {16, true, true}},   {17, {4, true}},         {4, {8, true}},   {5, {10, false, false, false}},
    {6, {4, false, true, false}},       {7, {8, false, true}},            {8, {4}},
    {9, {8, false, true}},              {10, {4}},        {11, {8, false, true}},
    {12, {8, false, true}},             {13, {8, true, true}},            {14, {6}},
    {16, {8, false, false, false}},     {18, {0, false, false, false}},   {19, {7, false, false, false}},
    {20, {8, false, false, false, 17500}}, {21, {8, false, false, false, 17500}},
    {22, {10, false, false, false, 17500}}, {23, {4, false, false, false, 17500}},
    {24, {12, false, false, false, 17500}}, {25, {6, false, false, false, 17500}},
    {26, {8, false, false, false, 17500}}, {27, {8, false, false, false, 17500}},
};

const QString кВопросы = QStringLiteral("Вопросы");
const QString кПовтор = QStringLiteral("Повтор");
const QString кРезультат = QStringLiteral("Результат");
constexpr uint32_t кНаведение = 0xFFC0C0, кУход_фон = 0xFFAAAA;

void Общее(Задание& з, int номер) {
    з.имя = QStringLiteral("Д") + QString::number(номер);
    з.экран = Экран_задания_N(номер);
    з.список = кДем09;
    з.кнопка = Кнопка_задания(номер);
    з.объяснение1 = QStringLiteral("Пояснение1");
    з.объяснение2 = QStringLiteral("Пояснение2");
    auto м = кМешки.find(номер);
    const Мешок мешок = м != кМешки.end() ? м->second : Мешок{};
    з.вариантов = мешок.вариантов;
    з.правило_4 = мешок.правило_4;
    з.место = мешок.место;
    з.весь_экран = мешок.весь_экран;
    з.ширина = мешок.ширина;
    з.наведение = {{кВопросы, кНаведение}, {кПовтор, кНаведение}, {кРезультат, кНаведение}};
    з.свободное = {{кВопросы, кУход_фон}, {кПовтор, кУход_фон}, {кРезультат, кУход_фон}};
}

}  // namespace

// The typed tasks of the paper's second half whose ОК takes a hover colour, and those whose ОК the
// free area sets back to its own colour.
const std::set<int> кОК_с_наведением = {16, 18, 19, 20, 22, 24, 25, 26, 27};
const std::set<int> кОК_гаснет = {16, 18, 19, 20, 21, 23, 24, 25, 26, 27};

// How each typed task of the paper's second half takes its answer: the caption of ОК, the keys the box
// takes, what Текст_ответа holds and how it is compared, the blanks around the messages, the cue of a
// wrong answer, which explanation a wrong answer shows.
struct Ответ_задания {
    QString ок;
    Фильтр_клавиш фильтр;
    Сравнение_ответа сравнение;
    bool текст_как_число;
    int отступ;
    QString звук_неверно;
    Схема_объяснений объяснения;
};
const std::map<int, Ответ_задания> кОтветы = {
    {14, {"ОК", Фильтр_клавиш::Цифры, Сравнение_ответа::Число_нестрогое, true, 0, "нет", Схема_объяснений::Одна_рамка}},
    {16, {"OK", Фильтр_клавиш::Числа, Сравнение_ответа::Число_строгое, false, 0, "error", Схема_объяснений::Две_ступени}},
    {18, {"OK", Фильтр_клавиш::Числа, Сравнение_ответа::Число_строгое, false, 0, "error", Схема_объяснений::Одна_рамка}},
    // The lenient reading written back as text, then compared as the number it is.
    {19, {"OK", Фильтр_клавиш::Цифры, Сравнение_ответа::Число_строгое, true, 1, "нет", Схема_объяснений::Одна_рамка}},
    {20, {"OK", Фильтр_клавиш::Нет, Сравнение_ответа::Текст, false, 0, "error", Схема_объяснений::Две_ступени}},
    {21, {"OK", Фильтр_клавиш::Нет, Сравнение_ответа::Текст, false, 0, "error", Схема_объяснений::Две_ступени}},
    {22, {"OK", Фильтр_клавиш::Нет, Сравнение_ответа::Число_строгое, false, 1, "error", Схема_объяснений::Одна_рамка}},
    {23, {"OK", Фильтр_клавиш::Нет, Сравнение_ответа::Текст, false, 2, "error", Схема_объяснений::Одна_рамка}},
    {24, {"OK", Фильтр_клавиш::Нет, Сравнение_ответа::Число_строгое, false, 1, "error", Схема_объяснений::По_варианту}},
    {25, {"OK", Фильтр_клавиш::Нет, Сравнение_ответа::Текст, false, 0, "error", Схема_объяснений::Две_ступени}},
    {26, {"OK", Фильтр_клавиш::Нет, Сравнение_ответа::Текст, false, 0, "error", Схема_объяснений::Одна_рамка}},
    {27, {"OK", Фильтр_клавиш::Нет, Сравнение_ответа::Текст, false, 0, "error", Схема_объяснений::Одна_рамка}},
};

Задание_ввода Демо_раздел::Ввод(int номер) const {
    Задание_ввода з;
    Общее(з, номер);
    з.сообщение = QStringLiteral("КакойОтвет");
    з.подсказка = {};
    з.звук_вопросов = {};
    з.таб = {"Ответ", "ОК", "Повтор", "Вопросы", "Результат"};
    з.наведение = {{"ОК", кНаведение}, {кПовтор, кНаведение}, {кРезультат, кНаведение}};
    з.раскраска = {{"КакойОтвет.forecolor", "&HFF"}, {"КакойОтвет.fontsize", "11"}};
    з.повтор_показывает_список = false;
    if (номер >= 14) {
        // The typed tasks of the second half: the leaving buttons coloured at every set-up, ОК's
        // hover where the task has one.
        з.наведение = {{кВопросы, кНаведение}, {кПовтор, кНаведение}, {кРезультат, кНаведение}};
        if (кОК_с_наведением.count(номер)) з.наведение.push_back({"ОК", кНаведение});
        if (кОК_гаснет.count(номер)) з.свободное.push_back({"ОК", 0xE0E0E0});
        for (const QString& имя : {кВопросы, кПовтор, кРезультат}) з.раскраска.push_back({имя + ".backcolor", "&HFFAAAA"});
        з.повтор_показывает_список = номер == 14;
        if (auto о = кОтветы.find(номер); о != кОтветы.end()) {
            з.ок = о->second.ок;
            з.фильтр = о->second.фильтр;
            з.сравнение = о->second.сравнение;
            з.текст_как_число = о->second.текст_как_число;
            з.тексты = Тексты_с_отступом(о->second.отступ);
            з.звук_неверно = о->second.звук_неверно;
            з.объяснения = о->second.объяснения;
        }
    }
    if (номер <= 2) {
        // Tasks 1 and 2, the template's older shape: the whole display, a typed number read
        // leniently, the box cleared after an empty or wrong answer, ОК hidden after the right one,
        // "Повтор" showing Дем09 before it presses the task's button.
        з.сообщение = QStringLiteral("Какой_ответ");
        з.ок = QStringLiteral("ОК");
        з.сравнение = Сравнение_ответа::Число_нестрогое;
        з.тексты = {QStringLiteral("Нужно дать ответ!"), QStringLiteral("Ответ правильный! Продолжим?"),
                    QStringLiteral("Ответ неверный! Посмотрите объяснение и попробуйте ещё раз")};
        з.звук_пусто = QStringLiteral("error");
        з.пусто_очищает = з.неверный_очищает = з.ок_скрыть = true;
        з.звук_вопросов = QStringLiteral("click2");
        з.повтор_показывает_список = true;
        з.наведение = {{кВопросы, кНаведение}, {кПовтор, кНаведение}, {кРезультат, кНаведение}};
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
    }
    return з;
}

Задание_номера Демо_раздел::Номер(int номер) const {
    Задание_номера з;
    Общее(з, номер);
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
    Общее(з, номер);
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
    // stand below the statement where a low display leaves 0.2 of its height inside it.
    const QString под_вопросом = "max(H*0.2, Вопрос.bottom + 100)";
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
