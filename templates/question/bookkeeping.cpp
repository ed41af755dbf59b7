// Bookkeeping of the practice questions, the answer comparison and the screens' messages:
// kept in one place for every section.
#include "platform/forms.h"
#include "shell/results.h"
#include "shell/state.h"
#include "templates/question/question.h"

#include <stdexcept>

namespace шаблоны {

namespace тексты {
const QString Верно_сразу = QStringLiteral("Ответ правильный! Продолжим?");
const QString Неверно_выбор = QStringLiteral("Ваш ответ неверный! Посмотрите объяснение");
const QString Неверно_ввод = QStringLiteral("Ответ неверный! Посмотрите объяснение и попробуйте ещё раз");
const QString Посмотрите = QStringLiteral("Посмотрите объяснение");
const QString Нужно_дать_ответ = QStringLiteral("Нужно дать ответ!");
const QString Подсказка_вопросов = QStringLiteral("Возврат к перечню  вопросов по теме");

// неверных counts the wrong attempts before the right one, so the ordinal is one higher: 1 wrong
// attempt with "о" as буква_о gives "Ответ правильный со 2-й попытки. Продолжим?". The caller
// supplies the letter because Russian needs "со" before "2-й" but plain "с" before "3-й".
QString Верно_с_попытки(int неверных, const QString& буква_о) {
    return QStringLiteral("Ответ правильный с") + буква_о + QStringLiteral(" ") + QString::number(неверных + 1) +
           QStringLiteral("-й попытки. Продолжим?");
}
}  // namespace тексты

// Returns only the piece to append and leaves список alone; its emptiness picks the separator.
// Entries 1 and 2 added in turn to an empty list make " 1,  2".
QString Запись_с_отступом(const QString& имя, const QString& список) {
    return (список.isEmpty() ? QStringLiteral(" ") : QStringLiteral(",  ")) + имя;
}

// The same rule without the leading blank: entries 1 and 2 make "1, 2".
QString Запись_без_отступа(const QString& имя, const QString& список) {
    return (список.isEmpty() ? QString() : QStringLiteral(", ")) + имя;
}

QString Запись(const QString& имя, Форма_записи форма, const QString& список) {
    switch (форма) {
    case Форма_записи::С_отступом: return Запись_с_отступом(имя, список);
    case Форма_записи::Без_отступа: return Запись_без_отступа(имя, список);
    // A mix of the two forms above: a blank before the first entry, but a single blank after each
    // comma, as in " 1, 2".
    case Форма_записи::Отступ_только_первой: return (список.isEmpty() ? QStringLiteral(" ") : QStringLiteral(", ")) + имя;
    }
    // A form with no case above gets the bare name, with no separator even when the list already
    // has entries.
    return имя;
}

void Учесть_вопрос(const QString& имя, Форма_записи форма, int неверных) {
    using namespace Модуль1;
    // The slash goes in with the name and the count is added after it: "5" with 2 wrong attempts
    // turns "3/1" into "3/1, 5/2" in the form Без_отступа. Nothing looks for an earlier entry, so
    // counting a question twice lists it twice.
    if (неверных != 0)
        Список_неверных += Запись(имя + QStringLiteral("/"), форма, Список_неверных) + QString::number(неверных);
    else
        Список_верных += Запись(имя, форма, Список_верных);
}

// Does nothing when either lookup fails, so a caller need not check first that the list's screen
// exists or that it has this label.
void Погасить_метку(const QString& список, const QString& метка) {
    if (формы::Экран* экран = формы::Приложение::Текущее().Найти(список))
        if (формы::Элемент* э = экран->Найти(метка)) э->SetEnabled(false);
}

// Unlike Учесть_вопрос this does not test the count: a question left before any wrong attempt
// still goes to the wrong list, as "5/0". The separator is fixed too, whatever form the question
// uses elsewhere.
void Выход_без_ответа(const QString& имя, int неверных) {
    Модуль1::Список_неверных +=
        Запись_без_отступа(имя + QStringLiteral("/"), Модуль1::Список_неверных) + QString::number(неверных);
}

// The match is exact, with no trimming or change of case here: "да " does not match "да". Every
// accepted spelling therefore has to stand in принятые, and an empty list accepts nothing.
bool Сравнение_текста(const QString& ответ, const QStringList& принятые) {
    for (const QString& принятый : принятые)
        if (ответ == принятый) return true;  // QString compares code unit for code unit
    return false;
}

namespace таб {
// A ring through the eight controls of a choice screen, entered at Отв2, so Отв1 comes after Отв4.
// The names must match those the control builders below give.
const QStringList С_Отв2 = {"Отв2", "Отв3", "Отв4", "Отв1", "Далее", "Результат", "Не_знаю", "Вопросы"};
// The ring of С_Отв2 walked backwards, entered at Не_знаю.
const QStringList С_Не_знаю = {"Не_знаю", "Результат", "Далее", "Отв1", "Отв4", "Отв3", "Отв2", "Вопросы"};
// The same backward ring entered one step earlier, which makes it С_Отв2 in exact reverse.
const QStringList С_Вопросов = {"Вопросы", "Не_знаю", "Результат", "Далее", "Отв1", "Отв4", "Отв3", "Отв2"};
const QStringList Ввод_ОК_вторым = {"Ответ", "ОК", "Вопросы", "Результат", "Далее"};
// Ввод_ОК_вторым walked backwards from the field: ОК is reached last, after the three leaving
// buttons.
const QStringList Ввод_ОК_последним = {"Ответ", "Далее", "Результат", "Вопросы", "ОК"};
}  // namespace таб

// The second explanation repeats the first and adds a line: "A" with добавка "B" gives "A" and
// "A\nB". ширина2 and высота2 must therefore leave room for both texts.
Пара_объяснений Пара(double ширина1, double высота1, double ширина2, double высота2, const QString& первое,
                     const QString& добавка, const Оформление_карточки& вид) {
    return {ширина1, высота1, ширина2, высота2, первое, первое + QStringLiteral("\n") + добавка, вид};
}

// Here второе stands alone: the first text is not repeated in it, unlike in Пара.
Пара_объяснений Две(double ширина1, double высота1, double ширина2, double высота2, const QString& первое,
                    const QString& второе, const Оформление_карточки& вид) {
    return {ширина1, высота1, ширина2, высота2, первое, второе, вид};
}

Пара_объяснений Две_картинки(double ширина1, double высота1, std::shared_ptr<формы::Изображение> первое,
                             double ширина2, double высота2, std::shared_ptr<формы::Изображение> второе) {
    // Filled by position, so the field order of Пара_объяснений matters here and in the two
    // functions above. Both texts and the card style stay empty, as the pictures take their place.
    Пара_объяснений п{ширина1, высота1, ширина2, высота2, {}, {}, {}};
    п.рисунок1 = std::move(первое);
    п.рисунок2 = std::move(второе);
    return п;
}

// ---- Sections ----
int Раздел::Порог() const {
    int вопросов = 0;
    // Both ends of a range belong to it, hence the + 1: lists 1–10 and 11–15 give 10 + 5 = 15.
    // Ranges that overlap would count the shared questions twice.
    for (const Номера_списка& с : списки) вопросов += с.последний - с.первый + 1;
    return вопросов;
}

// Where ranges overlap, the first list in the order of списки wins.
QString Раздел::Список(int номер) const {
    for (const Номера_списка& с : списки)
        if (номер >= с.первый && номер <= с.последний) return с.имя;
    // A number outside every range gives an empty name, not an error; Заполнить passes that on
    // into the question.
    return {};
}

// The reference points into списки, so it holds only as long as the section and that container
// stay unchanged. An unknown name throws instead of giving an empty result as Список does.
const Номера_списка& Раздел::Номера(const QString& список) const {
    for (const Номера_списка& с : списки)
        if (с.имя == список) return с;
    throw std::logic_error(("no list " + список + " in section " + префикс).toStdString());
}

// The question number is the index itself, with no offset: question 15 needs at least 16 elements
// in был. The reference is writable although the method is const, so a mark can be set through a
// const section.
int16_t& Раздел::Был(int номер) const {
    if (номер < 0 || size_t(номер) >= был.size())
        throw std::out_of_range(("question " + префикс + QString::number(номер) + " beyond its opened-array").toStdString());
    return был[size_t(номер)];
}

namespace {
void Заполнить(const Раздел& р, Вопрос& в, int номер) {
    // The question keeps a pointer to its section, so the section must outlive it and must not be
    // moved meanwhile.
    в.раздел = &р;
    в.номер = номер;
    в.имя = р.префикс + QString::number(номер);
    в.список = р.Список(номер);
    в.метка = QStringLiteral("Label") + QString::number(номер);
    // Runs last, so the section's defaults can read the name, list and label set above and can
    // replace anything set so far, including what Выбор and Ввод set before calling.
    if (р.умолчания) р.умолчания(в);
}
}  // namespace

Вопрос_выбора Раздел::Выбор(int номер) const {
    Вопрос_выбора в;
    в.вид = Вид_вопроса::Выбор;
    в.таб = таб::С_Отв2;
    // Must follow the assignments above: placed before them, they would overwrite the section's
    // own defaults.
    Заполнить(*this, в, номер);
    return в;
}

Вопрос_ввода Раздел::Ввод(int номер) const {
    Вопрос_ввода в;
    в.вид = Вид_вопроса::Ввод;
    // These values are the input kind's starting point; the section's умолчания may still change
    // them in Заполнить.
    в.моменты.кол_вопросов = Момент::При_загрузке;
    в.запись = Форма_записи::Без_отступа;
    в.таб = таб::Ввод_ОК_вторым;
    Заполнить(*this, в, номер);
    return в;
}

// The name is built just as Заполнить builds метка, "Label7" for question 7, which is how
// Погасить_метку can find the label from the question's data.
Описание Метка(int номер, const QString& caption, double left, double top, uint32_t цвет) {
    return формы::Надпись(QStringLiteral("Label") + QString::number(номер), caption)
        .Место(left, top)
        .Шрифт_(QStringLiteral("Arial"), 11.25)
        .Цвет(цвет)
        .Авторазмер();
}

// ---- The usual controls ----
Описание Кнопка_ответа(const QString& имя, const QString& caption, double ширина, double высота) {
    // No focus cue on the answer row: when a wrong answer greys itself the focus passes on, and
    // its dotted rectangle must not point at the right one.
    return формы::Кнопка(имя, caption).Размер(ширина, высота).Фон(0xFFC0FF).Шрифт_(QStringLiteral("Arial"), 10.5)
        .Без_рамки_фокуса();
}

// Built on Кнопка_ответа so that it shares the answer row's look and its missing focus cue.
Описание Кнопка_не_знаю(double ширина, double высота) {
    return Кнопка_ответа(QStringLiteral("Не_знаю"), QStringLiteral("Не знаю"), ширина, высота);
}

// The name doubles as the caption. The button starts hidden and has to be shown before the user
// can leave by it.
Описание Кнопка_ухода(const QString& имя) {
    const double ширина = имя == QStringLiteral("Результат") ? 2052 : 1572;
    auto о = формы::Кнопка(имя, имя).Размер(ширина, 492).Фон(0xE0E0E0).Шрифт_(QStringLiteral("Arial"), 12).Скрыт();
    if (имя == QStringLiteral("Вопросы")) о.Подсказка(тексты::Подсказка_вопросов);
    return о;
}

// Starts with an empty caption rather than hidden, so setting the text is enough to make the
// message appear.
Описание Сообщение(double ширина, double высота, double кегль) {
    return формы::Надпись(QStringLiteral("Какой_ответ"), {})
        .Размер(ширина, высота)
        .Цвет(0xC00000)
        .Шрифт_(QStringLiteral("Arial"), кегль)
        .Авторазмер()
        .По_центру();
}

// The name Label2 is also what Метка(2, …) gives, so the two should not share a screen where
// controls are looked up by name.
Описание Подсказка_ещё_раз(double ширина, double высота, double кегль) {
    return формы::Надпись(QStringLiteral("Label2"), QStringLiteral("Попробуйте ответить ещё раз"))
        .Размер(ширина, высота)
        .Цвет(0xC00000)
        .Шрифт_(QStringLiteral("Arial"), кегль)
        .По_центру()
        .Скрыт();
}

Описание Объяснение(const QString& имя, double ширина, double высота, const QString& текст,
                    const Оформление_карточки& оформление) {
    return формы::Рисунок(имя, Карточка(ширина, высота, текст, оформление)).Скрыт();
}

// The colours come in the order Вопросы, Далее, Результат and replace the grey that Кнопка_ухода
// sets. Вопросы has its hint in any case, Далее only on request.
std::vector<Описание> Кнопки_ухода(uint32_t вопросы, uint32_t далее, uint32_t результат, bool подсказка_далее) {
    Описание д = Кнопка_ухода(QStringLiteral("Далее")).Фон(далее);
    if (подсказка_далее) д.Подсказка(QStringLiteral("Переход к следующему вопросу"));
    return {Кнопка_ухода(QStringLiteral("Вопросы")).Фон(вопросы), д, Кнопка_ухода(QStringLiteral("Результат")).Фон(результат)};
}

std::vector<Описание> Кнопки_ухода(uint32_t фон) { return Кнопки_ухода(фон, фон, фон); }

// The three share one top formula and so stand in line; their lefts are shares of the screen's
// width. At W = 12000 they are 2004, 5400 and 8400.
Раскладка Уход_на(const QString& top) {
    return {{QStringLiteral("Далее"), QStringLiteral("W*0.167"), top},
            {QStringLiteral("Вопросы"), QStringLiteral("W*0.45"), top},
            {QStringLiteral("Результат"), QStringLiteral("W*0.7"), top}};
}

Раскладка С_уходом_на(const QString& top, Раскладка ряды) {
    const Раскладка уход = Уход_на(top);
    // The leaving rows go last because rows run in order: top may then read what ряды has placed,
    // as in "Отв1.bottom + 200".
    ряды.insert(ряды.end(), уход.begin(), уход.end());
    return ряды;
}

Описание Пояснение(const QString& имя, double ширина, double высота, const QString& текст) {
    return формы::Надпись(имя, текст)
        .Размер(ширина, высота)
        .Непрозрачный()
        .Фон(0x80FFFF)
        .Цвет(0xC00000)
        .Рамочка()
        .Шрифт_(QStringLiteral("Arial"), 12, true)
        .Перенос()
        .Скрыт();
}

Описание Условие(const QString& caption, double ширина, double высота, const QString& имя) {
    return формы::Надпись(имя, caption)
        .Размер(ширина, высота)
        .Шрифт_(QStringLiteral("Arial"), 13.5)
        .Цвет(0xC00000)
        .По_центру()
        .Перенос();
}

Описание Поле_ответа(double ширина, double высота, const формы::Шрифт& шрифт, uint32_t цвет) {
    Описание о = формы::Поле(QStringLiteral("Ответ")).Размер(ширина, высота).Фон(0xE0E0E0).Цвет(цвет).По_центру();
    // Assigned whole, so every attribute of the given font is kept, not just the family and size.
    о.шрифт = шрифт;
    return о;
}

// Only the caption is free. The name stays ОК, the one the input tab orders list.
Описание Кнопка_ОК(const QString& caption, double ширина, double высота, const формы::Шрифт& шрифт) {
    Описание о = формы::Кнопка(QStringLiteral("ОК"), caption).Размер(ширина, высота).Фон(0xE0E0E0);
    о.шрифт = шрифт;
    return о;
}

std::vector<Описание> Сетка_надписей(const Описание& образец, const std::vector<double>& левые,
                                     const std::vector<double>& верхние,
                                     const std::vector<std::vector<Клетка_сетки>>& строки) {
    std::vector<Описание> клетки;
    // Row r takes верхние[r] and column c takes левые[c]; rows and cells beyond the given places
    // are left out without an error.
    for (size_t r = 0; r < строки.size() && r < верхние.size(); ++r)
        for (size_t c = 0; c < строки[r].size() && c < левые.size(); ++c) {
            const Клетка_сетки& к = строки[r][c];
            // A fresh copy for each cell, so no name, index or text carries over from the cell
            // before.
            Описание о = образец;
            const qsizetype скобка = к.имя.indexOf(u'(');
            // "Поле(12)" becomes the name "Поле" with index 12: mid gives "12)" and chopped drops
            // the bracket. Text that is no number gives index 0, and a name without a bracket is
            // taken whole.
            if (скобка > 0) о.Имя(к.имя.left(скобка), к.имя.mid(скобка + 1).chopped(1).toInt());
            else о.Имя(к.имя);
            клетки.push_back(о.Текст(к.текст).Место(левые[c], верхние[r]));
        }
    return клетки;
}

}  // namespace шаблоны
