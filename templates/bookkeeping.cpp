// Bookkeeping of the practice questions, the answer comparison and the screens' messages:
// kept in one place for every section.
#include "platform/forms.h"
#include "shell/results.h"
#include "shell/state.h"
#include "templates/templates.h"

namespace шаблоны {

namespace тексты {
const QString Верно_сразу = QStringLiteral("Ответ правильный! Продолжим?");
const QString Неверно_выбор = QStringLiteral("Ваш ответ неверный! Посмотрите объяснение");
const QString Неверно_ввод = QStringLiteral("Ответ неверный! Посмотрите объяснение и попробуйте ещё раз");
const QString Посмотрите = QStringLiteral("Посмотрите объяснение");
const QString Нужно_дать_ответ = QStringLiteral("Нужно дать ответ!");
const QString Подсказка_вопросов = QStringLiteral("Возврат к перечню  вопросов по теме");

// `неверных` counts the wrong answers before the right one, so the attempt named is one more.
// `буква_о` is joined straight onto "с": with "о" and 1 wrong answer the message begins "Ответ
// правильный со 2-й попытки".
QString Верно_с_попытки(int неверных, const QString& буква_о) {
    return QStringLiteral("Ответ правильный с") + буква_о + QStringLiteral(" ") + QString::number(неверных + 1) +
           QStringLiteral("-й попытки. Продолжим?");
}
}  // namespace тексты

// Returns only the piece to append, its separator chosen by whether `список` already holds
// something; the caller adds it to the list.
QString Запись_с_отступом(const QString& имя, const QString& список) {
    return (список.isEmpty() ? QStringLiteral(" ") : QStringLiteral(",  ")) + имя;
}

QString Запись_без_отступа(const QString& имя, const QString& список) {
    return (список.isEmpty() ? QString() : QStringLiteral(", ")) + имя;
}

QString Запись(const QString& имя, Форма_записи форма, const QString& список) {
    return форма == Форма_записи::С_отступом ? Запись_с_отступом(имя, список) : Запись_без_отступа(имя, список);
}

// Appends without looking for an earlier entry, so a second call for the same question adds a
// second one.
void Учесть_вопрос(const QString& имя, Форма_записи форма, int неверных) {
    using namespace Модуль1;
    // Wrong answers are stored as name/count: "5" with 2 of them in the indented form gives " 5/2"
    // in an empty list and ",  5/2" in a filled one.
    if (неверных != 0)
        Список_неверных += Запись(имя + QStringLiteral("/"), форма, Список_неверных) + QString::number(неверных);
    else
        Список_верных += Запись(имя, форма, Список_верных);
}

void Погасить_метку(const QString& список, const QString& метка) {
    // Either lookup may find nothing, and then nothing is changed.
    if (формы::Экран* экран = формы::Приложение::Текущее().Найти(список))
        if (формы::Элемент* э = экран->Найти(метка)) э->SetEnabled(false);
}

// Writes to the list of wrong ones even when `неверных` is 0, which Учесть_вопрос would count as
// right: "5" then appears as "5/0".
void Выход_без_ответа(const QString& имя, int неверных) {
    Модуль1::Список_неверных +=
        Запись_без_отступа(имя + QStringLiteral("/"), Модуль1::Список_неверных) + QString::number(неверных);
}

bool Сравнение_текста(const QString& ответ, const QStringList& принятые) {
    for (const QString& принятый : принятые)
        if (ответ == принятый) return true;  // QString compares code unit for code unit
    return false;
}

Раздел Логика() {
    // The section points into Модуль1 and copies neither variable, so whatever is written through
    // it shows there at once.
    return {&Модуль1::Открыто_Ло, Модуль1::Был_Ло.data(), 46, QStringLiteral("ЛО")};
}

// ---- Layout formulas ----
Формула Центр() { return [](const Р& р) { return (р.W - р.w) * 0.5; }; }
// A share of the room left beside the control: W 10000, w 2000, `доля` 0.25 and `плюс` 100 give
// 2100. The parameters are captured by value because the formula outlives this call.
Формула Остаток_W(double доля, double плюс) { return [=](const Р& р) { return (р.W - р.w) * доля + плюс; }; }
Формула Остаток_H(double доля, double плюс) { return [=](const Р& р) { return (р.H - р.h) * доля + плюс; }; }
// Here the share is of the full width, the control's own size not taken off: the same numbers give
// 2600.
Формула Доля_W(double доля, double плюс) { return [=](const Р& р) { return р.W * доля + плюс; }; }
Формула Доля_H(double доля, double плюс) { return [=](const Р& р) { return р.H * доля + плюс; }; }
Формула Число(double значение) { return [=](const Р&) { return значение; }; }

// ---- The usual controls ----
Описание Кнопка_ответа(const QString& имя, const QString& caption, double ширина, double высота) {
    return формы::Кнопка(имя, caption).Размер(ширина, высота).Фон(0xFFC0FF).Шрифт_(QStringLiteral("Arial"), 10.5);
}

Описание Кнопка_не_знаю(double ширина, double высота) {
    return Кнопка_ответа(QStringLiteral("Не_знаю"), QStringLiteral("Не знаю"), ширина, высота);
}

Описание Кнопка_ухода(const QString& имя) {
    // The name doubles as the caption, and the longer "Результат" needs the wider button.
    const double ширина = имя == QStringLiteral("Результат") ? 2052 : 1572;
    auto о = формы::Кнопка(имя, имя).Размер(ширина, 492).Фон(0xE0E0E0).Шрифт_(QStringLiteral("Arial"), 12).Скрыт();
    if (имя == QStringLiteral("Вопросы")) о.Подсказка(тексты::Подсказка_вопросов);
    return о;
}

Описание Сообщение(double ширина) {
    return формы::Надпись(QStringLiteral("Какой_ответ"), {})
        .Размер(ширина, 330)
        .Цвет(0xC00000)
        .Шрифт_(QStringLiteral("Arial"), 14.25)
        .Авторазмер()
        .По_центру();
}

Описание Подсказка_ещё_раз() {
    return формы::Надпись(QStringLiteral("Label2"), QStringLiteral("Попробуйте ответить ещё раз"))
        .Размер(4932, 372)
        .Цвет(0xC00000)
        .Шрифт_(QStringLiteral("Arial"), 13.5)
        .По_центру()
        .Скрыт();
}

Описание Объяснение(const QString& имя, double ширина, double высота, const QString& текст,
                    const Оформление_карточки& оформление) {
    return формы::Рисунок(имя, Карточка(ширина, высота, текст, оформление)).Скрыт();
}

Описание Поле_ответа() {
    // The fitting for small displays finds this box and the ОК button by their names and keeps
    // them in one row, so a new name must be entered there too.
    return формы::Поле(QStringLiteral("Ответ"))
        .Размер(1812, 372)
        .Фон(0xE0E0E0)
        .Цвет(0xC00000)
        .Шрифт_(QStringLiteral("MS Sans Serif"), 12)
        .По_центру();
}

Описание Кнопка_ОК() {
    return формы::Кнопка(QStringLiteral("ОК"), QStringLiteral("ОК"))
        .Размер(1092, 372)
        .Фон(0xE0E0E0)
        .Шрифт_(QStringLiteral("MS Sans Serif"), 12);
}

}  // namespace шаблоны
