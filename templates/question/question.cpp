// The three screen templates of the practice sections. Each handler is written once here and
// driven by the instance's parameters; a screen's own file holds only its data and hooks.
#include "platform/forms.h"
#include "platform/services.h"
#include "shell/results.h"
#include "shell/state.h"
#include "templates/demo/task.h"
#include "templates/question/question.h"

#include <algorithm>
#include <stdexcept>

namespace шаблоны {

using формы::Звук;
using формы::Приложение;

namespace {

// These names tie three places together: the description a control is built from, its layout row,
// and the lookups by name in the handlers. The answer names are also written out as literals in
// the rows below, so a changed name has to change there too.
const QString кВопросы = QStringLiteral("Вопросы");
const QString кДалее = QStringLiteral("Далее");
const QString кРезультат = QStringLiteral("Результат");
const QString кНе_знаю = QStringLiteral("Не_знаю");
const QString кСообщение = QStringLiteral("Какой_ответ");
const QStringList кОтветы = {QStringLiteral("Отв1"), QStringLiteral("Отв2"), QStringLiteral("Отв3"),
                              QStringLiteral("Отв4")};

void Прибавить_один(int16_t& счёт) { Модуль1::Прибавить(счёт); }

// The leaving buttons, the same on every question screen unless it moves them.
const Раскладка кУход = Уход_на(QStringLiteral("H*0.9"));

// The five buttons share the width left over from 5460 twips, which is five buttons of 1092: each
// stands at its share of the spare width plus 1092 for every button before it. With W = 15460 the
// spare width is 10000, and the answers start at 1670, 4392, 7184 and 9976. The row "Ответы" sets
// the height of them all as a group.
Раскладка Ряды_выбора(const Вопрос_выбора& в) {
    Раскладка р = {
        {в.условие, "(W-w)/2", в.верх_условия},
        {"Отв1", "(W-5460)*0.167", ""},
        {"Отв2", "(W-5460)*0.33+1092", ""},
        {"Отв3", "(W-5460)*0.5+2184", ""},
        {"Отв4", "(W-5460)*0.67+3276", ""},
        {кНе_знаю, QStringLiteral("(W-5460)*0.83+%1").arg(в.сдвиг_не_знаю), ""},
        {"Ответы", "", "H*0.2"},
        {кСообщение, "(W-w)/2", "(H-h)*0.3"},
        {"Объяснения", "(W-w)/2", "(H-h)/2"},
        {в.подсказка, "(W-w)/2", "(H-h)*0.75"},
    };
    р.insert(р.end(), кУход.begin(), кУход.end());
    return р;
}

// The box and "ОК" hang on the statement's own height, so they move down as it grows. With H =
// 10000 and a statement 1200 high, it ends at 200 + 1200 = 1400 and the box starts at 400 + 1200 =
// 1600, which keeps a gap of 2% of H.
Раскладка Ряды_ввода(const Вопрос_ввода& в) {
    const QString под_условием = QStringLiteral("H*0.04 + %1.height").arg(в.условие);
    Раскладка р = {
        {в.условие, "(W-w)/2", "H*0.02"},
        {"Ответ", "(W-w)/2", под_условием},
        {"ОК", "W*0.75", под_условием},
        {кСообщение, "(W-w)/2", "(H-h)*0.33"},
        {"Объяснения", "(W-w)/2", "(H-h)*0.6"},
        {в.подсказка, "(W-w)/2", "(H-h)*0.85"},
    };
    р.insert(р.end(), кУход.begin(), кУход.end());
    return р;
}

}  // namespace

// Both set-ups call this before they apply their layout rows, so the form has its full size by the
// time its controls are placed.
void Во_весь_экран(Экран& экран) {
    экран.Move(0, 0);
    экран.SetHeight(Экран::H());
    экран.SetWidth(Экран::W());
}

// ---------------------------------------------------------------------------------------------
// The base of both families.

Основа_экрана::Основа_экрана(const Основа_вопроса& о) : Экран(о.экран.isEmpty() ? о.имя : о.экран), о_(о) {
    SetCaption(о.caption);
    SetBackColor(о.фон);
}

// Builds the controls, their rows and the shared handlers, in that order: rows and handlers look
// controls up by name, so these must have been added first. The list runs from front to back:
// standard controls, the screen's own, explanation cards, and the standard labels behind them all.
void Основа_экрана::Построить(const std::vector<Описание>& стандартные, const Раскладка& ряды,
                              std::vector<std::pair<QString, QStringList>> группы,
                              const std::vector<Описание>& карточки, Построение как) {
    const шаблоны::Элементы& свои = о_.элементы;
    auto своё = [&](const QString& имя) {
        return std::find_if(свои.begin(), свои.end(), [&](const Описание& о) { return о.имя == имя; });
    };
    auto стандартное = [&](const QString& имя) {
        return std::any_of(стандартные.begin(), стандартные.end(), [&](const Описание& с) { return с.имя == имя; });
    };
    std::vector<Описание> все, сзади;
    for (const Описание& о : стандартные) {
        auto замена = своё(о.имя);
        // A screen's own control of the same name wins over the standard one. By default the
        // standard one is dropped here and the own one comes in with the screen's list below; with
        // the flag it takes the standard one's slot, and so its depth.
        if (замена != свои.end() && !как.своё_на_месте_стандартного) continue;
        (о.вид == формы::Вид::Надпись ? сзади : все).push_back(замена != свои.end() ? *замена : о);
    }
    // The counterpart of the skip above: with the flag set, own controls that already took a
    // standard slot are left out, so none is added twice.
    for (const Описание& о : свои)
        if (!как.своё_на_месте_стандартного || !стандартное(о.имя)) все.push_back(о);
    все.insert(все.end(), карточки.begin(), карточки.end());
    все.insert(все.end(), сзади.begin(), сзади.end());
    const QStringList& порядок = о_.порядок;
    // Controls named in `порядок` come to the front in the order it gives; the rest keep the order
    // they had, which is why both steps are stable. With `порядок` Б, А and a list А, В, Б the
    // result is Б, А, В.
    auto впереди = std::stable_partition(все.begin(), все.end(), [&](const Описание& о) { return порядок.contains(о.имя); });
    std::stable_sort(все.begin(), впереди, [&](const Описание& a, const Описание& b) {
        return порядок.indexOf(a.имя) < порядок.indexOf(b.имя);
    });

    for (Описание& о : все) {
        // The tab index is the control's place in the screen's list, counted from 0, and -1 for a
        // control the list does not name. It overwrites whatever index the description brought.
        о.таб = о_.таб.indexOf(о.имя);
        if (о.имя == о_.объяснение1 || о.имя == о_.объяснение2 || (!о_.подсказка.isEmpty() && о.имя == о_.подсказка))
            о.видим = false;
        // The demo tasks lay red words and signs over the gaps their captions leave: the glyphs stand
        // where the design put them (a label that says otherwise is drawn as it says).
        if (как.надписи_по_пикселям && о.вид == формы::Вид::Надпись && !о.по_пикселям) о.По_пикселям();
    }
    Добавить(все);

    // Added after the caller's groups, so that the single row "Объяснения" places both
    // explanations.
    группы.push_back({QStringLiteral("Объяснения"), {о_.объяснение1, о_.объяснение2}});
    // Default rows stand only for the controls this screen has; the screen's own rows must name
    // controls it has.
    Раскладка база;
    for (const Строка_раскладки& с : Слить(ряды, о_.раскладка_раздела)) {
        // A group's name belongs to no control, so Найти alone would drop its row; the groups are
        // asked first.
        const bool группа = std::any_of(группы.begin(), группы.end(), [&](const auto& г) { return г.first == с.имя; });
        if (группа || Найти(с.имя)) база.push_back(с);
    }
    разметка_ = Разметка(Имя(), Слить(база, о_.раскладка), std::move(группы));

    for (const Цвет_наведения& ц : о_.наведение)
        if (Элемент* э = Найти(ц.элемент))
            э->MouseMove = [this, э, ц] {
                if (ц.цели.isEmpty()) э->SetBackColor(ц.цвет);
                for (const QString& цель : ц.цели) (*this)(цель).SetBackColor(ц.цвет);
            };
    // The other half of the hover effect: once the pointer is over the form itself, the resting
    // colours come back. Unlike the handlers above, this one reads `о_.свободное` each time it
    // runs, so that list has to outlive the build.
    if (!о_.наведение.empty() || !о_.свободное.empty())
        MouseMove = [this] {
            for (const Цвет_наведения& ц : о_.свободное)
                if (Элемент* э = Найти(ц.элемент)) э->SetBackColor(ц.цвет);
        };
    (*this)(кВопросы).Click = [this] { Вопросы(); };
    (*this)(кРезультат).Click = [this] { Результат(); };
}

// The leaving is recorded before the list is shown. Recording may bring up the results, and the
// list shown last still ends up in front.
void Основа_экрана::Вопросы() {
    if (!о_.звук_вопросов.isEmpty()) Звук(о_.звук_вопросов);
    Учесть_уход(Уход::Вопросы);
    Приложение::Текущее().Получить(о_.список).Show();
}

// The question is recorded first, so that its entry is already there when the results are filled.
// A screen without grade lines of its own gets those of the buttons.
void Основа_экрана::Результат() {
    Учесть_уход(Уход::Результат);
    итоги::Показать_итоги(итоги::Порядок::Сначала_надписи);
    итоги::Оценка_кнопки(о_.строки_оценки ? *о_.строки_оценки : итоги::Строки_кнопок());
}

// Leaves the question from inside the answer box by an exit key. Other keys pass through
// untouched; an exit key is set to 0 at the end, so that the box does not act on it as well.
void Основа_экрана::Выход_клавишей(Элемент& ответ) {
    ответ.KeyDown = [this, &ответ](int& код, int) {
        if (!Клавиша_выхода(код)) return;
        Учесть_уход(Уход::Без_ответа);
        ответ.SetText({});
        итоги::Показать_результат();
        код = 0;
    };
}

// The message is measured after its caption is set, so a width that follows the text is the new
// one. If it would pass the right edge less 150 twips it is moved left, but never beyond 0: with
// an edge of 13850, a message at 12000 that is 3000 wide moves to 10850.
void Основа_экрана::Сообщить(const QString& текст) {
    Элемент& м = (*this)(о_.сообщение);
    м.SetCaption(текст);
    м.SetVisible(true);
    const double край = std::min(Width(), Экран::W()) - 150;
    if (м.Left() + м.Width() > край) м.SetLeft(std::max(0.0, край - м.Width()));
}

// ---------------------------------------------------------------------------------------------
// The practice question base.

Экран_вопроса::Экран_вопроса(const Вопрос& в) : Основа_экрана(в), в_(в) {
    // The set-up runs at loading or at every activation, as the question's flag says, never at
    // both. Overlays are placed after the activation hook because it may change the captions they
    // are measured against.
    Load = [this] { Загрузка(); };
    Activate = [this] {
        if (в_.настройка_при_активации) Настроить();
        if (в_.при_активации) в_.при_активации(*this);
        Разместить_вставки(*this, в_.вставки);
    };
}

void Экран_вопроса::Построить(const std::vector<Описание>& стандартные, const Раскладка& раскладка,
                              std::vector<std::pair<QString, QStringList>> группы) {
    // The explanation cards, the second drawn in front of the first.
    std::vector<Описание> карточки;
    // A card given a picture shows only the picture, and its text is not used. A question without
    // this pair may still have explanations among its own controls, which are found by the same
    // names.
    if (в_.объяснения) {
        const Пара_объяснений& п = *в_.объяснения;
        auto карточка = [&](const QString& имя, double w, double h, const QString& текст,
                            const std::shared_ptr<формы::Изображение>& рисунок) {
            return рисунок ? формы::Рисунок(имя, рисунок).Размер(w, h).Скрыт() : Объяснение(имя, w, h, текст, п.вид);
        };
        карточки.push_back(карточка(в_.объяснение2, п.ширина2, п.высота2, п.второе, п.рисунок2));
        карточки.push_back(карточка(в_.объяснение1, п.ширина1, п.высота1, п.первое, п.рисунок1));
    }
    // The lookups below depend on this call: neither the cards nor the buttons exist before it.
    Основа_экрана::Построить(стандартные, раскладка, std::move(группы), карточки, {});
    if (Элемент* первое = Найти(в_.объяснение1)) первое->Укрывается(Найти(в_.объяснение2));

    (*this)(кДалее).Click = [this] { Далее(); };
    Cancel = Найти(в_.кнопка_отмены);
    // The hook runs after the shared handlers are set, so it can replace them. The choice and
    // input screens set the handlers of their answer controls, and Default, only after this
    // returns, so the same settings made in the hook would be overwritten.
    if (в_.при_создании) в_.при_создании(*this);
}

// Each of the three counters names the moment it rises at, so a question may count as opened at
// loading and towards the section's threshold only once answered. Called once at loading and once
// at the right answer.
void Экран_вопроса::Засчитать(Момент момент) {
    if (в_.моменты.кол_вопросов == момент) Прибавить_один(Модуль1::Кол_вопросов);
    if (в_.моменты.счётчик == момент) Прибавить_один(*в_.раздел->счётчик);
    if (в_.моменты.был == момент) Прибавить_один(в_.раздел->Был(в_.номер));
}

// The overlays come last, since both the set-up and the hook can change captions or move labels.
// Where the set-up waits for activation, the hook here runs before the layout has been applied.
void Экран_вопроса::Загрузка() {
    Засчитать(Момент::При_загрузке);
    if (!в_.настройка_при_активации) Настроить();
    if (в_.после_загрузки) в_.после_загрузки(*this);
    Разместить_вставки(*this, в_.вставки);
}

// The order matters: the cards can be compared only once the layout has put them in place.
void Экран_вопроса::Настроить() {
    Звук(QStringLiteral("click2"));
    Во_весь_экран(*this);
    разметка_.Применить(*this);
    Укрыть_первое_объяснение();
}

// Where the second explanation covers the first but for a few twips (two cards of nearly one size,
// each centred by its own), the first is trimmed to the second's edges: once the second is shown,
// no edge or corner of the first peeks out beside it.
void Экран_вопроса::Укрыть_первое_объяснение() {
    Элемент* первое = Найти(в_.объяснение1);
    Элемент* второе = Найти(в_.объяснение2);
    if (!первое || !второе) return;
    constexpr double кЗапас = 2 * формы::Твипов_в_пикселе;
    // The part both cards share: the larger of the left and top edges, the smaller of the right
    // and bottom ones.
    const double л = std::max(первое->Left(), второе->Left()), в = std::max(первое->Top(), второе->Top());
    const double п = std::min(первое->Left() + первое->Width(), второе->Left() + второе->Width());
    const double н = std::min(первое->Top() + первое->Height(), второе->Top() + второе->Height());
    // The first card may stick out by at most two pixels on each side; where the second is the
    // larger, the difference is negative and passes. At 15 twips to the pixel, a first card from
    // 1000 to 5020 under a second from 1015 to 5000 sticks out by 15 and 20, within 30, and
    // becomes 1015 with a width of 3985.
    const bool почти_под = второе->Left() - первое->Left() <= кЗапас && второе->Top() - первое->Top() <= кЗапас &&
                           первое->Left() + первое->Width() - (второе->Left() + второе->Width()) <= кЗапас &&
                           первое->Top() + первое->Height() - (второе->Top() + второе->Height()) <= кЗапас;
    // A shared part equal to the whole first card means that nothing peeks out, so there is
    // nothing to trim.
    if (!почти_под || (л == первое->Left() && в == первое->Top() && п - л == первое->Width() && н - в == первое->Height()))
        return;
    первое->Move(л, в);
    первое->SetWidth(п - л);
    первое->SetHeight(н - в);
}

// Counts an error without the sound and the explanation that Неверно_общее adds.
void Экран_вопроса::Добавить_неверную() { Прибавить_один(неверных_); }

void Экран_вопроса::Верно_общее(Элемент& нажатая) {
    отвечен_ = true;
    Засчитать(Момент::При_верном_ответе);
    if (в_.после_верного) в_.после_верного(*this, нажатая);
}

// The count rises before the card is chosen: the first error shows the first explanation, the
// second and later ones show the second. The first is not hidden then, so the second has to cover
// it.
void Экран_вопроса::Неверно_общее() {
    Прибавить_один(неверных_);
    Звук(QStringLiteral("error"));
    (*this)(неверных_ == 1 ? в_.объяснение1 : в_.объяснение2).SetVisible(true);
}

// The focus passed on from the pressed control as it was hidden or greyed, often to "Вопросы",
// and a focused button takes Enter: it goes to "Далее", so that Enter and Esc both go on.
void Экран_вопроса::К_далее() {
    if (Элемент* далее = Найти(кДалее)) далее->SetFocus();
}

void Экран_вопроса::Учесть() const { Учесть_вопрос(в_.имя, в_.запись, неверных_); }
void Экран_вопроса::Погасить() const { Погасить_метку(в_.список, в_.метка); }

// Every way out greys the question's label; what differs is the entry. Leaving without an answer
// records just that and skips the threshold check.
void Экран_вопроса::Учесть_уход(Уход куда) {
    if (куда == Уход::Без_ответа) {
        Выход_без_ответа(в_.имя, неверных_);
        Погасить();
        return;
    }
    // A question may keep a separate entry for going back to the list with no errors; any other
    // leaving writes the usual one.
    if (куда == Уход::Вопросы && в_.запись_верная_вопросов && неверных_ == 0)
        Учесть_вопрос(в_.имя, *в_.запись_верная_вопросов, 0);
    else
        Учесть();
    // Checked only after the entry is written, so that results shown here already include this
    // question.
    if (куда == Уход::Вопросы && в_.вопросы_проверяют_порог && *в_.раздел->счётчик >= в_.раздел->Порог())
        итоги::Показать_итоги(итоги::Порядок::Сначала_показ);
    // The label greyed on its list, which "Вопросы" brings to the front next.
    if (куда == Уход::Вопросы) Приложение::Текущее().Получить(в_.список);
    Погасить();
}

// The two orders differ in whether the entry exists when the results may come up. Recording first
// needs no more work; moving on first can fill the results too early, which the last step makes up
// for.
void Экран_вопроса::Далее() {
    const Раздел& р = *в_.раздел;
    auto перейти = [&] {
        Экран& список = Приложение::Текущее().Получить(в_.список);
        // Below the threshold the list's random-question button is pressed as if by the pupil, so
        // the next question is drawn by the list's own handler. With a threshold of 20, a count of
        // 19 draws another and 20 shows the results.
        if (*р.счётчик < р.Порог()) {
            список(QStringLiteral("Command1")).Нажать();
        } else {
            if (р.скрыть_случайный_в_конце) список(QStringLiteral("Command1")).SetVisible(false);
            итоги::Показать_итоги(итоги::Порядок::Сначала_показ);
        }
    };
    if (в_.далее == Порядок_далее::Сначала_учесть) {
        Учесть();
        Погасить();
        перейти();
    } else {
        Погасить();
        перейти();
        Учесть();
        // Where moving on showed the results (the section's end, or a list with no question left
        // to draw), they were filled before this entry existed: fill them again, so the pupil sees
        // what the log and the printout will have.
        if (итоги::Итоги_впереди()) итоги::Показать_итоги(итоги::Порядок::Сначала_надписи);
    }
}

namespace {

// What a question's build no longer needs once its controls exist, its explanation cards with it.
template <class Данные>
void Забыть_вопрос(Хранилище<Данные>& х) {
    // Call this last in a constructor: Построить reads the explanations, and handlers that run
    // later must not count on them.
    х.Забыть_описания();
    х.данные.объяснения.reset();
}

// ---------------------------------------------------------------------------------------------
class Экран_вопроса_выбора : private Хранилище<Вопрос_выбора>, public Экран_вопроса {
public:
    // Хранилище stands first among the bases, so `данные` is already built when Экран_вопроса is
    // given it. Swapping the bases would hand over an object not yet constructed.
    explicit Экран_вопроса_выбора(const Вопрос_выбора& в) : Хранилище(в), Экран_вопроса(данные) {
        const Вопрос_выбора& д = данные;
        std::vector<Описание> стандартные = {Кнопка_ухода(кВопросы), Кнопка_ухода(кДалее), Кнопка_ухода(кРезультат)};
        // The widths hold five entries: 0 to 3 for the answers and 4 for "Не знаю". An answer text
        // absent from the list gives an empty caption.
        for (int i = 0; i < 4; ++i)
            стандартные.push_back(Кнопка_ответа(кОтветы[i], д.ответы.value(i), д.ширины[size_t(i)], д.высота)
                                      .Фон(д.фон_ответов));
        стандартные.push_back(Кнопка_не_знаю(д.ширины[4], д.высота).Фон(д.фон_ответов));
        стандартные.push_back(Сообщение());
        стандартные.push_back(Подсказка_ещё_раз());
        Построить(стандартные, Ряды_выбора(д), {{QStringLiteral("Ответы"), кОтветы + QStringList{кНе_знаю}}});

        // No key answers: the focus stands on an answer button unseen (the answer row draws no focus
        // cue), often on the right one, and a pupil pressing Enter or Space to go on would answer
        // without choosing. Enter goes to "Далее" once it is shown.
        Default = Найти(кДалее);
        for (const QString& имя : кОтветы + QStringList{кНе_знаю}) {
            if (Элемент* э = Найти(имя))
                э->KeyPress = [](int& код) {
                    // Enter is 13 and Space is 32; setting the code to 0 swallows the key.
                    if (код == 13 || код == 32) код = 0;
                };
        }
        for (const QString& имя : кОтветы) {
            Элемент& кнопка = (*this)(имя);
            // The number is captured by value and counts from 1, as `верный` does: "Отв1" is 1.
            кнопка.Click = [this, &кнопка, i = кОтветы.indexOf(имя) + 1] {
                if (Верный(i)) Верно(кнопка);
                else Неверно(кнопка, тексты::Неверно_выбор, данные.после_неверного);
            };
        }
        if (Элемент* нз = Найти(кНе_знаю))
            нз->Click = [this, нз] { Неверно(*нз, тексты::Посмотрите, данные.после_не_знаю, данные.не_знаю_гасит_себя); };
        Забыть_вопрос(*this);
    }

    // The states press the real buttons, so they go through the same handlers as a pupil's
    // answers. They need at least two wrong answers: with 2 as the right one, the wrong ones are
    // "Отв1", "Отв3" and "Отв4", and the first two are pressed.
    std::vector<Состояние_для_галереи> Состояния_для_галереи() override {
        std::vector<Элемент*> неверные;
        for (int i = 1; i <= 4; ++i)
            if (!Верный(i)) неверные.push_back(&(*this)(кОтветы[i - 1]));
        Элемент* верный = &(*this)(кОтветы[данные.верный - 1]);
        return {{QStringLiteral("wrong-once"), [=] { неверные[0]->Нажать(); }},
                {QStringLiteral("wrong-twice"), [=] { неверные[0]->Нажать(); неверные[1]->Нажать(); }},
                {QStringLiteral("right-after-two"), [=] { неверные[0]->Нажать(); неверные[1]->Нажать(); верный->Нажать(); }},
                {QStringLiteral("right"), [=] { верный->Нажать(); }}};
    }

private:
    // The right answer is read at every click, so a hook may change it.
    bool Верный(int i) const {
        return i == данные.верный ||
               std::find(данные.также_верные.begin(), данные.также_верные.end(), i) != данные.также_верные.end();
    }

    // Closes the question: the chosen button stays in view but greyed, the other answers go, and
    // the leaving buttons appear.
    void Верно(Элемент& кнопка) {
        using namespace Модуль1;
        (*this)(кВопросы).SetVisible(true);
        Звук(QStringLiteral("sloos1"));
        for (const QString& имя : кОтветы)
            if (Элемент& другая = (*this)(имя); &другая != &кнопка) другая.SetVisible(false);
        кнопка.SetEnabled(false);
        if (Элемент* нз = Найти(кНе_знаю)) нз->SetVisible(false);
        (*this)(кДалее).SetVisible(true);
        (*this)(кРезультат).SetVisible(true);
        (*this)(данные.подсказка).SetVisible(false);
        // The letter is set before the message that takes it: "o" after exactly one error, empty
        // otherwise.
        Буква_о = Неверных() == 1 ? QStringLiteral("o") : QString();
        // Only an answer without a single error, "Не знаю" included, adds to the count of right
        // ones.
        if (Неверных() != 0) {
            Сообщить(тексты::Верно_с_попытки(Неверных(), Буква_о));
        } else {
            Сообщить(тексты::Верно_сразу);
            Прибавить_один(Кол_верных);
        }
        // Only now is "Далее" visible and able to take the focus that the greyed button gave up.
        К_далее();
        Верно_общее(кнопка);
    }

    // The hook runs last, so it finds the error counted, the message set and the explanation
    // shown, and may change any of them.
    void Неверно(Элемент& кнопка, const QString& текст, const Шаг_ответа& после, bool гасить = true) {
        (*this)(данные.подсказка).SetVisible(true);
        if (гасить) кнопка.SetEnabled(false);
        Сообщить(текст);
        Неверно_общее();
        if (после) после(*this, кнопка);
    }
};

// ---------------------------------------------------------------------------------------------
class Экран_вопроса_ввода : private Хранилище<Вопрос_ввода>, public Экран_вопроса {
public:
    explicit Экран_вопроса_ввода(const Вопрос_ввода& в) : Хранилище(в), Экран_вопроса(данные) {
        Построить({Кнопка_ухода(кВопросы), Кнопка_ухода(кДалее), Кнопка_ухода(кРезультат), Поле_ответа(),
                   Кнопка_ОК(), Сообщение(), Подсказка_ещё_раз()},
                  Ряды_ввода(данные));
        Элемент& ответ = (*this)(QStringLiteral("Ответ"));
        Элемент& ок = (*this)(QStringLiteral("ОК"));
        Default = &ок;  // Enter in the box confirms the answer
        // Проверить judges this copy and not the box itself, so it has to follow every change of
        // the text.
        ответ.Change = [this, &ответ] { текст_ответа_ = ответ.Text(); };
        Выход_клавишей(ответ);
        ок.Click = [this] { Проверить(); };
        Забыть_вопрос(*this);
    }

    // Answers are typed into the box and confirmed through "ОК", as a pupil would. The right one
    // is the first accepted text, and "?" must not be among the accepted ones.
    std::vector<Состояние_для_галереи> Состояния_для_галереи() override {
        auto ответить = [this](const QString& текст) {
            (*this)(QStringLiteral("Ответ")).SetText(текст);
            (*this)(QStringLiteral("ОК")).Нажать();
        };
        const QString неверный = QStringLiteral("?");
        const QString верный = данные.принятые.value(0);
        return {{QStringLiteral("wrong-once"), [=] { ответить(неверный); }},
                {QStringLiteral("wrong-twice"), [=] { ответить(неверный); ответить(неверный); }},
                {QStringLiteral("right-after-two"), [=] { ответить(неверный); ответить(неверный); ответить(верный); }},
                {QStringLiteral("right"), [=] { ответить(верный); }}};
    }

private:
    void Проверить() {
        Элемент& ответ = (*this)(QStringLiteral("Ответ"));
        Элемент& ок = (*this)(QStringLiteral("ОК"));
        // The accepted answers are tried first, so an empty text reaches the next branch only if
        // it is not accepted itself.
        if (Сравнение_текста(текст_ответа_, данные.принятые)) {
            for (const QString& имя : {кДалее, кРезультат, кВопросы}) (*this)(имя).SetVisible(true);
            ответ.SetEnabled(false);
            Сообщить(тексты::Верно_сразу);
            // As on the choice screen, only a question with no errors before it adds to the right
            // ones.
            if (Неверных() == 0) Прибавить_один(Модуль1::Кол_верных);
            Звук(QStringLiteral("sloos1"));
            ок.SetVisible(false);
            К_далее();
            Верно_общее(ок);
        } else if (текст_ответа_.isEmpty()) {
            // An empty answer is not an error: the count stays and no explanation opens, the pupil
            // is only asked again.
            Сообщить(тексты::Нужно_дать_ответ);
            Звук(QStringLiteral("error"));
            ответ.SetText({});
            ответ.SetFocus();
        } else {
            Сообщить(тексты::Неверно_ввод);
            Неверно_общее();
            // Emptied and focused again for the next try, before the hook, so whatever the hook
            // writes in the box stays.
            ответ.SetText({});
            ответ.SetFocus();
            if (данные.после_неверного) данные.после_неверного(*this, ок);
        }
    }

    QString текст_ответа_;   // Текст_ответа
};

// ---------------------------------------------------------------------------------------------
class Экран_списка : public Экран {
public:
    // Works on its own copy of the list's data. The handlers read the section, the sounds and the
    // names from it long after the build, so only the descriptions and rows may be released at the
    // end.
    explicit Экран_списка(const Список_раздела& с) : Экран(с.имя), с_(с) {
        SetCaption(с.caption);
        SetBackColor(с.фон);
        Добавить(формы::Кнопка(кРезультат, кРезультат)
                     .Размер(с.ширина_результата, с.высота_результата > 0 ? с.высота_результата : с.высота_кнопок)
                     .Фон(с.фон_результата).Шрифт_(QStringLiteral("Arial"), 12, true).Подсказка(QStringLiteral("Выход"))
                     .Таб(с.результат_первым ? 0 : 1));
        // The two buttons trade tab places 0 and 1, so whichever the list wants first gets the
        // focus order's start.
        Добавить(формы::Кнопка(QStringLiteral("Command1"), QStringLiteral("Вопросы в случайном порядке"))
                     .Размер(с.ширина_случайных, с.высота_кнопок).Фон(0x80FFFF)
                     .Шрифт_(QStringLiteral("Arial"), 12, true).Таб(с.результат_первым ? 1 : 0));
        Добавить(с.элементы);
        // The two default rows come first, and the list's own rows are merged over them.
        разметка_ = Разметка(с.имя, Слить({{кРезультат, "W*0.75", "H*0.9"}, {QStringLiteral("Command1"), "(W-w)/2", "H*0.9"}},
                                           с.раскладка));
        QStringList вопросы;
        const Номера_списка& номера = с.раздел->Номера(с.имя);
        // Label and question are matched by number alone: 7 ties "Label7" to the question named by
        // the prefix and 7. A number without a label on this screen is still in the list of
        // questions to build ahead.
        for (int n = номера.первый; n <= номера.последний; ++n) {
            const QString вопрос = с.раздел->префикс + QString::number(n);
            вопросы << вопрос;
            if (Элемент* метка = Найти(QStringLiteral("Label%1").arg(n)))
                метка->Click = [вопрос] {
                    // A question that is not registered gives null, and the click then does
                    // nothing.
                    if (Экран* э = Приложение::Текущее().Найти(вопрос)) э->Show();
                };
        }
        Строить_заранее(вопросы);
        (*this)(QStringLiteral("Command1")).Click = [this] { Вытянуть_вопрос(с_); };
        (*this)(кРезультат).Click = [this] {
            if (!с_.звук_результата.isEmpty()) Звук(с_.звук_результата);
            итоги::Показать_результат();
            итоги::Оценка_кнопки();
            итоги::Показать_итоги(итоги::Порядок::Сначала_показ);
        };
        // The threshold is checked at every return to the list, so the results come up however the
        // last question was left. The layout is applied again each time too.
        Activate = [this] {
            if (*с_.раздел->счётчик >= с_.раздел->Порог()) итоги::Показать_итоги(итоги::Порядок::Сначала_показ);
            if (!с_.звук_активации.isEmpty()) Звук(с_.звук_активации);
            Во_весь_экран(*this);
            разметка_.Применить(*this);
        };
        // Built: the controls' descriptions and the rows are no longer needed.
        Освободить(с_.элементы, с_.раскладка);
    }

private:
    Список_раздела с_;
    Разметка разметка_;
};

}  // namespace

std::unique_ptr<Экран> Экран_раздела(const Список_раздела& список) { return std::make_unique<Экран_списка>(список); }
std::unique_ptr<Экран> Создать_экран(const Вопрос_выбора& вопрос) { return std::make_unique<Экран_вопроса_выбора>(вопрос); }
std::unique_ptr<Экран> Создать_экран(const Вопрос_ввода& вопрос) { return std::make_unique<Экран_вопроса_ввода>(вопрос); }

// The data are held as functions and called only when the application asks for the screen, so
// registering builds no question. The type a function returns picks the choice or the input
// screen.
void Зарегистрировать_вопрос(const QString& имя, Данные_вопроса данные) {
    Приложение::Текущее().Зарегистрировать(имя, [данные]() -> std::unique_ptr<Экран> {
        return std::visit([](auto функция) { return Создать_экран(функция()); }, данные);
    });
}

// Questions take consecutive numbers from the list's first one. With a first number of 11, five
// questions end at 15, so a list that stops at 14 throws. Fewer questions than places are allowed;
// the unused numbers stay unregistered.
void Зарегистрировать_вопросы(const Раздел& раздел, const QString& список, const std::vector<Данные_вопроса>& вопросы) {
    const Номера_списка& номера = раздел.Номера(список);
    if (номера.первый + int(вопросы.size()) - 1 > номера.последний)
        throw std::logic_error(("more questions than the list " + список + " shows").toStdString());
    for (size_t i = 0; i < вопросы.size(); ++i) {
        const int номер = номера.первый + int(i);
        раздел.Был(номер);   // each has its element of the opened-array
        Зарегистрировать_вопрос(раздел.префикс + QString::number(номер), вопросы[i]);
    }
}

void Вытянуть_вопрос(const Список_раздела& список) {
    // Uniform among the questions of the list that are not opened yet; none left: the results,
    // as at the section's end.
    const Раздел& р = *список.раздел;
    const Номера_списка& номера = р.Номера(список.имя);
    std::vector<int> неоткрытые;
    // Both tests are needed: one drops questions already counted as opened, the other the numbers
    // nobody registered. Where a question counts as opened only at the right answer, one left
    // unanswered can be drawn again.
    for (int n = номера.первый; n <= номера.последний; ++n)
        if (р.Был(n) == 0 && Приложение::Текущее().Известен(р.префикс + QString::number(n))) неоткрытые.push_back(n);
    if (неоткрытые.empty()) {
        итоги::Показать_итоги(итоги::Порядок::Сначала_показ);
        return;
    }
    auto& случай = *формы::Службы().случай;
    случай.Засеять_от_таймера();
    // The empty case has returned already, so the upper bound is at least 0. With five left, a
    // draw of 0.62 gives 3.1, hence index 3, the fourth; the clamp keeps a draw of 1 from pointing
    // past the end.
    const int i = std::clamp(int(случай.Следующее() * неоткрытые.size()), 0, int(неоткрытые.size()) - 1);
    Приложение::Текущее().Получить(р.префикс + QString::number(неоткрытые[size_t(i)])).Show();
}

}  // namespace шаблоны
