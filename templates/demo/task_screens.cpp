// The three demo task templates. Each handler is written once here and driven by the task's
// record; a task's own file holds only its data and, where it computes, its own steps.
#include "platform/properties.h"
#include "platform/services.h"
#include "shell/results.h"
#include "shell/state.h"
#include "templates/demo/task.h"
#include "templates/question/question.h"

#include <algorithm>

namespace шаблоны {

using формы::Звук;
using формы::Приложение;

namespace {

const QString кВопросы = QStringLiteral("Вопросы");
const QString кПовтор = QStringLiteral("Повтор");
const QString кРезультат = QStringLiteral("Результат");
const QString кОтвет = QStringLiteral("Ответ");
const QString кОК = QStringLiteral("ОК");
const QString кНе_знаю = QStringLiteral("Не_знаю");
// These three buttons appear only once a showing is answered, and each template's сброс hides them
// again. Оставлен and the choice template's set-up therefore take a visible кВопросы as the sign
// of a right answer.
const QStringList кУход = {кВопросы, кПовтор, кРезультат};
const QStringList кОтветы = {QStringLiteral("Отв1"), QStringLiteral("Отв2"), QStringLiteral("Отв3"),
                              QStringLiteral("Отв4")};

// Colours keep red in the low byte and blue in the high one, so 0x0000FF is red and not blue.
constexpr uint32_t кКрасный = 0x0000FF;
constexpr uint32_t кНаведение = 0xFFC0C0;
constexpr uint32_t кУход_фон = 0xFFAAAA;
constexpr uint32_t кФон_надписи_ответа = 0xC0FFFF;

// A value as the variant tables write it, of the kind the property holds: a colour "&HFF" or
// decimal, a number, 1 or 0 for a flag, a text as it stands.
формы::Значение_свойства Из_текста(формы::Тип_свойства тип, const QString& значение) {
    using формы::Значение_свойства;
    // Text that does not parse gives 0 with no error, and a flag is true for "1" alone. A colour
    // may take either form: "&HFF" loses its first two characters and is read as hexadecimal FF,
    // 255, which is also what plain "255" gives.
    switch (тип) {
    case формы::Тип_свойства::Текст: return Значение_свойства::Текстом(значение);
    case формы::Тип_свойства::Число: return Значение_свойства::Числом(значение.toDouble());
    case формы::Тип_свойства::Логическое: return Значение_свойства::Логическим(значение == QLatin1String("1"));
    case формы::Тип_свойства::Цвет:
        return Значение_свойства::Цветом(значение.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)
                                             ? значение.mid(2).toUInt(nullptr, 16)
                                             : значение.toUInt());
    }
    return Значение_свойства::Текстом(значение);
}

}  // namespace

// The column is split at its last dot into a control and a property. "Label2.left" writes left of
// Label2, "Label2" alone writes its caption, and ".caption" has an empty name and so writes the
// caption of the screen itself. An unknown property throws std::invalid_argument, so a misspelt
// column stops the set-up instead of being passed over.
void Задать_свойство(Экран& экран, const QString& столбец, const QString& значение) {
    const qsizetype точка = столбец.lastIndexOf(u'.');
    const QString имя = точка < 0 ? столбец : столбец.left(точка);
    const QString свойство = точка < 0 ? QStringLiteral("caption") : столбец.mid(точка + 1);
    if (имя.isEmpty()) {
        const формы::Свойство_экрана* с = формы::Найти_свойство_экрана(свойство);
        // A screen property can be listed without a writer, and such a one is refused just as an
        // unknown one is.
        if (!с || !с->записать) throw std::invalid_argument(("no screen property " + столбец).toStdString());
        с->записать(экран, Из_текста(с->тип, значение));
        return;
    }
    const формы::Свойство_элемента* с = формы::Найти_свойство_элемента(свойство);
    if (!с) throw std::invalid_argument(("no property " + столбец).toStdString());
    с->записать(экран(имя), Из_текста(с->тип, значение));
}

// ---------------------------------------------------------------------------------------------
// The standard controls, as the templates design them.

std::vector<Описание> Кнопки_ухода_ввода() {
    return {Кнопка_ухода(кВопросы).Размер(1572, 435).Подсказка(QStringLiteral("Возврат к перечню вопросов по теме")),
            Кнопка_ухода(кПовтор).Размер(1572, 405).Подсказка(QStringLiteral("Повторение того же вопроса с другими данными")),
            Кнопка_ухода(кРезультат).Размер(2052, 435).Подсказка(QStringLiteral("Показ результатов работы"))};
}

namespace {

// The box of a task: grey, centred, in the toolkit's font and colour.
Описание Поле_задания(double ширина, const QString& подсказка) {
    return Поле_ответа(ширина, 345, {}, формы::Цвет_текста_окна).Подсказка(подсказка);
}

// The message of a task, hidden until it is said.
Описание Сообщение_задания(const QString& имя, const QString& caption = {}) {
    return Сообщение(1245, 255, 11.25).Имя(имя).Текст(caption).Скрыт();
}

// Answer button `номер` (1–4) of the choice template, as task 3 designs it.
Описание Кнопка_ответа_задания(int номер) {
    // The number counts from 1 while both arrays count from 0, so a value outside 1–4 would read
    // past their ends.
    const double ширины[] = {1400, 1452, 1572, 1812};
    return Кнопка_ответа(кОтветы[номер - 1], QString::number(номер), ширины[номер - 1], номер == 1 ? 500 : 492)
        .Фон(0xE0E0E0).Подсказка(QStringLiteral("%1-й ответ").arg(номер));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The task base.

Экран_задания::Экран_задания(const Задание& з) : Основа_экрана(з), з_(з) {}

// The base builds the controls first, because the handler for кПовтор needs that button to exist.
// Each template must therefore include it among its standard controls. A derived constructor that
// later sets Click on кПовтор or Deactivate replaces the handlers given here.
void Экран_задания::Построить(const std::vector<Описание>& стандартные,
                              std::vector<std::pair<QString, QStringList>> группы) {
    Основа_экрана::Построить(стандартные, {}, std::move(группы), {},
                             {.своё_на_месте_стандартного = false, .надписи_по_пикселям = true});
    (*this)(кПовтор).Click = [this] { Повтор(); };
    Deactivate = [this] { Оставлен(); };
}

// Books a showing that ends because the screen loses its place in front. The first test leaves
// alone a showing with nothing left to book, so one already booked by a button is not booked
// twice. A visible кВопросы means it was answered and is booked as an ordinary leave; otherwise it
// is booked as given up.
void Экран_задания::Оставлен() {
    if (!ход_.Не_учтён()) return;
    if (Э(кВопросы).Visible()) {
        Учесть_уход(Уход::Вопросы);
    } else {
        ход_.Сдаться(з_.имя);
    }
}

// The pairs are applied in order, so a later one for the same property wins. This runs before the
// draw, which lets a variant column override a colour set here.
void Экран_задания::Раскрасить() {
    SetBackColor(з_.фон);
    for (const auto& [столбец, значение] : з_.раскраска) Задать_свойство(*this, столбец, значение);
}

void Экран_задания::Разместить() {
    сомкнутое_.Вернуть();
    if (з_.весь_экран) {
        Во_весь_экран(*this);
    } else {
        Move(0, 0);
        SetWidth(з_.ширина);
        SetHeight(з_.высота);
    }
    Разместить_на_дисплее(*this, разметка_);
}

// Shared set-up of the two templates with an answer box. The question is counted as soon as it is
// shown, whereas the choice template counts it only after a right answer. Placing comes before the
// draw, since the draw ends by fitting the filled texts and setting the inserts on a screen
// already laid out.
void Экран_задания::Настроить_с_полем() {
    Раскрасить();
    Модуль1::Прибавить(Модуль1::Кол_вопросов);
    ход_.Засчитан();
    Э(кОтвет).SetFocus();
    Звук(QStringLiteral("click2"));
    Разместить();
    Вытянуть();
}

// A task without variants or without a drawn place skips that draw but is still filled. The
// variant is drawn before the place, and swapping the two would change what a given seed produces.
void Экран_задания::Вытянуть() {
    auto& случай = *формы::Службы().случай;
    случай.Засеять_от_таймера();
    if (const int n = з_.Вариантов(); n > 0) Вытянуть_вариант(ход_.Жребий_(), n, з_.правило_4, случай);
    if (з_.место) Вытянуть_место(ход_.Жребий_(), случай);
    Заполнить();
}

// Puts the current draw on the screen without drawing anew, so the gallery can use it with a
// variant of its own choice. The table goes first, then the task's own step, which may overwrite
// it, then the template's hook, and the fitting comes last because it depends on the final texts.
void Экран_задания::Заполнить() {
    for (const QString& столбец : з_.варианты.столбцы) {
        const QString значение = з_.варианты.Значение(ход_.Жребий_(), столбец);
        if (столбец == QStringLiteral("Ожидаемый_ответ")) ход_.Задать_ожидаемый(значение);
        else if (значение.isEmpty() && столбец.contains(u'.')) continue;
        else Задать_свойство(*this, столбец, значение);
    }
    if (з_.заполнить) з_.заполнить(*this);
    Показать_вытянутое();
    Уместить_показанное();
    Разместить_вставки(*this, з_.вставки);
}

// Sets the draw by hand and refills. A place below 1, or a task that draws no place, leaves the
// stored place untouched.
void Экран_задания::Показать_вариант(int вариант, int место) {
    ход_.Жребий_().вариант = int16_t(вариант);
    if (з_.место && место > 0) ход_.Жребий_().место = uint8_t(место);
    Заполнить();
}

// Учесть_демо: the entries in the shapes of Запись_демо; only Повтор writes Д14's blank. Given up
// with Ctrl or Alt (Выход_без_ответа), the showing is booked as it stands.
void Экран_задания::Учесть_уход(Уход куда) {
    // This path returns without calling сброс, so reddened or disabled answers stay as they are.
    // The set-ups of the key-number and choice templates deal with them at the next showing.
    if (куда == Уход::Без_ответа) {
        ход_.Сдаться(з_.имя);
        return;
    }
    ход_.Уход(з_.имя, true);
    сброс();
}

// The showing is booked and the controls are reset before the list is touched, because pressing
// the task's button there shows this screen again and starts a new draw. Booking later would mix
// the old showing with the new one.
void Экран_задания::Повтор() {
    ход_.Уход(з_.имя, false, з_.перед_неверной);
    сброс();
    // The choice template builds no answer box, hence the lookup that may find nothing.
    if (Элемент* ответ = Найти(кОтвет)) ответ->SetFocus();
    // The task's button on the list takes the focus, which brings the list to the front, and is
    // pressed from code: the task shows again and its set-up draws new data.
    Экран& список = Приложение::Текущее().Получить(кДем09);
    Элемент& кнопка = список(з_.кнопка);
    кнопка.SetFocus();
    if (з_.повтор_показывает_список) список.Show();
    кнопка.Нажать();
}

// Each entry pairs a name with an action that drives the screen through Ответить or
// Показать_вариант. The actions hold this, so they must not outlive the screen.
std::vector<Экран::Состояние_для_галереи> Экран_задания::Состояния_для_галереи() {
    std::vector<Состояние_для_галереи> состояния = {
        {QStringLiteral("wrong-once"), [this] { Ответить(false); }},
        {QStringLiteral("wrong-twice"), [this] { Ответить(false); Ответить(false); }},
        {QStringLiteral("right-after-two"), [this] { Ответить(false); Ответить(false); Ответить(true); }},
        {QStringLiteral("right"), [this] { Ответить(true); }},
        {QStringLiteral("after-repeat"), [this] {
             Ответить(true);
             (*this)(кПовтор).Нажать();
         }}};
    // Every variant as its showing fills it, at each place where the task draws one.
    for (int в = 1; в <= з_.Вариантов(); ++в) {
        // A task with 3 variants adds 3 states, variant-1 to variant-3; if it also draws a place
        // it adds 12, from variant-1-place-1 to variant-3-place-4.
        if (!з_.место) состояния.push_back({QStringLiteral("variant-%1").arg(в), [this, в] { Показать_вариант(в); }});
        else
            for (int м = 1; м <= 4; ++м)
                состояния.push_back({QStringLiteral("variant-%1-place-%2").arg(в).arg(м),
                                     [this, в, м] { Показать_вариант(в, м); }});
    }
    return состояния;
}

namespace {

// ---------------------------------------------------------------------------------------------
// The typed template.
class Экран_ввода_задания : private Хранилище<Задание_ввода>, public Экран_задания {
public:
    // Хранилище stands first among the bases because bases are constructed in the order they are
    // declared: данные must exist before Экран_задания receives it. The handlers below also read
    // данные, not the constructor's argument, which may be gone by the time they run.
    explicit Экран_ввода_задания(const Задание_ввода& з) : Хранилище(з), Экран_задания(данные) {
        const Задание_ввода& д = данные;
        шаблоны::Элементы стандартные = {Поле_задания(915, QStringLiteral("Ввод ответа")),
                                Кнопка_ОК(д.ок, 705, 375, {}).Подсказка(QStringLiteral("Подтверждение ответа")),
                                Кнопки_ухода_ввода(), Сообщение_задания(д.сообщение, QStringLiteral("Какой ответ"))};
        Построить(стандартные);
        Элемент& ответ = Э(кОтвет);
        // The comparisons read текст_ответа_ and not the box, so this handler keeps the two in
        // step. The test for an empty answer looks at the box itself, before any conversion to a
        // number.
        ответ.Change = [this, &ответ] {
            текст_ответа_ = данные.текст_как_число ? Число_нестрогое_текстом(ответ.Text()) : ответ.Text();
        };
        // Setting the code to 0 drops the key before it reaches the box.
        ответ.KeyPress = [this](int& код) {
            if (!Пропустить(код)) код = 0;
        };
        Выход_клавишей(ответ);
        Э(кОК).Click = [this] {
            Проверить();
            Уместить_показанное();
        };
        // Brings the screen back to its unanswered state. The message and the leaving buttons are
        // required controls; the explanations and the task's own list are looked up and skipped
        // when absent, since a task need not have them all.
        сброс = [this] {
            Э(данные.сообщение).SetVisible(false);
            for (const QString& имя : QStringList{данные.объяснение1, данные.объяснение2} + данные.скрыть_при_уходе)
                if (Элемент* э = Найти(имя)) э->SetVisible(false);
            for (const QString& имя : кУход) Э(имя).SetVisible(false);
            Э(кОК).SetEnabled(true);
            Э(кОК).SetVisible(true);
            Э(кОтвет).SetEnabled(true);
            Э(кОтвет).SetText({});
        };
        Activate = [this] { Настроить(); };
        Забыть_описания();
    }

    void Ответить(bool верно) override {
        // "99999" stands for a wrong answer, so the gallery's wrong states hold only for tasks
        // that do not accept that number.
        Э(кОтвет).SetText(верно ? Верный_текст() : QStringLiteral("99999"));
        Э(кОК).Нажать();
    }

private:
    void Настроить() { Настроить_с_полем(); }

    bool Пропустить(int код) const {
        const bool цифра = код >= '0' && код <= '9';
        // Codes up to 8 take in backspace and control keys such as Ctrl+C, which is 3;
        // Цифры_и_забой lets through only backspace of these. The minus and the point pass under
        // Числа but not under the two digit filters, and a comma passes under none of the three.
        switch (данные.фильтр) {
        case Фильтр_клавиш::Нет: return true;
        case Фильтр_клавиш::Числа: return код <= 8 || код == '-' || код == '.' || цифра;
        case Фильтр_клавиш::Цифры: return код <= 8 || цифра;
        case Фильтр_клавиш::Цифры_и_забой: return код == 8 || цифра;
        }
        return true;
    }

    double Ожидаемое_число() const {
        // A task's own calculation takes precedence over the table. Without one the expected text
        // is converted, and a text that is no number counts as 0.
        return данные.ожидаемое_число ? данные.ожидаемое_число(*this) : Ход().Ожидаемый().toDouble();
    }

    // A text the task takes as right, for the gallery.
    QString Верный_текст() const {
        if (данные.сравнение == Сравнение_ответа::Текст) return Ход().Ожидаемый();
        // Fifteen significant digits hide the rounding noise of a double: a calculated 0.1 + 0.2
        // is typed as 0.3 and not as 0.30000000000000004.
        return QString::number(Ожидаемое_число(), 'g', 15);
    }

    // The expected answer is tried first, then any alternatives the task offers for this draw.
    // Each alternative is handed over both as text and as a number, and the task's comparison mode
    // decides which of the two is used.
    bool Верен() const {
        if (Верен_как(Ход().Ожидаемый(), Ожидаемое_число())) return true;
        if (данные.также_верные)
            for (const QString& ответ : данные.также_верные(Ход()))
                if (Верен_как(ответ, ответ.toDouble())) return true;
        return false;
    }

    bool Верен_как(const QString& текст, double число) const {
        switch (данные.сравнение) {
        case Сравнение_ответа::Текст: return Сравнение_текста(текст_ответа_, {текст});
        case Сравнение_ответа::Число_нестрогое: return Сравнение_числа_нестрогое(текст_ответа_, число);
        // A text that is no number is an ordinary wrong answer.
        case Сравнение_ответа::Число_строгое:
            return Сравнение_числа_строгое(текст_ответа_, число) == Итог_сравнения::Верно;
        }
        return false;
    }

    // An empty answer returns early and is not counted as an attempt. A right one locks the box
    // and the OK button, so it cannot be counted twice, and uncovers the leaving buttons. A wrong
    // one is counted and leaves the box open for another try.
    void Проверить() {
        Элемент& ответ = Э(кОтвет);
        Элемент& ок = Э(кОК);
        if (ответ.Text().isEmpty()) {
            Сообщить(данные.тексты.пусто);
            Звук(данные.звук_пусто);
            if (данные.пусто_очищает) ответ.SetText({});
            ответ.SetFocus();
            return;
        }
        if (Верен()) {
            Сообщить(данные.тексты.верно);
            Звук(QStringLiteral("sloos1"));
            Ход().Верно();
            ответ.SetEnabled(false);
            if (данные.ок_скрыть) ок.SetVisible(false);
            else ок.SetEnabled(false);
            for (const QString& имя : кУход) Э(имя).SetVisible(true);
            return;
        }
        Звук(данные.звук_неверно);
        Сообщить(данные.тексты.неверно);
        // This must stay ahead of Неверно, because the choice of explanation depends on the count
        // before this attempt.
        Э(Объяснение()).SetVisible(true);
        Ход().Неверно();
        if (данные.неверный_очищает) ответ.SetText({});
        ответ.SetFocus();
    }

    // The explanation a wrong answer uncovers, decided before it is counted.
    QString Объяснение() const {
        switch (данные.объяснения) {
        // The first wrong answer finds a count of 0 and uncovers the first explanation; the second
        // finds 1 and uncovers the second, as do all later ones.
        case Схема_объяснений::Две_ступени: return Ход().Неверных() == 0 ? данные.объяснение1 : данные.объяснение2;
        case Схема_объяснений::Одна_рамка: return данные.объяснение1;
        // A task that picks this scheme must supply the function, as it is called without a check.
        case Схема_объяснений::По_варианту: return данные.объяснение_по_варианту(Ход());
        }
        return данные.объяснение1;
    }

    QString текст_ответа_;   // Текст_ответа
};

// ---------------------------------------------------------------------------------------------
// The key-number template.
class Экран_номера_задания : private Хранилище<Задание_номера>, public Экран_задания {
public:
    // Here the key itself is the answer, so there is no OK button and the check runs from
    // KeyPress. As in the typed template, the storage base comes first so that данные exists when
    // the task base is built.
    explicit Экран_номера_задания(const Задание_номера& з) : Хранилище(з), Экран_задания(данные) {
        const Задание_номера& д = данные;
        std::vector<Описание> стандартные = {
            Поле_задания(765, QStringLiteral("Ввод номера ответа")),
            Кнопка_ухода(кВопросы).Подсказка(QStringLiteral("Возврат к перечню вопросов по теме")),
            Кнопка_ухода(кПовтор).Подсказка(тексты::Подсказка_вопросов), Кнопка_ухода(кРезультат),
            Сообщение(1245, 255).Имя(д.сообщение).Цвет(0x00FFFF)};
        // Д6 has no prompt label.
        if (!д.подсказка.isEmpty()) стандартные.push_back(Подсказка_ещё_раз(4932, 372, 12));
        Построить(стандартные);
        Элемент& ответ = Э(кОтвет);
        ответ.KeyPress = [this](int& код) {
            Клавиша(код);
            Уместить_показанное();
        };
        Выход_клавишей(ответ);
        // The hiding loop runs after Очистить_ответы, which shows every option, so a name in both
        // lists ends up hidden.
        сброс = [this] {
            for (const QString& имя : кУход) Э(имя).SetVisible(false);
            Очистить_ответы();
            Э(кОтвет).SetEnabled(true);
            Э(кОтвет).SetText({});
            for (const QString& имя : QStringList{данные.сообщение, данные.объяснение1, данные.объяснение2,
                                                  данные.подсказка} + данные.скрыть_при_уходе)
                if (Элемент* э = Найти(имя)) э->SetVisible(false);
        };
        Activate = [this] { Настроить(); };
        Забыть_описания();
    }

    void Ответить(bool верно) override {
        // The wrong digit is the next one round the circle: 2 gives 3 and 4 gives 1, so it stays a
        // valid option and is never the right one.
        const int цифра = верно ? Верный() : Верный() % 4 + 1;
        int код = '0' + цифра;
        Клавиша(код);
        Уместить_показанное();
        // Клавиша zeroes a code it rejects, so only the right digit is written into the box, as it
        // would be when typed.
        if (код) Э(кОтвет).SetText(QString::number(цифра));
    }

private:
    // Without a function of its own the task's right key is the variant number. Its variants must
    // then lie within 1–4, the only keys Клавиша accepts.
    int Верный() const { return данные.верный ? данные.верный(Ход()) : Ход().Вариант(); }

    // Д8's Ctrl/Alt counts one wrong attempt more before the showing is booked.
    void Учесть_уход(Уход куда) override {
        if (куда == Уход::Без_ответа && данные.выход_добавляет) Ход().Добавить_неверную();
        Экран_задания::Учесть_уход(куда);
    }

    void Очистить_ответы() {
        for (const QString& имя : данные.ответы) {
            Э(имя).SetVisible(true);
            Э(имя).SetBackColor(данные.фон_ответов);
        }
    }

    // The key taken is the drawn one.
    void Показать_вытянутое() override { Ход().Задать_ожидаемый(QString::number(Верный())); }

    void Настроить() {
        Настроить_с_полем();
        // The options stand as they were designed: a showing given up with Ctrl or Alt left red
        // ones behind.
        Очистить_ответы();
    }

    // The code is passed by reference and doubles as the verdict: 0 on return keeps the character
    // out of the box. Any key outside 1–4, backspace included, is refused with a message but not
    // counted as a wrong attempt.
    void Клавиша(int& код) {
        if (код < '1' || код > '4') {
            код = 0;
            Сообщить(данные.отказ);
            Звук(QStringLiteral("нет"));
            return;
        }
        const QString цифра = QString(QChar(char16_t(код)));
        if (цифра != Ход().Ожидаемый()) {
            Звук(QStringLiteral("error"));
            // The index comes from the key, '3' giving 2, so it has to be used before the code is
            // zeroed.
            if (данные.красный_неверный) Э(данные.ответы[код - '1']).SetBackColor(кКрасный);
            код = 0;
            Сообщить(QStringLiteral("Ответ неверный! Посмотрите пояснение и попробуйте ещё раз"));
            // The count is read before Неверно raises it, so 0 means this is the first wrong
            // answer.
            Э(Ход().Неверных() == 0 ? данные.объяснение1 : данные.объяснение2).SetVisible(true);
            Ход().Неверно();
            return;
        }
        Сообщить(QStringLiteral("Ответ правильный! Продолжим?"));
        Звук(QStringLiteral("sloos1"));
        // Leaves only the right option on the screen. The index starts at 0 and Верный at 1: with
        // 2 right, the entry at index 1 stays.
        for (int i = 0; i < данные.ответы.size(); ++i)
            if (i + 1 != Верный()) Э(данные.ответы[i]).SetVisible(false);
        Ход().Верно();
        Э(кОтвет).SetEnabled(false);
        for (const QString& имя : кУход) Э(имя).SetVisible(true);
    }
};

// ---------------------------------------------------------------------------------------------
// The choice template.
class Экран_выбора_задания : private Хранилище<Задание_выбора>, public Экран_задания {
public:
    // A task that names a frame for its answers gets labels inside it, otherwise a row of buttons.
    // Both kinds carry the names in кОтветы, so the handlers, the reset and the checks below treat
    // them alike.
    explicit Экран_выбора_задания(const Задание_выбора& з) : Хранилище(з), Экран_задания(данные) {
        const Задание_выбора& д = данные;
        const bool надписи = !д.рамка_ответов.isEmpty();
        std::vector<Описание> стандартные;
        for (int i = 1; i <= 4; ++i) стандартные.push_back(надписи ? Надпись_ответа(i) : Кнопка_ответа_задания(i));
        if (д.не_знаю)
            стандартные.push_back(надписи ? Надпись_ответа(5).Имя(кНе_знаю).Текст(QStringLiteral("  Не знаю"))
                                                .Подсказка(QStringLiteral("4-й ответ"))
                                          : Кнопка_не_знаю().Фон(0xE0E0E0));
        стандартные.push_back(Кнопка_ухода(кВопросы).Подсказка({}));
        стандартные.push_back(Кнопка_ухода(кПовтор).Подсказка(тексты::Подсказка_вопросов));
        стандартные.push_back(Кнопка_ухода(кРезультат));
        // A message that is always shown sizes itself to its text, as the key-number template's does.
        стандартные.push_back(д.сообщение_скрыто
                                  ? формы::Надпись(д.сообщение, {}).Размер(6525, 315)
                                        .Шрифт_(QStringLiteral("Arial"), 11.25).По_центру().Фон(0xC0FFFF).Скрыт()
                                  : Сообщение().Имя(д.сообщение).Цвет(0x00FFFF));
        if (!д.подсказка.isEmpty()) стандартные.push_back(Подсказка_ещё_раз(4935, 375, 12));
        // Labels in a frame are placed with it; buttons in a row by the row "Ответы".
        if (надписи) Построить(стандартные);
        else Построить(стандартные, {{QStringLiteral("Ответы"), кОтветы}});

        for (int i = 0; i < 4; ++i) {
            Элемент& кнопка = Э(кОтветы[i]);
            // The right number is worked out at each press, not when the handler is set, so a new
            // draw needs no rewiring.
            кнопка.Click = [this, &кнопка, i] {
                if (i + 1 == Верный()) Верно(кнопка);
                else Неверно(кнопка, QStringLiteral("Ваш ответ неверный! Посмотрите объяснение"));
                Уместить_показанное();
            };
            // The copied handler still refers to the answer and not to the small label, so
            // pressing the label marks and disables the answer itself. The copy has to be made
            // after Click is assigned.
            if (Элемент* с = Спутник(кнопка)) с->Click = кнопка.Click;
        }
        // This control is optional and always counts as a wrong attempt, with a text of its own.
        if (Элемент* нз = Найти(кНе_знаю))
            нз->Click = [this, нз] {
                Неверно(*нз, QStringLiteral(" Посмотрите объяснение "));
                Уместить_показанное();
            };
        // Enter and Space answer nothing: the answer row draws no focus cue, and the focus may stand
        // on the right answer unseen.
        for (const QString& имя : кОтветы + QStringList{кНе_знаю})
            if (Элемент* э = Найти(имя))
                э->KeyPress = [](int& код) {
                    if (код == 13 || код == ' ') код = 0;
                };
        // Showing comes before hiding, so a name in both lists ends up hidden. An empty entry
        // among спутники only holds the position of an answer without a small label, and is
        // skipped.
        сброс = [this] {
            for (const QString& имя : кУход) Э(имя).SetVisible(false);
            for (const QString& имя : кОтветы + QStringList{кНе_знаю} + данные.показать_при_уходе + данные.спутники)
                if (Элемент* э = имя.isEmpty() ? nullptr : Найти(имя)) {
                    э->SetEnabled(true);
                    э->SetVisible(true);
                }
            for (const QString& имя : QStringList{данные.объяснение1, данные.объяснение2, данные.подсказка} +
                                          данные.скрыть_при_уходе)
                if (Элемент* э = Найти(имя)) э->SetVisible(false);
            if (данные.сообщение_скрыто) Э(данные.сообщение).SetVisible(false);
            else Э(данные.сообщение).SetCaption({});
        };
        Activate = [this] { Настроить(); };
        Забыть_описания();
    }

    // A pressed wrong answer is disabled, so repeated calls move on: with 1 right, the first call
    // presses 2 and the second presses 3. Once no wrong answer is enabled the call does nothing.
    void Ответить(bool верно) override {
        if (верно) {
            Э(кОтветы[Верный() - 1]).Нажать();
            return;
        }
        // A wrong answer the pupil has not pressed yet, the first one first.
        for (int i = 1; i <= 4; ++i)
            if (i != Верный() && Э(кОтветы[i - 1]).Enabled()) {
                Э(кОтветы[i - 1]).Нажать();
                return;
            }
    }

private:
    // By default the right answer goes round with the variant: variants 1 to 4 give 1 to 4, and 5
    // gives 1 again. The variant must be at least 1, since the result is used as an index after
    // taking 1 off.
    int Верный() const { return данные.верный ? данные.верный(Ход()) : (Ход().Вариант() - 1) % 4 + 1; }

    // An answer label in the frame of the answers, as task 13 designs it (5: Не_знаю's place).
    Описание Надпись_ответа(int номер) const {
        const double left[] = {1290, 2880, 4560, 6480, 8940};
        // Number 5 has no name of its own in кОтветы. It borrows the fourth to stay within the
        // list, and the constructor then renames it to кНе_знаю.
        return формы::Надпись(кОтветы[std::min(номер, 4) - 1], QString::number(номер)).В_рамке(данные.рамка_ответов)
            .Место(left[номер - 1], 480).Размер(810, 300).Рамочка().Непрозрачный().Фон(кФон_надписи_ответа)
            .Цвет(0xC00000).Шрифт_(QStringLiteral("Arial"), 12).Авторазмер()
            .Подсказка(QStringLiteral("%1-й ответ").arg(номер));
    }

    // Unlike the set-up with a box, this neither counts the question nor moves the focus; Верно
    // does the counting.
    void Настроить() {
        Раскрасить();
        Звук(QStringLiteral("click2"));
        Разместить();
        Вытянуть();
        // A set-up that finds the showing unanswered (the screen came to the front again without a
        // leaving button) and the new right option among the disabled ones gives the answers back:
        // else nothing could be pressed and no leaving button could ever show.
        const bool отвечено = Э(кВопросы).Visible();
        if (!отвечено && !Э(кОтветы[Верный() - 1]).Enabled())
            for (const QString& имя : кОтветы + QStringList{кНе_знаю})
                if (Элемент* э = Найти(имя)) э->SetEnabled(true);
    }

    void Показать_вытянутое() override { Ход().Задать_ожидаемый(QString::number(Верный())); }

    void Объяснить() {
        const QString второе = данные.второе_объяснение ? данные.второе_объяснение(Ход()) : данные.объяснение2;
        // The attempt has already been counted by the time this runs, so the first wrong answer
        // shows as 1 here, where the other two templates test for 0.
        Э(Ход().Неверных() == 1 ? данные.объяснение1 : второе).SetVisible(true);
    }

    // The small label that answers with an answer, if the task has one.
    Элемент* Спутник(const Элемент& ответ) const {
        // The small labels are matched to the answers by position. кНе_знаю is not in кОтветы and
        // so has none, and the task's list may be shorter than four.
        const qsizetype i = кОтветы.indexOf(ответ.Name());
        if (i < 0 || i >= данные.спутники.size() || данные.спутники[i].isEmpty()) return nullptr;
        return Найти(данные.спутники[i]);
    }

    void Неверно(Элемент& кнопка, const QString& текст) {
        // Counting has to come first because Объяснить picks the explanation from the new count.
        // The task's own step comes last and finds the screen already updated.
        Ход().Неверно();
        Звук(QStringLiteral("error"));
        if (Элемент* п = Найти(данные.подсказка)) п->SetVisible(true);
        кнопка.SetEnabled(false);
        if (Элемент* с = Спутник(кнопка)) с->SetEnabled(false);
        Сообщить(текст);
        Объяснить();
        if (данные.после_неверного) данные.после_неверного(*this, кнопка);
    }

    // Leaves the right answer visible but disabled, hides the others with their small labels, and
    // uncovers the leaving buttons, which from then on mark the showing as answered.
    void Верно(Элемент& кнопка) {
        using namespace Модуль1;
        Звук(QStringLiteral("sloos1"));
        кнопка.SetEnabled(false);
        if (Элемент* с = Спутник(кнопка)) с->SetEnabled(false);
        for (const QString& имя : кОтветы + QStringList{кНе_знаю})
            if (Элемент* э = Найти(имя); э && э != &кнопка) {
                э->SetVisible(false);
                if (Элемент* с = Спутник(*э)) с->SetVisible(false);
            }
        for (const QString& имя : кУход) Э(имя).SetVisible(true);
        if (Элемент* п = Найти(данные.подсказка)) п->SetVisible(false);
        // The letter is for exactly one wrong attempt. It is set before the message is put
        // together, since the text takes it as an argument.
        Буква_о = Ход().Неверных() == 1 ? QStringLiteral("o") : QString();
        if (Ход().Неверных() == 0) Сообщить(тексты::Верно_сразу);
        else Сообщить(тексты::Верно_с_попытки(Ход().Неверных(), Буква_о));
        Ход().Верно();
        // The question is counted here and not at set-up, so one that is left without a right
        // answer does not raise this total.
        Прибавить(Кол_вопросов);
        Ход().Засчитан();
        if (данные.после_верного) данные.после_верного(*this, кнопка);
    }
};

}  // namespace

// The caller owns the screen. The overload taken, and so the template, follows from the static
// type of the task record.
std::unique_ptr<Экран> Создать_экран(const Задание_ввода& з) { return std::make_unique<Экран_ввода_задания>(з); }
std::unique_ptr<Экран> Создать_экран(const Задание_номера& з) { return std::make_unique<Экран_номера_задания>(з); }
std::unique_ptr<Экран> Создать_экран(const Задание_выбора& з) { return std::make_unique<Экран_выбора_задания>(з); }

// Builds a column in which each row hangs from the bottom of an earlier one, with the gap written
// into the formula: a gap of 120 gives "ОК.bottom + 120". The label and explanation names are
// fixed, so a task using these rows must name its controls to match.
Раскладка Ряды_под_условием(const QString& условие, double зазор, bool с_пояснением2) {
    const QString з = QString::number(зазор);
    Раскладка р = {
        {условие, "(W-w)/2", "SH*0.02"},
        {кОтвет, "(W-w)/2", условие + ".bottom + " + з},
        {кОК, "(W-w)*0.75", "Ответ.top"},
        {"КакойОтвет", "(W-w)/2", "ОК.bottom + " + з},
        {"Пояснение1", "(W-w)/2", "КакойОтвет.bottom + " + з},
    };
    if (с_пояснением2) р.push_back({"Пояснение2", "(W-w)/2", "Пояснение1.bottom"});
    // кРезультат comes before кВопросы, whose formula uses its width.
    р.insert(р.end(), {{кПовтор, "(W-w)/2", "H*0.92"},
                       {кРезультат, "(W-w)*0.8", "H*0.92"},
                       {кВопросы, "(W-Результат.width)*0.2", "H*0.92"}});
    return р;
}

namespace {

// The prompt at 0.85 of the height and the leaving buttons at 0.9, as the key-number and the choice
// templates place them.
Раскладка Подсказка_и_уход() {
    return {{"Label2", "(W-w)/2", "H*0.85"},
            {кВопросы, "W*0.167", "H*0.9"},
            {кПовтор, "W*0.47", "H*0.9"},
            {кРезультат, "W*0.7", "H*0.9"}};
}

}  // namespace

// The task's own rows go between the question and the answer box, in their given order.
Раскладка Раскладка_номера(const Раскладка& под_условием, const QStringList& объяснения) {
    Раскладка ряды = {{"Вопрос", "(W-w)/2", "H*0.015"}};
    ряды.insert(ряды.end(), под_условием.begin(), под_условием.end());
    // The box hangs from whatever row is last at this point, so the order of под_условием matters;
    // if it is empty, the box comes straight under "Вопрос".
    ряды.push_back({"Ответ", "(W-w)/2", ряды.back().имя + ".bottom + 200"});
    ряды.push_back({"Какой_ответ", "(W-w)/2", "Ответ.bottom + 100"});
    QString выше = "Какой_ответ.bottom + 100";
    // The first explanation stands 100 below the message and each further one touches the one
    // before: for "Пояснение1" and "Пояснение2" the second gets "Пояснение1.bottom". An empty list
    // adds no rows.
    for (const QString& объяснение : объяснения) {
        ряды.push_back({объяснение, "(W-w)/2", выше});
        выше = объяснение + ".bottom";
    }
    for (const Строка_раскладки& ряд : Подсказка_и_уход()) ряды.push_back(ряд);
    return ряды;
}

Раскладка Ряды_выбора_внизу() {
    // The formula takes the width of Пояснение1, so the second explanation lines up with the left
    // edge of a centred first one instead of being centred itself. The task must place Пояснение1
    // in its own rows.
    Раскладка ряды = {{"Пояснение2", "(W-Пояснение1.width)/2", "Пояснение1.bottom"}};
    for (const Строка_раскладки& ряд : Подсказка_и_уход()) ряды.push_back(ряд);
    return ряды;
}

// Gives null for a screen that is not built on the task base, so callers must check. The pointer
// leads into the screen and is valid only while the screen exists.
const Ход_задания* Ход_экрана(const Экран& экран) {
    const auto* з = dynamic_cast<const Экран_задания*>(&экран);
    return з ? &з->Ход() : nullptr;
}

}  // namespace шаблоны
