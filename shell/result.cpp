// The result screen Рез and the mark rule: the counts and lists of the run, a mark line with its
// picture and cue, the greeting, and the way out through the result log and the printout.
#include "platform/forms.h"
#include "platform/services.h"
#include "shell/results.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/state.h"

#include <algorithm>

namespace итоги {

using namespace формы;

// The texts go, in order, with fewer than three questions, a share up to 0.6, one below 0.85, and
// one from there up. The static object is built on the first call, and the reference stays valid
// after it.
const Строки_оценки& Строки_кнопок() {
    static const Строки_оценки строки{
        QStringLiteral("Почему мало поработали?"),
        QStringLiteral("Результат неважный. Надо ещё позаниматься информатикой!"),
        QStringLiteral("Результат не очень хороший. Надо ещё позаниматься информатикой!"),
        QStringLiteral("Неплохо, но не надо успокаиваться на достигнутом!"),
    };
    return строки;
}

// The wording of Строки_кнопок with other blanks in it; При_активации passes this set.
const Строки_оценки& Строки_экрана() {
    static const Строки_оценки строки{
        QStringLiteral(" Почему мало поработали? "),
        QStringLiteral(" Результат неважный. Надо ещё позаниматься информатикой !"),
        QStringLiteral(" Результат не очень хороший. Надо ещё позаниматься информатикой! "),
        QStringLiteral(" Неплохо, но не надо успокаиваться на достигнутом !"),
    };
    return строки;
}

namespace {

Экран& Рез() { return Screens(QStringLiteral("Рез")); }

// The four result labels from the progress state.
void Заполнить_надписи(Экран& рез) {
    // Label9 takes the bare list because Label8 is its heading; Label2 carries its heading in its
    // own caption.
    рез(QStringLiteral("Label9")).SetCaption(Модуль1::Список_верных);
    рез(QStringLiteral("Label2")).SetCaption(QStringLiteral("Неправильные ответы: ") + Модуль1::Список_неверных);
    рез(QStringLiteral("Label3")).SetCaption(QString::number(Модуль1::Кол_вопросов));
    рез(QStringLiteral("Label6")).SetCaption(QString::number(Модуль1::Кол_верных));
}

// Кол_верных / Кол_вопросов in single precision; with no question worked on, a division by 1. The
// count itself stays as it is: the screen, the log and the page show the questions worked on.
float Доля() {
    // Правило_оценки compares the result with 0.6f and 0.85f, so it has to be a float too: 3 of 5
    // then equals 0.6f exactly, and 17 of 20 equals 0.85f.
    return static_cast<float>(double(Модуль1::Кол_верных) / double(std::max<int>(Модуль1::Кол_вопросов, 1)));
}

}  // namespace

void Показать_итоги(Порядок порядок) {
    Экран& рез = Рез();
    if (порядок == Порядок::Сначала_надписи) {
        Заполнить_надписи(рез);
        рез.Show();
    } else {
        рез.Show();
        Заполнить_надписи(рез);
    }
}

// The count comes from Модуль1 and is tested before the share: 2 right of 2 still gets
// строки.мало, with no picture or sound. Then 3 of 5 gets неважно, 4 of 5 не_очень and 17 of 20
// неплохо. A picture is only switched on here; Меню hides both, so that the next mark shows its
// own alone.
void Правило_оценки(float доля, const Строки_оценки& строки) {
    Экран& рез = Рез();
    Элемент& оценка = рез(QStringLiteral("Оц_рез"));
    if (Модуль1::Кол_вопросов < 3) {
        оценка.SetCaption(строки.мало);
    } else if (доля <= 0.6f) {
        рез(QStringLiteral("Image2")).SetVisible(true);
        Звук(QStringLiteral("FANFAR08"));
        оценка.SetCaption(строки.неважно);
    } else if (доля < 0.85f) {
        рез(QStringLiteral("Image1")).SetVisible(true);
        Звук(QStringLiteral("SUCCESS"));
        оценка.SetCaption(строки.не_очень);
    } else {
        рез(QStringLiteral("Image1")).SetVisible(true);
        Звук(QStringLiteral("SUCCESS"));
        оценка.SetCaption(строки.неплохо);
    }
}

// Leaves the share in Модуль1::Доля_верных for other code, while При_активации keeps its share in
// the screen's own Доля_рез.
void Оценка_кнопки(const Строки_оценки& строки) {
    Модуль1::Доля_верных = Доля();
    Правило_оценки(Модуль1::Доля_верных, строки);
}

void Показать_результат() { Рез().Show(); }

// Asks through Существующий and accepts null, so a result screen that does not exist counts as not
// in front.
bool Итоги_впереди() {
    const Экран* рез = Приложение::Текущее().Существующий(QStringLiteral("Рез"));
    return рез && рез->Впереди();
}

}  // namespace итоги

namespace shell {

using namespace формы;

// A hook that can be replaced; Печать tests it before the call, so an empty function drops the
// message instead of throwing.
std::function<void(const Итог_печати&)> Сообщить_о_печати = [](const Итог_печати& итог) {
    Приложение::Текущее().Сообщить(итог.сообщение);
};

namespace {

// Colours keep red in the lowest byte: 0xC00000 is a dark blue and 0xC0FFFF a pale yellow.
constexpr uint32_t Цвет_надписей = 0xC00000;
constexpr uint32_t Фон = 0xC0FFFF;

// A label of the result screen in its font.
Описание Надпись_итогов(const QString& имя, const QString& caption, double кегль = 11.25) {
    return Надпись(имя, caption).Цвет(Цвет_надписей).Шрифт_(QStringLiteral("Arial"), кегль);
}

// The constructor creates the controls, and При_активации fills, marks and places them. The
// buttons then go through three stages: Меню and Выход; after Выход has written the log, Command1
// and Command2; after Да, Command3 and Command4. The last two pairs share one row, so just one of
// them may be visible at a time. The program ends from Command2, Command3 or Command4.
class Рез : public Экран {
public:
    Рез() : Экран(QStringLiteral("Рез")) {
        SetBackColor(Фон);

        // A control given a Место here keeps that Left for good: При_активации sets only its Top.
        Добавить(Надпись_итогов(QStringLiteral("Объ_рез"), QStringLiteral("   "), 14.25)
                     .По_центру().Авторазмер().Место(6870, 0));
        Добавить(Надпись_итогов(QStringLiteral("Label1"), QStringLiteral("Количество вопросов")).Размер(3852, 372).По_центру());
        Добавить(Надпись_итогов(QStringLiteral("Label3"), QString()).Размер(732, 372).По_центру());
        Добавить(Надпись_итогов(QStringLiteral("Label4"), QStringLiteral("Количество правильных ответов"))
                     .Размер(3852, 252).По_центру());
        Добавить(Надпись_итогов(QStringLiteral("Label6"), QString()).Размер(732, 372).По_центру());
        Добавить(Надпись_итогов(QStringLiteral("Label2"), QString()).Размер(8475, 1635).Перенос().Место(2220, 0));
        Добавить(Надпись_итогов(QStringLiteral("Label8"), QStringLiteral("Правильные ответы:")).Размер(2415, 375).Место(2430, 0));
        Добавить(Надпись_итогов(QStringLiteral("Label9"), QString()).Размер(5715, 1815).Перенос().Место(4920, 0));
        Добавить(Надпись_итогов(QStringLiteral("Оц_рез"), QStringLiteral("Оценка"), 14.25).По_центру().Авторазмер());
        Добавить(Рисунок(QStringLiteral("Image1"), Картинка_из_файла(QStringLiteral(":/assets/pictures/mark_good.svg"))).Скрыт());
        Добавить(Рисунок(QStringLiteral("Image2"), Картинка_из_файла(QStringLiteral(":/assets/pictures/mark_bad.svg"))).Скрыт());
        Добавить(Надпись(QStringLiteral("Label10"), QStringLiteral("Хотите напечатать свои результаты?"))
                     .Размер(5892, 372).Цвет(Цвет_надписей).Шрифт_(QStringLiteral("Arial"), 12, true)
                     .По_центру().Непрозрачный().Фон(Фон).Скрыт());
        // Why the result log could not be written, for the pupil and the teacher; hidden otherwise.
        Добавить(Надпись(QStringLiteral("Отказ_журнала"), QString())
                     .Цвет(0x0000FF).Шрифт_(QStringLiteral("Arial"), 12, true)
                     .По_центру().Перенос().Авторазмер().Скрыт());
        Добавить(Кнопка(QStringLiteral("Меню"), QStringLiteral("Меню"))
                     .Размер(1212, 492).Фон(0xE0E0E0).Шрифт_(QStringLiteral("Arial"), 12, true)
                     .Подсказка(QStringLiteral("Возврат на титульную страницу")).Таб(0));
        Добавить(Кнопка(QStringLiteral("Выход"), QStringLiteral("Выход"))
                     .Размер(1572, 492).Фон(0xE0E0E0).Шрифт_(QStringLiteral("Arial"), 12, true).Таб(1));
        Добавить(Кнопка(QStringLiteral("Command1"), QStringLiteral("Да"))
                     .Размер(612, 372).Фон(0xC0FFC0).Шрифт_(QStringLiteral("Arial"), 12, true).Скрыт().Таб(2));
        Добавить(Кнопка(QStringLiteral("Command2"), QStringLiteral("Нет"))
                     .Размер(612, 372).Фон(0xC0C0FF).Шрифт_(QStringLiteral("Arial"), 12, true).Скрыт().Таб(3));
        Добавить(Кнопка(QStringLiteral("Command3"), QStringLiteral("OK"))
                     .Размер(612, 372).Фон(0xC0FFC0).Шрифт_(QStringLiteral("Arial"), 10.5, true).Скрыт().Таб(4));
        Добавить(Кнопка(QStringLiteral("Command4"), QStringLiteral("Отмена"))
                     .Размер(972, 372).Фон(0xC0C0FF).Шрифт_(QStringLiteral("Arial"), 10.5, true).Скрыт().Таб(5));

        Activate = [this] { При_активации(); };
        Э("Меню").Click = [this] { Меню(); };
        Э("Выход").Click = [this] { Выход(); };
        Э("Command1").Click = [this] { Да(); };
        Э("Command2").Click = [] { Приложение::Текущее().Завершить(); };
        Э("Command3").Click = [this] { Печать(); };
        Э("Command4").Click = [] { Приложение::Текущее().Завершить(); };
    }

    // The states are reached by pressing the real buttons, so Выход also hands its line to the log
    // in Службы(). Command1 comes second because Выход is what makes it visible.
    std::vector<Состояние_для_галереи> Состояния_для_галереи() override {
        return {{QStringLiteral("exit"), [this] { Э("Выход").Нажать(); }},
                {QStringLiteral("print"), [this] { Э("Выход").Нажать(); Э("Command1").Нажать(); }}};
    }

private:
    Элемент& Э(const QString& имя) const { return (*this)(имя); }

    // Runs at each activation, so the labels follow the current Модуль1 however the screen was
    // shown. The mark rule comes before the layout because Оц_рез sizes itself to its caption and
    // is centred by that width.
    void При_активации() {
        // The qualified calls are needed: inside its own initialiser a plain W would already mean
        // the new variable, not the method.
        const double W = Экран::W(), H = Экран::H();

        итоги::Заполнить_надписи(*this);
        Доля_рез = итоги::Доля();
        итоги::Правило_оценки(Доля_рез, итоги::Строки_экрана());
        Звук(QStringLiteral("click2"));

        Move(0, 0);
        SetHeight(H);
        SetWidth(W);

        Э("Выход").SetTop(0.9 * H);
        Э("Меню").SetTop(0.9 * H);
        Э("Выход").SetLeft(0.72 * W);
        Э("Меню").SetLeft(0.23 * W);

        Элемент& label1 = Э("Label1");
        Элемент& label4 = Э("Label4");
        label1.SetLeft((W - label1.Width()) / 2);
        label4.SetLeft((W - label4.Width()) / 2);
        Э("Label3").SetLeft(label1.Left() + label1.Width());
        Э("Label6").SetLeft(label4.Left() + label4.Width());

        Элемент& image1 = Э("Image1");
        Элемент& image2 = Э("Image2");
        image1.SetLeft((W - image1.Width()) * 0.88);
        image2.SetLeft((W - image2.Width()) * 0.88);

        Элемент& label10 = Э("Label10");
        label10.SetLeft((W - label10.Width()) / 2);

        // Both pictures hang from a fraction of the width.
        image1.SetTop(0.02 * W);
        image2.SetTop(0.02 * W);

        Э("Command2").SetLeft(label10.Left() + label10.Width() - Э("Command2").Width());
        Э("Command1").SetLeft(label10.Left());
        Э("Command4").SetLeft(label10.Left() + label10.Width() - Э("Command4").Width());
        Э("Command3").SetLeft(label10.Left());

        Э("Объ_рез").SetTop(0.08 * H);
        label1.SetTop(0.15 * H);
        Э("Label3").SetTop(0.15 * H);

        label4.SetTop(0.02 * H + label1.Top() + label1.Height());
        Э("Label6").SetTop(label4.Top());

        // With H at 10800 and the declared heights, S is 372 + 252 = 624. Label2 then starts at
        // 3324, Label8 and Label9 at 4959, Оц_рез at 8199, Label10 at 8739 and the buttons right
        // under it at 9111.
        const double S = label1.Height() + label4.Height();
        const double label2_h = Э("Label2").Height();
        Э("Label2").SetTop(0.25 * H + S);
        Э("Label8").SetTop(0.25 * H + S + label2_h);
        Э("Label9").SetTop(0.25 * H + S + label2_h);
        Э("Оц_рез").SetTop(0.55 * H + S + label2_h);
        label10.SetTop(0.6 * H + S + label2_h);
        const double ряд_кнопок = 0.6 * H + S + label2_h + label10.Height();
        for (const char* имя : {"Command2", "Command1", "Command4", "Command3"}) Э(QString::fromUtf8(имя)).SetTop(ряд_кнопок);

        Элемент& оценка = Э("Оц_рез");
        оценка.SetLeft((W - оценка.Width()) / 2);

        // A surname ending in я or а gets the feminine "Уважаемая"; any other, an empty one
        // included, gets "Уважаемый".
        Окончание = Модуль1::Фамилия.endsWith(u'я') || Модуль1::Фамилия.endsWith(u'а') ? QStringLiteral("ая")
                                                                                       : QStringLiteral("ый");
        Э("Объ_рез").SetCaption(QStringLiteral(" Уважаем") + Окончание + QStringLiteral("  ") + Модуль1::Фамилия +
                                 QStringLiteral("!"));

        // The log failure note sits under the row of the printing buttons, across most of the width.
        Элемент& отказ = Э("Отказ_журнала");
        отказ.SetWidth(0.8 * W);
        отказ.SetLeft(0.1 * W);
        отказ.SetTop(ряд_кнопок + Э("Command1").Height() + 0.02 * H);
    }

    void Меню() {
        Звук(QStringLiteral("click2"));
        Screens(QStringLiteral("Тит")).Show();
        Screens(QStringLiteral("Тит"))(QStringLiteral("Label2")).SetVisible(false);
        Э("Image1").SetVisible(false);
        Э("Image2").SetVisible(false);
    }

    // Writes the log first and then offers the printout; it does not end the program itself. Меню
    // and Выход are hidden, so the pupil cannot append a second line or go back from here.
    void Выход() {
        Звук(QStringLiteral("click2"));
        const QByteArray строка =
            Строка_журнала(Службы().часы->Сейчас(), Модуль1::Фамилия, Модуль1::Кол_вопросов, Модуль1::Кол_верных,
                           Модуль1::Список_верных, Модуль1::Список_неверных);
        // An empty string means the line was written; otherwise it holds the reason, and a log
        // that is not set gives a reason of its own.
        const QString отказ = Службы().журнал
                                  ? Службы().журнал->Дописать(строка)
                                  : QStringLiteral("Не удалось записать результаты: файл результатов не задан.");
        Э("Command1").SetVisible(true);
        Э("Command2").SetVisible(true);
        Э("Label10").SetVisible(true);
        if (!отказ.isEmpty()) {
            // The results are not lost: the page can still be printed.
            Элемент& надпись = Э("Отказ_журнала");
            надпись.SetCaption(отказ + QStringLiteral("\r\nПокажите это сообщение учителю и напечатайте свои результаты."));
            надпись.SetVisible(true);
        }
        Э("Меню").SetVisible(false);
        Э("Выход").SetVisible(false);
        // Comes last because the height of the note depends on the caption just set.
        if (!отказ.isEmpty()) Уместить_отказ();
    }

    // The note on the log stays inside the window: where it would run below it (a small display, a
    // long reason), the mark line, the printing question and its buttons go up with it as far as
    // the list of right answers above them leaves room; where even that is not enough, the pupil is
    // told in a message box as well.
    void Уместить_отказ() {
        Элемент& отказ = Э("Отказ_журнала");
        const double поле = 4 * Твипов_в_пикселе;
        // How far the note, with a margin of four pixels, runs past the bottom edge; zero or less
        // means that it fits.
        const double нехватка = отказ.Top() + отказ.Height() + поле - Height();
        if (нехватка <= 0) return;
        const Элемент& список = Э("Label9");
        const double запас = Э("Оц_рез").Top() - (список.Top() + список.Height()) - поле;
        // The room can be negative when the list already reaches the mark line, hence the zero.
        // Lacking 500 with 300 free, the controls rise by 300 and the message box follows; with
        // 800 free they rise by 500 and no box is shown.
        const double подъём = std::min(нехватка, std::max(0.0, запас));
        // All seven move by the same amount to keep their gaps. Command3 and Command4 are still
        // hidden but must move too, since Да shows them in this row.
        for (const char* имя : {"Оц_рез", "Label10", "Command1", "Command2", "Command3", "Command4", "Отказ_журнала"})
            Э(QString::fromUtf8(имя)).SetTop(Э(QString::fromUtf8(имя)).Top() - подъём);
        if (нехватка > подъём) Приложение::Текущее().Сообщить(отказ.Caption());
    }

    // Prints nothing yet: it swaps the question for the request for paper and the buttons for the
    // pair that confirms it. The caption is set before Вместить_вопрос, which measures it.
    void Да() {
        Звук(QStringLiteral("click2"));
        Э("Label10").SetCaption(QStringLiteral("Вставьте в принтер лист А5 и подтвердите печать"));
        Вместить_вопрос();
        Э("Command1").SetVisible(false);
        Э("Command2").SetVisible(false);
        Э("Command3").SetVisible(true);
        Э("Command4").SetVisible(true);
    }

    // The request for a sheet is longer than the printing question: the label grows to hold it,
    // stays centred, and "OK" and "Отмена" keep to its two ends.
    void Вместить_вопрос() {
        Элемент& label10 = Э("Label10");
        const double нужно = Ширина_текста(label10.Caption(), label10.Font()) + 8 * Твипов_в_пикселе;
        // The label only grows, never shrinks. Command1 and Command2 are not moved with it because
        // Да hides them next.
        if (нужно <= label10.Width()) return;
        label10.SetWidth(нужно);
        label10.SetLeft((Экран::W() - нужно) / 2);
        Э("Command3").SetLeft(label10.Left());
        Э("Command4").SetLeft(label10.Left() + label10.Width() - Э("Command4").Width());
    }

    // Ends the program whether or not a printer is set and whatever it reports, so the message has
    // to be shown before Завершить. The page takes the time of this press, which can be later than
    // the time in the log line.
    void Печать() {
        Звук(QStringLiteral("click2"));
        if (Службы().принтер) {
            const Итог_печати итог = Службы().принтер->Напечатать(
                Строки_печати(Службы().часы->Сейчас(), Модуль1::Фамилия, Модуль1::Кол_вопросов, Модуль1::Кол_верных,
                              Модуль1::Список_верных, Модуль1::Список_неверных));
            if (!итог.сообщение.isEmpty() && Сообщить_о_печати) Сообщить_о_печати(итог);
        }
        Приложение::Текущее().Завершить();
    }

    // Both are set anew at each activation and read only there.
    float Доля_рез = 0;
    QString Окончание;
};

}  // namespace

// The class is local to this file, so other code gets the screen through this function and owns
// the result.
std::unique_ptr<Экран> Создать_Рез() { return std::make_unique<Рез>(); }

}  // namespace shell
