// The scenario runner: a plain-text scenario, one command a line, played against the real
// screens headless, acting only as a pupil can (clicks, mouse moves and keys through the widgets'
// own event path) and checking the model, the progress state and the recorded services.
// The format is described in docs/SCENARIOS.md.
#pragma once

#include "platform/properties.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace сценарий {

// ---- Words of a line ----

struct Слово {
    QString текст;             // decoded: a quoted text without its quotes and with escapes resolved
    bool в_кавычках = false;
};
// Splits a line into words at blanks; a quoted text is one word. Returns false with a reason
// for an unterminated quote, an unknown escape or a quote inside a bare word.
bool Разбить_на_слова(const QString& строка, std::vector<Слово>& слова, QString& ошибка);
// A text written back in the file's quoted form, for messages ("a\"b" for a"b).
QString В_кавычках(const QString& текст);

// ---- Commands ----

// A screen, or a control of it: Тит, Тит.Text1, Ло1.Отв(2).
struct Цель {
    QString экран;
    QString элемент;           // empty: the screen itself
    int индекс = -1;
    QString Запись() const;    // as written in a scenario
};

// The values of properties are those of the forms layer's property table.
using Тип_значения = формы::Тип_свойства;

struct Значение : формы::Значение_свойства {
    Значение() = default;
    Значение(const формы::Значение_свойства& з) : формы::Значение_свойства(з) {}
    QString Запись() const;    // as written in a scenario
};

enum class Действие {
    Дисплей, Зерно, Случай, Часы, Журнал_отказ, Журнал_норма, Журнал_полон, Журнал_содержит, Принтер_отказ, PDF_отказ,
    Принтер_норма, Задать_состояние, Буфер, Старт,
    Щелчок, Движение, Набор, Клавиша, Раскладка,
    Очистить_звуки, Очистить_сообщение, Снимок, Перечень, Ожидание,
};

enum class Проверка {
    Свойство_элемента, Свойство_экрана, Передний, Фокус, Состояние,
    Звуки, Звуки_в_конце, Журнал, Журнал_число, Журнал_байты, Печать, Печать_число,
    Сообщение, Завершено, Раскладка, Впереди_в_точке, Перечень,
};

// How an expected text is compared: `=`, `contains`, `starts`.
enum class Сравнение { Равно, Содержит, Начинается };

// What a pupil's action is expected to come to: made (the plain command), `refused` (it cannot
// be made), `ignored` (it is made and changes nothing of the model).
enum class Исход_действия { Сделано, Отказано, Без_следа };

// One key event of a `key` command: a press or a release, with the modifiers held before it.
struct Событие_клавиши {
    int клавиша = 0;                   // the Qt key
    int модификаторы = 0;              // Qt::KeyboardModifiers held before the event
    QString текст;
    bool отпускание = false;
};

struct Команда {
    int строка = 0;            // line number in the file, from 1
    QString текст;             // the line as written, without surrounding blanks
    Действие действие = Действие::Старт;
    int повторов = 1;                  // `repeat N`
    Исход_действия исход = Исход_действия::Сделано;

    int ширина = 0, высота = 0;        // display
    quint32 зерно = 0;                 // seed
    std::vector<double> числа;         // rnd
    qint64 байтов = 0;                 // log full N
    QDateTime момент;                  // clock
    Цель цель;                         // click, move, expect of a screen or control; front; focus
    bool нет = false;                  // `none` in expect front / focus / message
    QString текст_аргумент;            // type, screenshot path, clipboard
    QByteArray байты;                  // log holds
    std::vector<Событие_клавиши> клавиши;   // key
    bool русская = false;              // layout

    Проверка проверка = Проверка::Завершено;  // expect
    Сравнение сравнение = Сравнение::Равно;
    QString свойство;                  // expect: property or state name; state: the name set
    int индекс_состояния = -1;         // expect state.Был_Ло[i], state Был_Ло[i] = v
    Значение значение;
    QStringList тексты;                // expect cues / log / printed / list
};

struct Разобранный_сценарий {
    std::vector<Команда> команды;
    int ширина = 1024, высота = 768;   // from `display`, or the default
    bool ошибка = false;
    int строка_ошибки = 0;
    QString сообщение;                 // "file:line: <line>: <reason>" for a malformed file
};

// Reads and checks the whole file before anything runs: unknown commands, wrong arguments and
// misplaced `display`/`start` and pupil actions before `start` make the file malformed.
Разобранный_сценарий Разобрать(const QString& текст, const QString& имя_файла);
// One line as a command; `начато` says whether `start` came before it. Returns false with the
// reason for a malformed line (a blank line or a comment is malformed here too).
bool Разобрать_строку(const QString& строка, bool начато, Команда& команда, QString& ошибка);

// ---- Running ----

struct Настройки {
    // Registers the screens; the program's own by default. Tests register tiny screens.
    std::function<void()> зарегистрировать;
    QString первый_экран = QStringLiteral("Тит");
    // Where relative screenshot paths go; empty: scenario-shots/ beside the runner.
    QString папка_снимков;
    // The result log file; empty: Ортивел.doc in a temporary folder of the run's own.
    QString путь_журнала;
};

enum Код_выхода { Успех = 0, Провал = 1, Ошибка_файла = 2 };

struct Итог {
    int код = Успех;
    QString сообщение;   // "ok: <file> (<K> commands)" or the first failure
    int команд = 0;
    QStringList вывод;   // what `list` printed, one line each
};

// Runs a scenario in the current QApplication from a fresh program state.
Итог Выполнить(const QString& текст, const QString& имя_файла, const Настройки& настройки = {});
Итог Выполнить_файл(const QString& путь, const Настройки& настройки = {});

// ---- One run, command by command (the random pupil drives it) ----

class Прогон_сценария;

// What came of one command: an empty reason when it passed; `отказ` tells a pupil's action that
// could not be made (hidden, disabled, covered, the program ended) from a wrong scenario.
struct Исход {
    QString причина;
    bool отказ = false;
    bool Удался() const { return причина.isEmpty(); }
};

class Прогон {
public:
    Прогон(const Настройки& настройки, int ширина, int высота, const QString& имя_файла = QStringLiteral("-"));
    ~Прогон();
    Прогон(const Прогон&) = delete;
    Прогон& operator=(const Прогон&) = delete;

    Исход Сделать(const Команда& команда);
    // The controls of the front screen that a pupil's click reaches (shown, enabled, not covered
    // everywhere), front to back, as `Screen.Control` names.
    QStringList Доступные() const;
    bool Начат() const;
    bool Завершён() const;
    // The result log file, and how many appends were asked of it and how many of those failed.
    QString Путь_журнала() const;
    int Записей_журнала() const;
    int Отказов_журнала() const;
    const QStringList& Вывод() const;

private:
    std::unique_ptr<Прогон_сценария> д_;
};

}  // namespace сценарий
