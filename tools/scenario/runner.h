// The scenario runner: a plain-text scenario, one command a line, played against the real
// screens headless, acting only as a pupil can (clicks, mouse moves and keys through the widgets'
// own event path) and checking the model, the progress state and the recorded services.
// The format is described in docs/SCENARIOS.md.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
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

enum class Тип_значения { Текст, Число, Цвет, Логическое };

struct Значение {
    Тип_значения тип = Тип_значения::Текст;
    QString текст;
    double число = 0;
    uint32_t цвет = 0;
    bool логическое = false;
    QString Запись() const;    // as written in a scenario
};

enum class Действие {
    Дисплей, Зерно, Случай, Часы, Журнал_отказ, Журнал_норма, Старт,
    Щелчок, Движение, Набор, Клавиша, Раскладка,
    Очистить_звуки, Очистить_сообщение, Снимок, Ожидание,
};

enum class Проверка {
    Свойство_элемента, Свойство_экрана, Передний, Фокус, Состояние,
    Звуки, Звуки_в_конце, Журнал, Журнал_число, Журнал_байты, Печать, Печать_число,
    Сообщение, Завершено, Раскладка,
};

struct Команда {
    int строка = 0;            // line number in the file, from 1
    QString текст;             // the line as written, without surrounding blanks
    Действие действие = Действие::Старт;

    int ширина = 0, высота = 0;        // display
    quint32 зерно = 0;                 // seed
    std::vector<double> числа;         // rnd
    QDateTime момент;                  // clock
    Цель цель;                         // click, move, expect of a screen or control; front; focus
    bool нет = false;                  // `none` in expect front / focus / message
    QString текст_аргумент;            // type, screenshot path
    int клавиша = 0;                   // key: the Qt key
    int модификаторы = 0;              // key: Qt::KeyboardModifiers
    QString текст_клавиши;             // key: the text the key event carries
    bool русская = false;              // layout

    Проверка проверка = Проверка::Завершено;  // expect
    QString свойство;                  // expect: property or state name
    int индекс_состояния = -1;         // expect state.Был_Ло[i]
    Значение значение;
    QStringList тексты;                // expect cues / log / printed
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

// ---- Running ----

struct Настройки {
    // Registers the screens; the program's own by default. Tests register tiny screens.
    std::function<void()> зарегистрировать;
    QString первый_экран = QStringLiteral("Тит");
    // Where relative screenshot paths go; empty: scenario-shots/ beside the runner.
    QString папка_снимков;
};

enum Код_выхода { Успех = 0, Провал = 1, Ошибка_файла = 2 };

struct Итог {
    int код = Успех;
    QString сообщение;   // "ok: <file> (<K> commands)" or the first failure
    int команд = 0;
};

// Runs a scenario in the current QApplication from a fresh program state.
Итог Выполнить(const QString& текст, const QString& имя_файла, const Настройки& настройки = {});
Итог Выполнить_файл(const QString& путь, const Настройки& настройки = {});

}  // namespace сценарий
