// The demo-examination tasks: the draws that give every showing new data, the number readings of
// a typed answer, the bookkeeping of a task, and the three task templates — a typed answer
// confirmed with ОК (Задание_ввода), the option's number typed as one key (Задание_номера) and a
// choice among four answers (Задание_выбора).
//
// A task runs its whole set-up at every Activate: colours, count, layout, a reseed from the clock,
// the draw and its captions; only the leaving buttons bring it back to its answering look. A task's
// file is its data: `auto з = Демо().Ввод(5);` gives Д5 with its button, bag and defaults, and the
// file adds its controls, its variants (a table: one row a variant, one column a property) and its
// layout rows.
#pragma once

#include "platform/forms.h"
#include "platform/services.h"
#include "shell/results.h"
#include "templates/question/layout.h"
#include "templates/question/overlays.h"
#include "templates/question/question.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace шаблоны {

using формы::Описание;
using формы::Экран;
using формы::Элемент;

// ---------------------------------------------------------------------------------------------
// The draws. Every loop is bounded: past a few thousand refused tries the draw takes the first
// value its rules allow, so a broken generator cannot hang the program.

// Вариант, Прежний_вариант, Выпавшие_варианты; Место_ответа, Прежнее_место.
struct Жребий {
    int16_t вариант = 0;
    int16_t прежний = 0;
    std::vector<uint8_t> выпавшие;   // mark k (index k-1) holds k once variant k came in this cycle
    uint8_t место = 0;
    uint8_t прежнее_место = 0;
};

// Вытянуть_вариант: one of N variants, never the one before, none again before all have come;
// with the ±4 rule also not 4 above or below the last try compared.
void Вытянуть_вариант(Жребий& ж, int N, bool правило_4, формы::Источник_случая& случай);
// Вытянуть_место: the right option's place 1–4, never the previous showing's.
void Вытянуть_место(Жребий& ж, формы::Источник_случая& случай);
// Int(r × размах + от) for a single-precision r, kept within [от, от + размах − 1] (a value of r
// just below 1 rounds up in single precision), drawn again while `отказ` refuses it.
int Вытянуть_число(формы::Источник_случая& случай, int от, int размах, const std::function<bool(int)>& отказ = {});

// ---------------------------------------------------------------------------------------------
// Number readings of a typed answer.

// The lenient reading: blanks, tabs and line feeds dropped, "&H…"/"&O…" hexadecimal or octal, else
// the leading decimal number with an optional exponent; a text that does not begin with a number
// reads as 0. A number beyond double precision (or a hexadecimal or octal one beyond 32 bits) has
// no value: NaN, equal to nothing.
double Число_нестрогое(const QString& текст);
bool Сравнение_числа_нестрогое(const QString& текст, double ожидаемое);
// The lenient reading written back as text (the shortest form that reads back to it; "" for NaN).
QString Число_нестрогое_текстом(const QString& текст);

// The strict reading: blanks at both ends skipped, then the whole rest one decimal number (sign,
// digits, at most one point, at least one digit); anything else, or a number beyond double
// precision, is no number.
std::optional<double> Число_строгое(const QString& текст);
enum class Итог_сравнения { Верно, Неверно, Не_число };
Итог_сравнения Сравнение_числа_строгое(const QString& текст, double ожидаемое);

// ---------------------------------------------------------------------------------------------
// Учесть_демо in the shapes of Запись_демо: the right part " Д5" or " 2Д5" (nothing for 0), the
// wrong part "Д5/2 " (nothing for 0); `перед` goes before a wrong entry's name (Д14's blank).
void Учесть_демо_верные(const QString& имя, int верных_сразу);
void Учесть_демо_неверные(const QString& имя, int неверных, const QString& перед = {});

// ---------------------------------------------------------------------------------------------
// The state of one task screen through the run, and what an answer does to it. The engines only
// show what these return.
class Ход_задания {
public:
    int Неверных() const { return неверных_; }        // Неверных_попыток
    int Верных_сразу() const { return верных_сразу_; }
    Жребий& Жребий_() { return жребий_; }
    const Жребий& Жребий_() const { return жребий_; }
    int Вариант() const { return жребий_.вариант; }
    int Место() const { return жребий_.место; }
    const QString& Ожидаемый() const { return ожидаемый_; }   // Ожидаемый_ответ
    void Задать_ожидаемый(const QString& v) { ожидаемый_ = v; }

    // A right answer: Кол_верных and Верных_сразу + 1 when no wrong attempt came first; true then.
    bool Верно();
    // A wrong attempt; the counts stop at their largest value (a held key repeats).
    void Неверно();
    // Further wrong attempts a screen counts by itself (Д8's Ctrl/Alt exit).
    void Добавить_неверную() { Неверно(); }

    // The showing has been counted in Кол_вопросов (at its set-up, or at a choice task's right
    // answer): it waits to be booked in the lists, once.
    void Засчитан() { не_учтён_ = true; }
    bool Не_учтён() const { return не_учтён_; }

    // The leaving steps: B1 (right part, `с_верными`), B2 (wrong part), then the counts reset as the
    // button does (`Неверных_попыток` always; `Верных_сразу` with the right part). The showing is
    // booked.
    void Уход(const QString& имя, bool с_верными, const QString& перед_неверной = {});
    // Выход_без_ответа: the showing given up as it stands, its entry with the count so far, which the
    // next showing goes on from. The showings right at once that wait for a leaving button are
    // booked first: the run may end from here.
    void Сдаться(const QString& имя);

    // The scenario runner and tests read a task's state by these names: Вариант, Прежний_вариант,
    // Место_ответа, Прежнее_место, Неверных_попыток, Верных_сразу, Ожидаемый_ответ.
    QString Прочитать(const QString& имя) const;

private:
    int16_t неверных_ = 0;
    int16_t верных_сразу_ = 0;
    bool не_учтён_ = false;
    Жребий жребий_;
    QString ожидаемый_;
};

// ---------------------------------------------------------------------------------------------
// A task's variants: one row a variant, one column a property the variant sets. A column names a
// control ("зад2": its caption) or a control's property ("пояс105.visible": 1 or 0, "Отв1.left",
// "Label3.forecolor": &HBBGGRR or decimal, "Label3.fontsize"), or "Ожидаемый_ответ". An empty cell
// of a property column leaves the property as it is; a caption is always set.
struct Варианты {
    QStringList столбцы;
    std::vector<QStringList> строки;
    // A row per variant and place of the right option: variant 1 at places 1–4, then variant 2, …
    bool по_местам = false;

    // The value of `столбец` for the drawn variant (and place); empty where there is none.
    QString Значение(const Жребий& ж, const QString& столбец) const;
    // The bag of the draw: one variant a row, or four rows a variant by place.
    int Вариантов() const { return int(строки.size()) / (по_местам ? 4 : 1); }
};

// A variant table with a row per variant and place: variant k's own cells (`свои[k-1]`), then its
// options at place 1, 2, 3, 4 (`места[4(k-1)]` …).
Варианты По_местам(const QStringList& столбцы, const std::vector<QStringList>& свои,
                   const std::vector<QStringList>& места);

// Sets one property of a control by its name, as the variant tables write it.
void Задать_свойство(Экран& экран, const QString& столбец, const QString& значение);

class Экран_задания;
using Шаг_задания = std::function<void(Экран_задания&)>;

// The messages of a task; padded variants say them with blanks on both sides.
struct Тексты_задания {
    QString пусто, верно, неверно;
};
// "Нужно дать ответ!", "Ответ правильный! Продолжим?", "Ответ неверный! Посмотрите пояснение и
// попробуйте ещё раз", with `отступ` blanks on both sides of each.
Тексты_задания Тексты_с_отступом(int отступ);

// What every demo task is besides a question screen: its button on Дем09, its size, its draw and
// what a showing does.
struct Задание : Основа_вопроса {
    QString кнопка;               // its button on Дем09, "Д_5"
    // Its size: the whole display, or its own designed client area (then W and H in its layout rows
    // are its own width and height and SW, SH the display's).
    bool весь_экран = true;
    double ширина = 14880, высота = 12000;

    // The draw: a bag of the variant table's variants, or numbers of the task's own (`заполнить`
    // draws them; it has no table); the ±4 rule, and whether the right option's place is drawn too.
    bool свои_числа = false;
    bool правило_4 = false;
    bool место = false;
    Варианты варианты;
    int Вариантов() const { return свои_числа ? 0 : варианты.Вариантов(); }

    // The set-up's colours and fonts before the layout: {"Какой_ответ.forecolor", "&HFF"}, …
    std::vector<std::pair<QString, QString>> раскраска;

    // Leaving: whether Повтор shows Дем09 between the focus move and the press; what the reset
    // hides besides the template's; what Повтор writes before its wrong entry (Д14's blank;
    // Вопросы and Результат write Запись_демо as it is).
    bool повтор_показывает_список = true;
    QStringList скрыть_при_уходе;
    QString перед_неверной;

    // The task's own step after the table's captions at every set-up (the drawn numbers of tasks 1
    // and 2, a place-dependent fill).
    Шаг_задания заполнить;
};

// The typed template: a typed answer confirmed with ОК.
enum class Фильтр_клавиш {
    Нет,              // every character
    Числа,            // codes 0–8, "-", ".", digits
    Цифры,            // codes 0–8 and digits
    Цифры_и_забой,    // Backspace and digits
};
enum class Сравнение_ответа { Текст, Число_нестрогое, Число_строгое };
enum class Схема_объяснений {
    Две_ступени,      // объяснение1 at the first wrong answer, объяснение2 at every later one
    Одна_рамка,       // объяснение1 at every wrong answer
    По_варианту,      // `объяснение_по_варианту` says which, at every wrong answer
};
struct Задание_ввода : Задание {
    QString ок = QStringLiteral("OK");     // the caption of ОК: Latin "OK" or Cyrillic "ОК"
    Фильтр_клавиш фильтр = Фильтр_клавиш::Числа;
    Сравнение_ответа сравнение = Сравнение_ответа::Текст;
    bool текст_как_число = false;          // Текст_ответа holds the lenient reading written back
    Тексты_задания тексты = Тексты_с_отступом(0);
    QString звук_пусто = QStringLiteral("нет");
    QString звук_неверно = QStringLiteral("error");
    // Tasks 1 and 2: the empty test reads Текст_ответа and clears the box; a wrong answer clears it.
    bool пусто_очищает = false;
    bool неверный_очищает = false;
    bool ок_скрыть = false;                // ОК hidden after the right answer (else disabled)
    Схема_объяснений объяснения = Схема_объяснений::Две_ступени;
    std::function<QString(const Ход_задания&)> объяснение_по_варианту;
    // The expected number of the number readings: Ожидаемый_ответ read as a number, or this.
    std::function<double(const Экран_задания&)> ожидаемое_число;
    // Further answers the drawn variant takes as right besides Ожидаемый_ответ, judged in the task's
    // way (a calculator task whose goal two programs reach); none by default.
    std::function<QStringList(const Ход_задания&)> также_верные;
};

// The key-number template: one key "1"–"4" typed into Ответ, judged as it is typed.
struct Задание_номера : Задание {
    QString отказ = QStringLiteral(" Наберите номер ответа! ");
    bool выход_добавляет = false;          // Д8: Ctrl/Alt adds a wrong attempt before the exit
    uint32_t фон_ответов = 0xC0FFFF;       // the option frames' colour (red after a wrong key)
    // The right key; by default Ожидаемый_ответ is the variant's number.
    std::function<int(const Ход_задания&)> верный;
    // The options the keys 1–4 name (frames Отв1–Отв4, or Д6's labels от1–от4), and whether a wrong
    // key turns its option red.
    QStringList ответы = {QStringLiteral("Отв1"), QStringLiteral("Отв2"), QStringLiteral("Отв3"), QStringLiteral("Отв4")};
    bool красный_неверный = true;
};

// The choice template: four answer buttons with Не_знаю, or four answers as labels in a frame.
struct Задание_выбора : Задание {
    std::function<int(const Ход_задания&)> верный;   // which of Отв1–Отв4 is right
    bool не_знаю = true;
    // Какой_ответ hidden by the reset; else it is always shown, sized to its text (empty at first,
    // so centred on its empty width), and the reset empties it.
    bool сообщение_скрыто = true;
    // The second explanation where it depends on the variant (a frame for each group of variants).
    std::function<QString(const Ход_задания&)> второе_объяснение;
    // What the reset shows again besides the answers (a picture frame per answer).
    QStringList показать_при_уходе;
    // Steps of a task's own after a wrong and after the right answer, with the answer pressed.
    std::function<void(Экран_задания&, Элемент& нажатая)> после_неверного, после_верного;
    // The answers as bordered labels in this frame instead of buttons in a row (empty: buttons):
    // the standard Отв1–Отв4 and Не_знаю are then labels in it (a task lists its own where they
    // differ), and the layout row "Ответы" names the frame.
    QString рамка_ответов;
    // A small label beside each answer (its base: Отв11 for Отв1, …; empty for none): a click on it
    // answers as its answer does, and it is greyed, hidden and shown again with its answer.
    QStringList спутники;
};

// Where closing up what shows of a task (Уместить_показанное) moved or shortened its controls, as
// they stood: put back before the next layout, which starts again from the task's own placing.
// They are put back in the order they were first moved, so that every showing lays the screen out
// through the same steps.
class Сомкнутое {
public:
    void Запомнить(Элемент& э);
    void Вернуть();

private:
    std::vector<std::pair<Элемент*, QRectF>> места_;
};

// ---------------------------------------------------------------------------------------------
// A task screen: the set-up, the leaving buttons and the bookkeeping the three templates share.
class Экран_задания : public Основа_экрана {
public:
    explicit Экран_задания(const Задание& з);
    const Задание& Данные_задания() const { return з_; }
    Ход_задания& Ход() { return ход_; }
    const Ход_задания& Ход() const { return ход_; }
    Элемент& Э(const QString& имя) const { return (*this)(имя); }

    // What a showing shows of variant `вариант` and, on a task that draws the right option's place,
    // of place `место`, as if the draw had given them (the gallery shows every variant and place
    // this way; a pupil's showing draws).
    void Показать_вариант(int вариант, int место = 0);
    // One answer as the pupil gives it, through the screen's own handlers: the right one, or a wrong
    // one not tried yet in this showing (the gallery's states and the tests over every task).
    virtual void Ответить(bool верно) = 0;
    std::vector<Состояние_для_галереи> Состояния_для_галереи() override;

protected:
    // The base's build, the demo's way: a task's own version of a standard control stands where
    // its list puts it, its labels draw on whole pixels; then the leaving buttons.
    void Построить(const std::vector<Описание>& стандартные, std::vector<std::pair<QString, QStringList>> группы = {});
    // The set-up steps, each template running them in its own order.
    void Раскрасить();
    void Разместить();
    void Вытянуть();                  // reseed, variant, place, then `Заполнить`
    // The set-up of a task with an answer box: colours, the showing counted, the focus in the box,
    // the cue, the layout and the draw.
    void Настроить_с_полем();
    // What the drawn variant and place set: the table's captions and `заполнить`, then the
    // template's own (`Показать_вытянутое`).
    void Заполнить();
    // What a template shows of the draw besides the table's captions (the drawn statement frame,
    // the expected key); run by every draw and by `Показать_вариант`.
    virtual void Показать_вытянутое() {}
    // Leaving: the template's reset (`сброс`), the bookkeeping, and where Повтор goes.
    std::function<void()> сброс;
    void Учесть_уход(Уход куда) override;
    void Повтор();
    // Another screen has come to the front over the task (Дем09 clicked beside a task that keeps
    // its own size): a showing counted and not booked yet is booked as the task's own leaving would
    // book it — once answered as Вопросы books it, with its reset; before that as Ctrl or Alt gives
    // it up. A showing is booked once: the leaving buttons of the same showing book nothing more.
    void Оставлен();

    // What shows of the task, one under another (the statement, the answers, the box with ОК, the
    // message, the explanations, the prompt), where it runs under the leaving buttons, past the
    // display's bottom or into the layout indicator's corner, or over itself (the explanations a wrong
    // answer uncovers on a low display): its room closed up, down to a few pixels, as little as lets
    // it fit above them. Run after the draw and after each answer.
    void Уместить_показанное();

private:
    const Задание& з_;
    Ход_задания ход_;
    Сомкнутое сомкнутое_;
};

// The leaving buttons Вопросы, Повтор and Результат as the typed template designs them: their own
// sizes and tool tips (a task of another template that takes them lists them among its controls).
std::vector<Описание> Кнопки_ухода_ввода();

// The screens of the three templates, as the registration makes them (Зарегистрировать_вопрос).
std::unique_ptr<Экран> Создать_экран(const Задание_ввода& з);
std::unique_ptr<Экран> Создать_экран(const Задание_номера& з);
std::unique_ptr<Экран> Создать_экран(const Задание_выбора& з);

// The layout most typed tasks share: the statement frame `условие` at the top of the display, the
// box, ОК, the message and the explanations one under another `зазор` twips apart (Пояснение2 right
// under Пояснение1, where the task has it), the leaving buttons at 0.92 of the screen's height,
// Вопросы placed by the width of Результат.
Раскладка Ряды_под_условием(const QString& условие = QStringLiteral("Задание"), double зазор = 200,
                            bool с_пояснением2 = true);

// The layout of a key-number task over the whole display: the statement frame, the rows
// `под_условием` below it, the answer box, the message, the explanations one under the other, the
// prompt and the leaving buttons.
Раскладка Раскладка_номера(const Раскладка& под_условием = {},
                           const QStringList& объяснения = {QStringLiteral("Пояснение1"), QStringLiteral("Пояснение2")});

// The rows that close the layout of most choice tasks: Пояснение2 right under Пояснение1 and
// centred on its width, the prompt Label2 at 0.85 of the height, the leaving buttons at 0.9.
Раскладка Ряды_выбора_внизу();

// A task's layout rows run on its screen and, only where the task's own placing does not fit the
// display, what the pupil sees kept on it and clear of one another: a control wider than the
// display at its left edge, another inside it; a screen wider than the display laid out on the
// display's width; a row of buttons (the answers, the box with ОК, the leaving buttons) on the
// display, clear of the layout indicator's corner and of one another, spread or stacked where it
// does not fit where it stands, the rows that place what lies under it run again; the answers in
// a frame that runs past the display's right edge moved left onto it where they fit, and else the
// room in the outer frame closed up till the answers' frame ends on the display; frames that
// overlap, their room closed up as little as lets them, side by side.
void Разместить_на_дисплее(Экран& экран, const Разметка& разметка);

// The task screen's state, for the scenario runner and tests; nullptr for other screens.
const Ход_задания* Ход_экрана(const Экран& экран);

// The name of task N's screen and of its button on Дем09 (task 7: Де7, Де_7).
QString Экран_задания_N(int номер);
QString Кнопка_задания(int номер);
// The demo list.
inline const QString кДем09 = QStringLiteral("Дем09");

}  // namespace шаблоны
