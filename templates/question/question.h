// The screen templates of the practice sections: the section list (Экран_раздела), the
// multiple-choice question (Экран_выбора) and the typed-answer question (Экран_ввода).
//
// Each template implements its handlers once. A section states once, in its table (Раздел), its
// counter, opened-array, threshold and lists and what its questions share; a question screen is
// then its content and its departures: `auto в = Логика().Выбор(1);` gives the question Ло1 with
// its name, list, label, counters and the section's defaults, and the screen's file adds its
// statement, answers, explanations and whatever it does differently.
#pragma once

#include "platform/forms.h"
#include "shell/results.h"
#include "templates/drawing/card.h"
#include "templates/question/layout.h"
#include "templates/question/overlays.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace шаблоны {

using формы::Описание;
using формы::Экран;
using формы::Элемент;

// Lets go of data a built screen no longer reads, storage and all: each value is assigned a new,
// empty one (assigning `{}` empties a vector or a list but keeps the storage it had).
template <class... Т>
void Освободить(Т&... значения) {
    ((значения = Т()), ...);
}

// ---------------------------------------------------------------------------------------------
// Bookkeeping of a practice question.
// С_отступом: " Ло1" / ",  Ло1"; Без_отступа: "Ло10" / ", Ло10"; Отступ_только_первой: " Ит6" / ", Ит6".
enum class Форма_записи { С_отступом, Без_отступа, Отступ_только_первой };
// Step (a) of Учесть_вопрос: the right entry into Список_верных when `неверных` is 0, else the
// wrong entry with "/" and the count into Список_неверных.
void Учесть_вопрос(const QString& имя, Форма_записи форма, int неверных);
// The lead and name of an entry: " Ло1" / ",  Ло1" or "Ло16" / ", Ло16"; `список` is the list it
// goes into (its emptiness decides the lead).
QString Запись(const QString& имя, Форма_записи форма, const QString& список);
QString Запись_с_отступом(const QString& имя, const QString& список);
QString Запись_без_отступа(const QString& имя, const QString& список);
// Step (b): the question's label on its list screen greyed.
void Погасить_метку(const QString& список, const QString& метка);
// Giving a typed question up (Ctrl or Alt): booked wrong in Запись_без_отступа with its count.
void Выход_без_ответа(const QString& имя, int неверных);
// The keys that give a question up, as KeyDown reports them.
inline bool Клавиша_выхода(int код) { return код == формы::Клавиша_Ctrl || код == формы::Клавиша_Alt; }

// Сравнение_текста: exact, code unit for code unit, against each accepted text.
bool Сравнение_текста(const QString& ответ, const QStringList& принятые);

// The messages of the question screens.
namespace тексты {
extern const QString Верно_сразу;        // "Ответ правильный! Продолжим?"
extern const QString Неверно_выбор;      // "Ваш ответ неверный! Посмотрите объяснение"
extern const QString Неверно_ввод;       // "Ответ неверный! Посмотрите объяснение и попробуйте ещё раз"
extern const QString Посмотрите;         // "Посмотрите объяснение"
extern const QString Нужно_дать_ответ;   // "Нужно дать ответ!"
extern const QString Подсказка_вопросов; // tool tip of "Вопросы"
// "Ответ правильный с" + Буква_о + " " + (неверных + 1) + "-й попытки. Продолжим?"
QString Верно_с_попытки(int неверных, const QString& буква_о);
}  // namespace тексты

// ---------------------------------------------------------------------------------------------
// What a question fixes for itself and a section sets once for most of its questions.

enum class Вид_вопроса { Выбор, Ввод };
enum class Момент { При_загрузке, При_верном_ответе };
enum class Порядок_далее { Сначала_учесть, Сначала_перейти };

// When each of a question's three counts is made.
struct Моменты {
    Момент кол_вопросов = Момент::При_верном_ответе;   // Кол_вопросов
    Момент счётчик = Момент::При_загрузке;             // the section counter (Открыто_Ло, ...)
    Момент был = Момент::При_загрузке;                 // its element of the opened-array
};

// Tab orders of the controls that take the focus, first to last. The first of them that can
// take the focus holds it when the screen opens.
namespace таб {
extern const QStringList С_Отв2;      // Отв2 Отв3 Отв4 Отв1 Далее Результат Не_знаю Вопросы
extern const QStringList С_Не_знаю;   // Не_знаю Результат Далее Отв1 Отв4 Отв3 Отв2 Вопросы
extern const QStringList С_Вопросов;  // Вопросы Не_знаю Результат Далее Отв1 Отв4 Отв3 Отв2
extern const QStringList Ввод_ОК_вторым;     // Ответ ОК Вопросы Результат Далее
extern const QStringList Ввод_ОК_последним;  // Ответ Далее Результат Вопросы ОК
}  // namespace таб

// The widths of Отв1–Отв4 and Не_знаю.
using Ширины_ряда = std::array<double, 5>;
inline constexpr Ширины_ряда Узкий_ряд = {1332, 1452, 1572, 1812, 972};
inline constexpr Ширины_ряда Широкий_ряд = {1572, 1932, 1692, 2172, 1452};

// Two explanation cards: the second drawn in front of the first.
struct Пара_объяснений {
    double ширина1 = 0, высота1 = 0, ширина2 = 0, высота2 = 0;
    QString первое, второе;
    Оформление_карточки вид;
    // An explanation that is a picture of its own (a table card) stands in place of its text.
    std::shared_ptr<формы::Изображение> рисунок1 = {}, рисунок2 = {};
};
// The second explanation repeats the first and goes on: its text is the first's, a line break
// and `добавка` (which starts with "\n" where a blank line parts them).
Пара_объяснений Пара(double ширина1, double высота1, double ширина2, double высота2, const QString& первое,
                     const QString& добавка, const Оформление_карточки& вид = {});
// Two explanations of their own texts.
Пара_объяснений Две(double ширина1, double высота1, double ширина2, double высота2, const QString& первое,
                    const QString& второе, const Оформление_карточки& вид = {});
// Two explanations that are pictures (tables, or a text card beside a table), shown at these sizes.
Пара_объяснений Две_картинки(double ширина1, double высота1, std::shared_ptr<формы::Изображение> первое,
                             double ширина2, double высота2, std::shared_ptr<формы::Изображение> второе);

struct Раздел;
class Экран_вопроса;

// A screen's controls, front to back. A group of controls (a grid of cells, the leaving buttons)
// stands among them as one item, in its own order: {Условие(…), Кнопки_ухода(фон), Сетка_надписей(…)}.
struct Элементы : std::vector<Описание> {
    struct Часть {
        std::vector<Описание> описания;
        Часть(Описание о) : описания{std::move(о)} {}
        Часть(std::vector<Описание> группа) : описания(std::move(группа)) {}
    };
    Элементы() = default;
    Элементы(std::vector<Описание> описания) : std::vector<Описание>(std::move(описания)) {}
    Элементы(std::initializer_list<Часть> части) {
        for (const Часть& ч : части) insert(end(), ч.описания.begin(), ч.описания.end());
    }
};

// A run of controls a loop makes, standing as one item of a screen's list: `что(i)` for i from `от`
// to `до`, each a control or a group.
template <class Что>
std::vector<Описание> Повторить(int от, int до, Что что) {
    std::vector<Описание> ряд;
    for (int i = от; i <= до; ++i) {
        const Элементы::Часть ч = что(i);
        ряд.insert(ряд.end(), ч.описания.begin(), ч.описания.end());
    }
    return ряд;
}

// A hover colour: MouseMove over the control gives it the colour, or gives it to each of `цели`
// where they are named (a frame over its answer labels).
struct Цвет_наведения {
    QString элемент;
    uint32_t цвет;
    QStringList цели = {};
};

// What every question screen is, a practice question or a demo task: its names, its look, its
// controls, its layout rows and what its leaving buttons show.
struct Основа_вопроса {
    QString имя;                 // its entries in the lists: "Ло1", "Д7"
    QString экран;               // its screen, where that is not named `имя`: "Де7"
    QString список;              // the list "Вопросы" goes back to: "ЛО", "Дем09"
    QString caption = QStringLiteral("Form1");
    uint32_t фон = 0xC0FFFF;
    // The screen's own controls, front to back; one named like a standard control stands in for it
    // (in the standard one's place on a practice question, where this list puts it on a demo task).
    Элементы элементы;
    // The values and signs laid over its captions' blanks, placed after the layout (overlays.h).
    std::vector<Вставка> вставки;
    // Where a screen stacks its controls otherwise: the names it lists come first, front to back,
    // the others follow in the template's order.
    QStringList порядок;
    QStringList таб;             // the tab order; the other controls take no focus
    QString сообщение = QStringLiteral("Какой_ответ");   // the message label
    QString подсказка = QStringLiteral("Label2");        // "Попробуйте ответить ещё раз"; empty: none
    // The two explanations a wrong answer shows; they and the prompt start hidden.
    QString объяснение1 = QStringLiteral("Image1");
    QString объяснение2 = QStringLiteral("Image2");
    Раскладка раскладка_раздела; // the section's rows, merged over the template's
    Раскладка раскладка;         // the screen's rows, merged over both
    // Hover: MouseMove over each of `наведение` gives it its colour; MouseMove over the free area of
    // the screen gives each of `свободное` its colour.
    std::vector<Цвет_наведения> наведение, свободное;
    QString звук_вопросов = QStringLiteral("click2");   // the cue of "Вопросы"; empty: none
    // The mark lines of "Результат", where a screen gives its own.
    std::optional<итоги::Строки_оценки> строки_оценки;
};

// Hooks for the few steps a screen adds to its template; an answer hook gets the pressed control.
using Шаг = std::function<void(Экран_вопроса&)>;
using Шаг_ответа = std::function<void(Экран_вопроса&, Элемент& нажатая)>;

// What every practice question screen is besides.
struct Вопрос : Основа_вопроса {
    Вид_вопроса вид = Вид_вопроса::Выбор;
    const Раздел* раздел = nullptr;
    int номер = 0;               // its number and its element of the opened-array
    QString метка;               // its label on the list screen, "Label1"
    Моменты моменты;
    Форма_записи запись = Форма_записи::С_отступом;
    // The shape of the right entry that Вопросы writes, where it differs from `запись`.
    std::optional<Форма_записи> запись_верная_вопросов;
    Порядок_далее далее = Порядок_далее::Сначала_учесть;
    QString условие = QStringLiteral("Вопрос");     // the statement; the typed answer row stands under it
    std::optional<Пара_объяснений> объяснения;     // two cards named объяснение1 and объяснение2
    QString кнопка_отмены = QStringLiteral("Далее");   // Esc, once it is shown
    // The set-up (the cue "click2", the whole display, the layout) at every Activate instead of
    // once at Load; the counts due at Load are still made once, at the first showing.
    bool настройка_при_активации = false;
    // "Вопросы" shows the results first when the section is used up, then the list.
    bool вопросы_проверяют_порог = false;
    Шаг при_создании, после_загрузки, при_активации;
    Шаг_ответа после_верного, после_неверного;
};

// Экран_выбора: a multiple-choice question.
struct Вопрос_выбора : Вопрос {
    QStringList ответы;          // the captions of Отв1–Отв4
    Ширины_ряда ширины = Узкий_ряд;
    double высота = 492;         // of the answer row
    QString верх_условия = QStringLiteral("(H-h)*0.02");   // the statement's Top, as a layout formula
    uint32_t фон_ответов = 0xFFC0FF;
    int верный = 1;              // 1..4: which of Отв1–Отв4 is right
    std::vector<int> также_верные;   // answers that say the same as the right one, where a question has them
    double сдвиг_не_знаю = 4368;  // offset of Не_знаю in the answer row (4368 or 5000)
    bool не_знаю_гасит_себя = true;
    Шаг_ответа после_не_знаю;
};

// Экран_ввода: a typed-answer question.
struct Вопрос_ввода : Вопрос {
    QStringList принятые;        // Сравнение_текста against each
};

// ---------------------------------------------------------------------------------------------
// A list screen of a section and the numbers of the questions it shows (label N shows question N).
struct Номера_списка {
    int первый = 1, последний = 1;
    QString имя;                                    // "ЛО"
};

// A section: its counter, opened-array and lists, and what its questions share.
struct Раздел {
    QString префикс;                                // question N is the screen префикс + N
    std::vector<Номера_списка> списки = {};         // its lists, in the order of their questions
    int16_t* счётчик = nullptr;                     // Открыто_Ло, ...
    std::span<int16_t> был = {};                    // the opened-array, indexed by question number
    bool скрыть_случайный_в_конце = false;          // "Далее" at the threshold hides the list's Command1
    // The section's defaults by kind (в.вид) and number (в.номер).
    std::function<void(Вопрос&)> умолчания = {};

    // Порог_раздела: the section is used up once each of its questions is opened, as many as its
    // lists hold.
    int Порог() const;
    // The list that shows question `номер`, and the numbers a list shows (a list of another section
    // is a program error).
    QString Список(int номер) const;
    const Номера_списка& Номера(const QString& список) const;
    // The element of the opened-array for question `номер`; one outside the array is a program error
    // (std::out_of_range), never a write past it.
    int16_t& Был(int номер) const;
    Вопрос_выбора Выбор(int номер) const;
    Вопрос_ввода Ввод(int номер) const;
};

// Base-from-member: the screen's record is kept before the question screen that refers to it, and
// once the controls exist what only the build reads is let go of (the family's own build-only data
// with it: `Забыть`).
template <class Данные>
struct Хранилище {
    explicit Хранилище(const Данные& д) : данные(д) {}
    void Забыть_описания() {
        Освободить(данные.элементы, данные.порядок, данные.таб, данные.раскладка_раздела, данные.раскладка,
                   данные.наведение);
    }
    Данные данные;
};

// The screen moved to the top left corner, taking the whole display.
void Во_весь_экран(Экран& экран);

// ---------------------------------------------------------------------------------------------
// The base of every question screen, practice and demo: it builds the screen from its record (the
// standard controls, the screen's own, the layout rows), shows its messages and leaves it by
// "Вопросы" and "Результат". The families differ in their bookkeeping (a practice question's
// counts and entries, a demo task's Ход_задания) and in when their set-up runs (at Load, or at
// every Activate).
class Основа_экрана : public Экран {
public:
    explicit Основа_экрана(const Основа_вопроса& о);
    const Основа_вопроса& Основа() const { return о_; }

    // The message label shown with a text. A message that grows to the right from where the
    // layout put it is kept inside the screen, so that a long message on a narrow display is not
    // cut off at its right edge.
    void Сообщить(const QString& текст);

protected:
    // Where a family puts a screen's own version of a standard control (in the standard one's
    // place, or where the screen's list puts it: a control in a frame after the frame), and whether
    // its labels draw their glyphs on whole pixels.
    struct Построение {
        bool своё_на_месте_стандартного = true;
        bool надписи_по_пикселям = false;
    };
    // Front to back: the standard controls that are not labels, the screen's own controls, the
    // explanation cards, the standard labels. Then the tab order, the hidden explanations and
    // prompt, and the rows: the template's `ряды`, the section's and the screen's, each merged
    // over the ones before (a default row only for a control the screen has); `группы` are names
    // that rows use for several controls. The hover colours are wired last.
    void Построить(const std::vector<Описание>& стандартные, const Раскладка& ряды,
                   std::vector<std::pair<QString, QStringList>> группы, const std::vector<Описание>& карточки,
                   Построение как);
    Разметка разметка_;

    // The leaving buttons every question screen has, wired by the build: "Вопросы" back to the
    // list (with its cue), "Результат" to the results and their mark. The family books the showing
    // first. A typed answer's box gives the showing up with Ctrl or Alt (`Без_ответа`): booked as it
    // stands, the box emptied, the results shown.
    enum class Уход { Вопросы, Результат, Без_ответа };
    virtual void Учесть_уход(Уход куда) = 0;
    void Вопросы();
    void Результат();
    void Выход_клавишей(Элемент& ответ);

private:
    const Основа_вопроса& о_;
};

// A practice question screen: the counts of its first showing and of the right answer, and its
// entries. Hooks reach the screen through it.
class Экран_вопроса : public Основа_экрана {
public:
    Экран_вопроса(const Вопрос& в);

    const Вопрос& Данные() const { return в_; }
    int Неверных() const { return неверных_; }     // Неверных_попыток
    void Добавить_неверную();
    bool Отвечен() const { return отвечен_; }

    // The leaving buttons' bookkeeping: the entry (step a), the label greyed (step b).
    void Учесть() const;
    void Погасить() const;

protected:
    void Построить(const std::vector<Описание>& стандартные, const Раскладка& раскладка,
                   std::vector<std::pair<QString, QStringList>> группы = {});
    void Засчитать(Момент момент);
    void Верно_общее(Элемент& нажатая);   // the counts of a right answer and its hook
    void Неверно_общее();                 // the count, the cue and the explanation
    void К_далее();                         // the focus to "Далее", once the right answer shows it

private:
    void Загрузка();
    void Настроить();
    void Укрыть_первое_объяснение();
    void Учесть_уход(Уход куда) override;
    void Далее();

    const Вопрос& в_;
    int16_t неверных_ = 0;
    bool отвечен_ = false;
};

struct Задание_ввода;
struct Задание_номера;
struct Задание_выбора;

// The data of a question screen, as its file gives it: a practice question or a demo task.
using Данные_вопроса = std::variant<Вопрос_выбора (*)(), Вопрос_ввода (*)(), Задание_ввода (*)(), Задание_номера (*)(),
                                    Задание_выбора (*)()>;
// The screens of the two practice templates, as the registration makes them.
std::unique_ptr<Экран> Создать_экран(const Вопрос_выбора& вопрос);
std::unique_ptr<Экран> Создать_экран(const Вопрос_ввода& вопрос);
// The screen `имя` registered with the program, made from its data when it is first needed.
void Зарегистрировать_вопрос(const QString& имя, Данные_вопроса данные);
// A section registers the questions of each list by number from the list's first one on (more than
// the list shows is a program error).
void Зарегистрировать_вопросы(const Раздел& раздел, const QString& список, const std::vector<Данные_вопроса>& вопросы);

// ---------------------------------------------------------------------------------------------
// Экран_раздела: the list of a section.
struct Список_раздела {
    QString имя;                 // "ЛО"
    QString caption = QStringLiteral("Form1");
    uint32_t фон = 0xC0FFFF;
    const Раздел* раздел = nullptr;  // it names the questions of this list: раздел->Номера(имя)
    QString звук_активации;      // a cue at every Activate after the threshold test, or empty
    QString звук_результата;     // a cue of its own when "Результат" is pressed, or empty
    double ширина_случайных = 4080, высота_кнопок = 465, ширина_результата = 1560;
    double высота_результата = 0;    // where "Результат" is not as tall as Command1; 0: as tall
    uint32_t фон_результата = 0xC0C0FF;
    bool результат_первым = false;   // "Результат" before Command1 in the tab order, so it holds the focus
    Элементы элементы;            // the title and the question labels
    Раскладка раскладка;         // merged over the list's rows: Результат and Command1 at 0.9·H
};
std::unique_ptr<Экран> Экран_раздела(const Список_раздела& список);
// The random draw of a list: uniform among its unopened questions; when none is left, the
// results are shown as at the section's end.
void Вытянуть_вопрос(const Список_раздела& список);

// A question label of a list: Arial 11.25 pt, transparent, sized to its caption; it shows
// question `номер` (Label<номер>).
Описание Метка(int номер, const QString& caption, double left, double top,
               uint32_t цвет = формы::Цвет_текста_окна);

// ---------------------------------------------------------------------------------------------
// The standard controls of the question templates, with the practice questions' design values and
// parameters where the templates design them otherwise; a screen that departs from one lists it
// among its controls, built from these with the setter that differs.
Описание Кнопка_ответа(const QString& имя, const QString& caption, double ширина, double высота = 492);
Описание Кнопка_не_знаю(double ширина = 972, double высота = 492);
// "Вопросы", "Далее", "Повтор", "Результат": hidden, 1572 × 492 (Результат 2052), "Вопросы" with
// its tool tip.
Описание Кнопка_ухода(const QString& имя);
// The three leaving buttons in back colours of their own (&HBBGGRR), "Далее" with its tool tip
// "Переход к следующему вопросу" where asked; or all three in one colour.
std::vector<Описание> Кнопки_ухода(uint32_t вопросы, uint32_t далее, uint32_t результат, bool подсказка_далее = false);
std::vector<Описание> Кнопки_ухода(uint32_t фон);
// The leaving buttons' rows at another height than the template's 0.9·H ("H*0.92"), and a
// screen's rows followed by them.
Раскладка Уход_на(const QString& top);
Раскладка С_уходом_на(const QString& top, Раскладка ряды);
// Какой_ответ, dark blue Arial, centred, sized to its text.
Описание Сообщение(double ширина = 105, double высота = 330, double кегль = 14.25);
// Label2 "Попробуйте ответить ещё раз", dark blue Arial, centred, hidden.
Описание Подсказка_ещё_раз(double ширина = 4932, double высота = 372, double кегль = 13.5);
Описание Объяснение(const QString& имя, double ширина, double высота, const QString& текст,
                    const Оформление_карточки& оформление = {});  // a hidden text card
// An explanation written on a label: opaque yellow (&H80FFFF), bordered, dark blue Arial 12 pt
// bold, left-aligned and wrapped at its width; hidden until a wrong answer shows it.
Описание Пояснение(const QString& имя, double ширина, double высота, const QString& текст);
// Ответ, the typed answer's box: grey, centred.
Описание Поле_ответа(double ширина = 1812, double высота = 372, const формы::Шрифт& шрифт = {QStringLiteral("MS Sans Serif"), 12},
                     uint32_t цвет = 0xC00000);
// ОК, grey: "ОК" in Cyrillic letters, or the caption given.
Описание Кнопка_ОК(const QString& caption = QStringLiteral("ОК"), double ширина = 1092, double высота = 372,
                   const формы::Шрифт& шрифт = {QStringLiteral("MS Sans Serif"), 12});

// A statement label as most screens have it: &HC00000 on the screen's colour, Arial 13.5 pt,
// centred and wrapped at its width.
Описание Условие(const QString& caption, double ширина, double высота, const QString& имя = QStringLiteral("Вопрос"));


// A grid of bordered labels (a table of cells), each cell a label of the style of `образец` at
// the crossing of its column's left and its row's top; a cell named "Label3(1)" is element 1 of
// the control array Label3.
struct Клетка_сетки {
    QString имя;
    QString текст;
};
std::vector<Описание> Сетка_надписей(const Описание& образец, const std::vector<double>& левые,
                                     const std::vector<double>& верхние,
                                     const std::vector<std::vector<Клетка_сетки>>& строки);

}  // namespace шаблоны
