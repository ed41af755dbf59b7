// The three screen templates of the practice sections. Each handler is written once here and
// driven by the instance's parameters; a screen's own file holds only its data and hooks.
#include "platform/forms.h"
#include "platform/services.h"
#include "shell/results.h"
#include "shell/state.h"
#include "templates/templates.h"

#include <algorithm>

namespace шаблоны {

using формы::Звук;
using формы::Приложение;

namespace {

// Builds the list and question screens from records and moves the user between them. A list opens
// a question by its label or by a random draw; the question's Load counts the showing, marks it
// opened and lays out the controls. Answers then raise the screen's count of wrong attempts, and
// the leaving buttons hand that count to Уход, which books the entry and greys the label. "Далее"
// comes back through the list's Command1 for another draw until the section counter reaches its
// threshold, and then the results appear. The counters and opened marks are shared by all screens
// of a section, while the attempt count belongs to one question screen.
const QString кВопросы = QStringLiteral("Вопросы");
const QString кДалее = QStringLiteral("Далее");
const QString кРезультат = QStringLiteral("Результат");

void Прибавить_один(int16_t& счёт) { Модуль1::Прибавить(счёт); }

// Runs layout rows in order; each row sees the controls as earlier rows left them.
void Разложить(Экран& экран, const std::vector<Строка_раскладки>& строки,
               const std::vector<QString>& ряд_ответов = {}) {
    // The row name "Ответы" stands for every control named in `ряд_ответов`; names the screen
    // lacks are skipped. With the default empty list such a row moves nothing, while any other
    // name goes straight to the screen's control of that name.
    const double W = Экран::W(), H = Экран::H();
    for (const Строка_раскладки& с : строки) {
        std::vector<Элемент*> цели;
        if (с.имя == QStringLiteral("Ответы")) {
            for (const QString& имя : ряд_ответов)
                if (Элемент* э = экран.Найти(имя)) цели.push_back(э);
        } else {
            цели.push_back(&экран(с.имя));
        }
        for (Элемент* э : цели) {
            // An empty formula leaves its coordinate alone. The argument is built afresh for Top,
            // after SetLeft, so a Top formula that reads the screen sees the new Left.
            if (с.left) э->SetLeft(с.left(Р{экран, W, H, э->Width(), э->Height()}));
            if (с.top) э->SetTop(с.top(Р{экран, W, H, э->Width(), э->Height()}));
        }
    }
}

// The screen is moved to the top left corner and takes the whole display.
void Во_весь_экран(Экран& экран) {
    экран.Move(0, 0);
    экран.SetHeight(Экран::H());
    экран.SetWidth(Экран::W());
}

// The first showing of a question: counted in its section and marked opened (and in Кол_вопросов
// when it counts itself then), "click2", and the whole display.
void Первый_показ(Экран& экран, const Вопрос& в) {
    // Кол_вопросов is raised either here or in the right-answer handler, depending on this one
    // setting, so a question is not counted at both moments.
    if (в.кол_вопросов == Момент::При_загрузке) Прибавить_один(Модуль1::Кол_вопросов);
    // The counter already includes this question when "Далее" compares it with the threshold: with
    // a threshold of 20, leaving the 20th counted question leads to the results.
    Прибавить_один(*в.раздел.счётчик);
    // A nonzero element is what keeps the question out of later random draws. The question number
    // is the index itself, with no offset, so it has to lie inside the array.
    Прибавить_один(в.раздел.был[в.номер]);
    Звук(QStringLiteral("click2"));
    Во_весь_экран(экран);
}

// The leaving buttons, the same on every question screen.
void Разложить_уход(Экран& экран) {
    // Runs after the screen's own rows and so overrides any position they give these three
    // buttons; a Load hook, which runs later still, can move them. On a 12000 × 9000 screen they
    // stand at 2004, 5400 and 8400, all with Top 8100.
    const double W = Экран::W(), H = Экран::H();
    экран(кДалее).Move(W * 0.167, H * 0.9);
    экран(кВопросы).Move(W * 0.45, H * 0.9);
    экран(кРезультат).Move(W * 0.7, H * 0.9);
}

// A message that grows to the right from where the Load put it is kept inside the screen, so that
// a long message on a narrow display is not cut off at its right edge.
void Сообщить(Экран& экран, const QString& текст) {
    Элемент& м = экран(QStringLiteral("Какой_ответ"));
    // The caption goes in first because the width read below has to be that of the new text.
    м.SetCaption(текст);
    const double край = Экран::W() - 150;
    // Example: with W = 9600 the edge is 9450, so a label 5000 wide at Left 5000 would end at
    // 10000 and is moved to 4450. A label wider than the edge starts at 0 instead of a negative
    // Left. The label is not moved back when a shorter message follows.
    if (м.Left() + м.Width() > край) м.SetLeft(std::max(0.0, край - м.Width()));
}

// Expects the count after it was raised: 1 shows the first explanation, 2 and above the second.
// The first is not hidden when the second appears, and showing the second again changes nothing.
void Показать_объяснение(Экран& экран, int неверных, const QString& первое, const QString& второе) {
    экран(неверных == 1 ? первое : второе).SetVisible(true);
}

// The question is left: the entry (a) and the label (b), in the order of the leaving button.
struct Уход {
    // The screens fill this struct by position, so the order of the fields has to match their
    // constructors. The section is held by value, but its counter is a pointer, so the threshold
    // test reads the live count.
    QString имя;
    Форма_записи запись;
    Раздел раздел;
    QString метка;
    Порядок_далее далее;

    void Учесть(int неверных) const { Учесть_вопрос(имя, запись, неверных); }
    void Погасить() const { Погасить_метку(раздел.список, метка); }

    void Вопросы_выбора(int неверных) const {
        Звук(QStringLiteral("click2"));
        Учесть(неверных);
        // Here the list is shown before the label is greyed, whereas Вопросы_ввода greys it first.
        // The list's Activate handler may itself show the results when the section is used up.
        Приложение::Текущее().Получить(раздел.список).Show();
        Погасить();
    }
    void Вопросы_ввода(int неверных) const {
        Звук(QStringLiteral("click2"));
        Учесть(неверных);
        Погасить();
        Приложение::Текущее().Получить(раздел.список).Show();
    }
    void Перейти() const {
        // Below the threshold the list's own Command1 is pressed, so the next question comes from
        // Вытянуть_вопрос with the same rules as a press by the user.
        if (*раздел.счётчик < раздел.порог)
            Приложение::Текущее().Получить(раздел.список)(QStringLiteral("Command1")).Нажать();
        else
            итоги::Показать_итоги(итоги::Порядок::Сначала_показ);
    }
    void Далее(int неверных) const {
        // The setting decides whether this question's entry is in the lists before or after the
        // next screen appears. With the second order, results shown by Перейти come up before the
        // entry is written.
        if (далее == Порядок_далее::Сначала_учесть) {
            Учесть(неверных);
            Погасить();
            Перейти();
        } else {
            Погасить();
            Перейти();
            Учесть(неверных);
        }
    }
    void Результат(int неверных) const {
        // Both bookkeeping steps come before the results are shown, so the lists already hold this
        // question by then.
        Учесть(неверных);
        Погасить();
        итоги::Показать_итоги(итоги::Порядок::Сначала_надписи);
        итоги::Оценка_кнопки();
    }
};

// ---------------------------------------------------------------------------------------------
class Экран_списка : public Экран {
public:
    // The handlers outlive the constructor's parameter, so those that need the record later read
    // the member copy с_ through `this`.
    explicit Экран_списка(const Список_раздела& с) : Экран(с.имя), с_(с) {
        SetCaption(с.caption);
        SetBackColor(с.фон);
        Добавить(с.элементы);
        // Question numbers run through the section while labels may restart on each list: with a
        // shift of 20, question 21 belongs to label 1. A number without a label on this screen is
        // skipped.
        for (int n = с.первый; n <= с.последний; ++n) {
            const QString вопрос = с.префикс + QString::number(n);
            if (Элемент* метка = Найти(с.префикс_метки + QString::number(n - с.сдвиг_метки)))
                метка->Click = [вопрос] {
                    // The screen is looked up at the click, not when the list is built, so it need
                    // not exist earlier; if none is found, the click does nothing.
                    if (Экран* э = Приложение::Текущее().Найти(вопрос)) э->Show();
                };
        }
        (*this)(QStringLiteral("Command1")).Click = [this] { Вытянуть_вопрос(с_); };
        (*this)(кРезультат).Click = [] {
            итоги::Показать_результат();
            итоги::Оценка_кнопки();
            итоги::Показать_итоги(итоги::Порядок::Сначала_показ);
        };
        // Runs at every activation, so coming back to a used-up section shows the results again.
        // The sizing and layout below still run in that case, and the rows come after the resize.
        Activate = [this] {
            if (*с_.раздел.счётчик >= с_.раздел.порог) итоги::Показать_итоги(итоги::Порядок::Сначала_показ);
            Во_весь_экран(*this);
            Разложить(*this, с_.раскладка);
            if (!с_.звук_активации.isEmpty()) Звук(с_.звук_активации);
        };
    }

private:
    Список_раздела с_;
};

// ---------------------------------------------------------------------------------------------
const std::vector<QString> кРяд = {QStringLiteral("Отв1"), QStringLiteral("Отв2"), QStringLiteral("Отв3"),
                                   QStringLiteral("Отв4"), QStringLiteral("Не_знаю")};

// Отв1–Отв4 and the three leaving buttons are used without a check and have to be among the
// screen's controls; Не_знаю is optional and tested wherever it is used.
class Экран_вопроса_выбора : public Экран {
public:
    explicit Экран_вопроса_выбора(const Вопрос_выбора& в)
        : Экран(в.имя), в_(в), уход_{в.имя, в.запись, в.раздел, в.метка, в.далее} {
        SetCaption(в.caption);
        SetBackColor(в.фон);
        Добавить(в.элементы);
        // The controls have to be added before this lookup, which searches the screen by name.
        Default = Найти(в.кнопка_по_умолчанию);
        Cancel = Найти(в.кнопка_отмены);
        Load = [this] { Загрузка(); };
        for (int i = 1; i <= 4; ++i) {
            Элемент& кнопка = (*this)(QStringLiteral("Отв%1").arg(i));
            // Capturing the reference binds the handler to the control itself, not to a loop
            // variable, so it stays valid after the loop as long as the screen keeps the control.
            if (Верный(i)) кнопка.Click = [this, &кнопка] { Верно(кнопка); };
            else кнопка.Click = [this, &кнопка] { Неверно(кнопка, тексты::Неверно_выбор, в_.после_неверного); };
        }
        if (Элемент* нз = Найти(QStringLiteral("Не_знаю")))
            нз->Click = [this, нз] { Неверно(*нз, тексты::Посмотрите, в_.после_не_знаю, в_.не_знаю_гасит_себя); };
        (*this)(кВопросы).Click = [this] { уход_.Вопросы_выбора(неверных_); };
        (*this)(кДалее).Click = [this] { уход_.Далее(неверных_); };
        (*this)(кРезультат).Click = [this] { уход_.Результат(неверных_); };
    }

    std::vector<Состояние_для_галереи> Состояния_для_галереи() override {
        // The scripts press two different wrong answers, so at least two of the four have to be
        // wrong; a question with three right answers would leave неверные[1] out of range. Each
        // script counts on starting with no attempts made.
        std::vector<Элемент*> неверные;
        for (int i = 1; i <= 4; ++i)
            if (!Верный(i)) неверные.push_back(&(*this)(QStringLiteral("Отв%1").arg(i)));
        Элемент* верный = &(*this)(QStringLiteral("Отв%1").arg(в_.верный));
        return {{QStringLiteral("wrong-once"), [=] { неверные[0]->Нажать(); }},
                {QStringLiteral("wrong-twice"), [=] { неверные[0]->Нажать(); неверные[1]->Нажать(); }},
                {QStringLiteral("right-after-two"), [=] { неверные[0]->Нажать(); неверные[1]->Нажать(); верный->Нажать(); }},
                {QStringLiteral("right"), [=] { верный->Нажать(); }}};
    }

private:
    // With `верный` 2 and `также_верные` {4}, answers 2 and 4 are both right and 1 and 3 are
    // wrong.
    bool Верный(int i) const {
        return i == в_.верный || std::find(в_.также_верные.begin(), в_.также_верные.end(), i) != в_.также_верные.end();
    }

    void Загрузка() {
        Первый_показ(*this, в_);
        const double W = Экран::W();
        // The offsets are slots of 1092, and five of them make the 5460 taken from the width; the
        // shares then spread the remaining space. With W = 15360 that space is 9900, so Отв1
        // stands at 1653.3, Отв3 at 7134 and Не_знаю, with offset 4368, at 12585.
        const double сдвиги[] = {0, 1092, 2184, 3276, в_.сдвиг_не_знаю};
        const double доли[] = {0.167, 0.33, 0.5, 0.67, 0.83};
        for (int i = 0; i < 5; ++i)
            if (Элемент* э = Найти(кРяд[i])) э->SetLeft((W - 5460) * доли[i] + сдвиги[i]);
        // The screen's rows come after the default positions so that they can change them or build
        // on them.
        Разложить(*this, в_.раскладка, кРяд);
        Разложить_уход(*this);
        if (в_.после_загрузки) в_.после_загрузки(*this);
    }

    void Верно(Элемент& кнопка) {
        using namespace Модуль1;
        (*this)(кВопросы).SetVisible(true);
        Звук(QStringLiteral("sloos1"));
        // The pressed button stays visible but disabled and the others disappear, so neither a
        // second right answer nor a late wrong one can change the counts.
        for (int i = 1; i <= 4; ++i)
            if (Элемент& другая = (*this)(QStringLiteral("Отв%1").arg(i)); &другая != &кнопка) другая.SetVisible(false);
        кнопка.SetEnabled(false);
        if (Элемент* нз = Найти(QStringLiteral("Не_знаю"))) нз->SetVisible(false);
        (*this)(кДалее).SetVisible(true);
        (*this)(кРезультат).SetVisible(true);
        (*this)(в_.подсказка).SetVisible(false);
        // Set before the message is composed from it. One wrong attempt gives "со 2-й попытки",
        // two give "с 3-й попытки".
        Буква_о = неверных_ == 1 ? QStringLiteral("o") : QString();
        if (неверных_ != 0) {
            Сообщить(*this, тексты::Верно_с_попытки(неверных_, Буква_о));
        } else {
            Сообщить(*this, тексты::Верно_сразу);
            // Only a right answer with no wrong attempt before it counts here; a press of Не_знаю
            // is also a wrong attempt and rules it out.
            Прибавить_один(Кол_верных);
        }
        if (в_.кол_вопросов == Момент::При_верном_ответе) Прибавить_один(Кол_вопросов);
        if (в_.после_верного) в_.после_верного(*this);
    }

    void Неверно(Элемент& кнопка, const QString& текст, const Шаг& после, bool гасить = true) {
        // The count is raised first because the choice of explanation depends on the new value.
        Прибавить_один(неверных_);
        Звук(QStringLiteral("error"));
        (*this)(в_.подсказка).SetVisible(true);
        // A disabled answer cannot be counted wrong twice. When Не_знаю is set not to disable
        // itself, each further press adds another attempt.
        if (гасить) кнопка.SetEnabled(false);
        Сообщить(*this, текст);
        Показать_объяснение(*this, неверных_, в_.объяснение1, в_.объяснение2);
        if (после) после(*this);
    }

    Вопрос_выбора в_;
    Уход уход_;
    int16_t неверных_ = 0;  // Неверных_попыток
};

// ---------------------------------------------------------------------------------------------
class Экран_вопроса_ввода : public Экран {
public:
    explicit Экран_вопроса_ввода(const Вопрос_ввода& в)
        : Экран(в.имя), в_(в), уход_{в.имя, в.запись, в.раздел, в.метка, в.далее} {
        SetCaption(в.caption);
        SetBackColor(в.фон);
        Добавить(в.элементы);
        Элемент& ответ = (*this)(QStringLiteral("Ответ"));
        Элемент& ок = (*this)(QStringLiteral("ОК"));
        Default = &ок;  // Enter in the box confirms the answer
        Cancel = Найти(в.кнопка_отмены);
        Load = [this] { Загрузка(); };
        // Проверить judges this copy and not the box, so it has to follow every change of the
        // text.
        ответ.Change = [this, &ответ] { текст_ответа_ = ответ.Text(); };
        // The key code arrives by reference, and zeroing it at the end passes back that the key
        // was used up. The entry and the label are dealt with before the box is emptied and the
        // results are shown.
        ответ.KeyDown = [this, &ответ](int& код, int) {
            if (код != 17 && код != 18) return;
            // Выход_без_ответа: Ctrl or Alt gives the question up.
            Выход_без_ответа(в_.имя, неверных_);
            Погасить_метку(в_.раздел.список, в_.метка);
            ответ.SetText({});
            итоги::Показать_результат();
            код = 0;
        };
        ок.Click = [this] { Проверить(); };
        (*this)(кВопросы).Click = [this] { уход_.Вопросы_ввода(неверных_); };
        (*this)(кДалее).Click = [this] { уход_.Далее(неверных_); };
        (*this)(кРезультат).Click = [this] { уход_.Результат(неверных_); };
    }

    std::vector<Состояние_для_галереи> Состояния_для_галереи() override {
        // Relies on SetText running the Change handler, since the check behind ОК reads only the
        // text stored there.
        auto ответить = [this](const QString& текст) {
            (*this)(QStringLiteral("Ответ")).SetText(текст);
            (*this)(QStringLiteral("ОК")).Нажать();
        };
        // The wrong-answer states hold only while "?" is not an accepted text. An empty accepted
        // list makes `value(0)` an empty string, and the "right" script then ends in the request
        // for an answer.
        const QString неверный = QStringLiteral("?");
        const QString верный = в_.принятые.value(0);
        return {{QStringLiteral("wrong-once"), [=] { ответить(неверный); }},
                {QStringLiteral("wrong-twice"), [=] { ответить(неверный); ответить(неверный); }},
                {QStringLiteral("right-after-two"), [=] { ответить(неверный); ответить(неверный); ответить(верный); }},
                {QStringLiteral("right"), [=] { ответить(верный); }}};
    }

private:
    void Загрузка() {
        Первый_показ(*this, в_);
        Разложить(*this, в_.раскладка);
        Разложить_уход(*this);
        if (в_.после_загрузки) в_.после_загрузки(*this);
    }

    void Проверить() {
        Элемент& ответ = (*this)(QStringLiteral("Ответ"));
        // Acceptance is tested before emptiness, so an empty text listed as accepted would count
        // as right.
        if (Сравнение_текста(текст_ответа_, в_.принятые)) {
            for (const QString& имя : {кДалее, кРезультат, кВопросы}) (*this)(имя).SetVisible(true);
            // Disabling the box here and hiding ОК below keep the same right answer from being
            // entered and counted again.
            ответ.SetEnabled(false);
            // The text is the same after any number of attempts, unlike on the multiple-choice
            // screen; the attempts affect only Кол_верных.
            Сообщить(*this, тексты::Верно_сразу);
            if (неверных_ == 0) Прибавить_один(Модуль1::Кол_верных);
            Звук(QStringLiteral("sloos1"));
            (*this)(QStringLiteral("ОК")).SetVisible(false);
            if (в_.кол_вопросов == Момент::При_верном_ответе) Прибавить_один(Модуль1::Кол_вопросов);
            if (в_.после_верного) в_.после_верного(*this);
        } else if (текст_ответа_.isEmpty()) {
            // An empty answer costs nothing: the attempt count stays, no explanation appears and
            // the wrong-answer hook does not run. A lone space is not empty and, unless accepted,
            // counts as a wrong attempt.
            Сообщить(*this, тексты::Нужно_дать_ответ);
            Звук(QStringLiteral("error"));
            ответ.SetText({});
            ответ.SetFocus();
        } else {
            Сообщить(*this, тексты::Неверно_ввод);
            Прибавить_один(неверных_);
            Показать_объяснение(*this, неверных_, в_.объяснение1, в_.объяснение2);
            Звук(QStringLiteral("error"));
            // The box is emptied and takes the focus again so that the next attempt can be typed
            // at once; the hook runs last and may change either.
            ответ.SetText({});
            ответ.SetFocus();
            if (в_.после_неверного) в_.после_неверного(*this);
        }
    }

    Вопрос_ввода в_;
    Уход уход_;
    int16_t неверных_ = 0;   // Неверных_попыток
    QString текст_ответа_;   // Текст_ответа
};

}  // namespace

std::unique_ptr<Экран> Экран_раздела(const Список_раздела& список) { return std::make_unique<Экран_списка>(список); }
std::unique_ptr<Экран> Экран_выбора(const Вопрос_выбора& вопрос) { return std::make_unique<Экран_вопроса_выбора>(вопрос); }
std::unique_ptr<Экран> Экран_ввода(const Вопрос_ввода& вопрос) { return std::make_unique<Экран_вопроса_ввода>(вопрос); }

void Вытянуть_вопрос(const Список_раздела& список) {
    // Uniform among the questions of the list that are not opened yet; none left: the results,
    // as at the section's end.
    std::vector<int> неоткрытые;
    // Numbers for which the application knows no screen are left out, so the Получить call at the
    // end asks only for known ones.
    for (int n = список.первый; n <= список.последний; ++n)
        if (список.раздел.был[n] == 0 && Приложение::Текущее().Известен(список.префикс + QString::number(n)))
            неоткрытые.push_back(n);
    if (неоткрытые.empty()) {
        итоги::Показать_итоги(итоги::Порядок::Сначала_показ);
        // Leaving here also keeps the clamp below valid, as its upper bound would be -1 for an
        // empty list.
        return;
    }
    auto& случай = *формы::Службы().случай;
    случай.Засеять_от_таймера();
    // The product is cut down to an index: with 7 candidates, 0.5 gives 3.5 and so index 3, the
    // fourth. The clamp matters at the edge, where a draw of exactly 1 would give 7 and is brought
    // back to 6.
    const int i = std::clamp(int(случай.Следующее() * неоткрытые.size()), 0, int(неоткрытые.size()) - 1);
    Приложение::Текущее().Получить(список.префикс + QString::number(неоткрытые[size_t(i)])).Show();
}

}  // namespace шаблоны
