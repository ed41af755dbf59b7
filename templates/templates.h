// The screen templates of the practice sections: the section list (Экран_раздела), the
// multiple-choice question (Экран_выбора) and the typed-answer question (Экран_ввода).
// Each template implements its handlers once; a screen of a section is an instance given as
// data: its controls, texts, answers, parameters and layout rows.
#pragma once

#include "platform/forms.h"
#include "templates/card.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace шаблоны {

using формы::Описание;
using формы::Экран;
using формы::Элемент;

// ---------------------------------------------------------------------------------------------
// Layout rows: evaluated in order at Load (questions) or Activate (lists); a row reads the current
// Top, Height, ... of controls placed before it.
struct Р {
    const Экран& экран;
    double W, H;          // the display, twips
    double w, h;          // the control's own width and height
    const Элемент& operator()(const QString& имя) const { return экран(имя); }
};
using Формула = std::function<double(const Р&)>;
struct Строка_раскладки {
    QString имя;          // a control; "Ответы" on a choice screen is the whole answer row
    Формула left;         // empty: Left is left as it is
    Формула top;          // empty: Top is left as it is
};
// Common formulas.
Формула Центр();                          // (W − w) · 0.5
Формула Остаток_W(double доля, double плюс = 0);  // (W − w) · доля + плюс
Формула Остаток_H(double доля, double плюс = 0);  // (H − h) · доля + плюс
Формула Доля_W(double доля, double плюс = 0);     // W · доля + плюс
Формула Доля_H(double доля, double плюс = 0);     // H · доля + плюс
Формула Число(double значение);                   // a fixed value

// ---------------------------------------------------------------------------------------------
// Bookkeeping of a practice question.
enum class Форма_записи { С_отступом, Без_отступа };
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
// A section: its counter, its opened-array and its threshold, shared by a list and its questions.
struct Раздел {
    int16_t* счётчик;     // Открыто_Ло, ...
    int16_t* был;         // the opened-array, indexed by question number (Был_Ло.data())
    int порог;            // Порог_раздела
    QString список;       // the list screen, "ЛО"
};
Раздел Логика();          // Открыто_Ло, Был_Ло, 46, "ЛО"

enum class Момент { При_загрузке, При_верном_ответе };
enum class Порядок_далее { Сначала_учесть, Сначала_перейти };

// ---------------------------------------------------------------------------------------------
// Экран_раздела: the list of a section.
struct Список_раздела {
    QString имя;                 // "ЛО"
    QString caption;             // window caption
    uint32_t фон = 0xC0FFFF;
    Раздел раздел;
    int первый = 1, последний = 19;   // the question numbers of this list
    QString префикс;             // question N is the screen префикс + N ("Ло")
    QString префикс_метки = QStringLiteral("Label");  // question N's label is префикс_метки + (N − сдвиг_метки)
    int сдвиг_метки = 0;
    QString звук_активации;      // a cue at every Activate, or empty
    std::vector<Описание> элементы;   // Command1, Результат, the title and the question labels
    std::vector<Строка_раскладки> раскладка;   // at every Activate, after the threshold test
};
std::unique_ptr<Экран> Экран_раздела(const Список_раздела& список);
// The random draw of a list: uniform among its unopened questions; when none is left, the
// results are shown as at the section's end.
void Вытянуть_вопрос(const Список_раздела& список);

// ---------------------------------------------------------------------------------------------
// Hooks for the few steps that a screen adds to its template.
using Шаг = std::function<void(Экран&)>;

// What every practice question screen fixes for itself.
struct Вопрос {
    QString имя;                 // "Ло1": the screen and its list entries
    QString caption = QStringLiteral("Form1");
    uint32_t фон = 0xC0FFFF;
    Раздел раздел;
    int номер = 0;               // its element of the opened-array
    QString метка;               // its label on the list screen, "Label1"
    Момент кол_вопросов = Момент::При_загрузке;
    Форма_записи запись = Форма_записи::С_отступом;
    Порядок_далее далее = Порядок_далее::Сначала_учесть;
    QString объяснение1 = QStringLiteral("Image1");
    QString объяснение2 = QStringLiteral("Image2");
    std::vector<Описание> элементы;   // every control, front to back
    std::vector<Строка_раскладки> раскладка;
    QString кнопка_отмены = QStringLiteral("Далее");       // Esc
    Шаг после_загрузки, после_верного, после_неверного;
};

// Экран_выбора: a multiple-choice question.
struct Вопрос_выбора : Вопрос {
    bool не_знаю_гасит_себя = true;
    int верный = 1;              // 1..4: which of Отв1–Отв4 is right
    std::vector<int> также_верные;   // answers that say the same as the right one, where a question has them
    QString подсказка = QStringLiteral("Label2");   // "Попробуйте ответить ещё раз"
    double сдвиг_не_знаю = 4368;  // offset of Не_знаю in the answer row (4368 or 5000)
    QString кнопка_по_умолчанию = QStringLiteral("Отв4");  // Enter, when nothing else takes it
    Шаг после_не_знаю;
};
std::unique_ptr<Экран> Экран_выбора(const Вопрос_выбора& вопрос);

// Экран_ввода: a typed-answer question. Its entries have no indent unless it says otherwise.
struct Вопрос_ввода : Вопрос {
    Вопрос_ввода() { запись = Форма_записи::Без_отступа; }
    QStringList принятые;        // Сравнение_текста against each
};
std::unique_ptr<Экран> Экран_ввода(const Вопрос_ввода& вопрос);

// ---------------------------------------------------------------------------------------------
// The usual controls of the question templates, with their design values; a screen adjusts them
// with the description's setters (size, tab order, colours) where it differs.
Описание Кнопка_ответа(const QString& имя, const QString& caption, double ширина, double высота = 492);
Описание Кнопка_не_знаю(double ширина = 972, double высота = 492);
Описание Кнопка_ухода(const QString& имя);          // "Вопросы", "Далее", "Результат": hidden
Описание Сообщение(double ширина = 105);             // Какой_ответ, centred, sized to its text
Описание Подсказка_ещё_раз();                        // Label2 "Попробуйте ответить ещё раз", hidden
Описание Объяснение(const QString& имя, double ширина, double высота, const QString& текст,
                    const Оформление_карточки& оформление = {});  // a hidden text card
Описание Поле_ответа();                              // Ответ
Описание Кнопка_ОК();                                // ОК, "ОК" in Cyrillic letters

}  // namespace шаблоны
