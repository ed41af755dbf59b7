// The title screen Тит: the surname box with its key mapping, the seven section buttons with
// their hover colours, and the ways to the help and the result screens.
#include "platform/forms.h"
#include "platform/keyboard_layout.h"
#include "platform/services.h"
#include "shell/screens.h"
#include "shell/state.h"

namespace shell {

using namespace формы;

namespace {

constexpr uint32_t Фон_раздела = 0x80FFFF;       // a section button at rest
constexpr uint32_t Подсветка_раздела = 0x80C0FF; // a section button under the mouse
constexpr uint32_t Красная_кнопка = 0x0000FF;    // О_программе and Результат at rest
constexpr uint32_t Жёлтый = 0x00FFFF;

const QString Просьба = QStringLiteral(" Введите свою фамилию ");
const QString Отказ = QStringLiteral(" Пожалуйста, зарегистрируйтесь! ");

// When the section button plays "click2" around the showing of its list.
enum class Щелчок { До_показа, После_показа, Нет };

struct Кнопка_раздела {
    QString имя;
    QString caption;
    double высота;
    int таб;
    QString список;
    Щелчок щелчок;
};

const Кнопка_раздела кнопки_разделов[] = {
    {QStringLiteral("Код_инф1"), QStringLiteral("Кодирование информации 1"), 780, 1, QStringLiteral("КИ_1"), Щелчок::После_показа},
    {QStringLiteral("Код_инф2"), QStringLiteral("Кодирование информации 2"), 780, 8, QStringLiteral("КИ_2"), Щелчок::После_показа},
    {QStringLiteral("Логика1"), QStringLiteral("Логические основы компьютера 1"), 740, 2, QStringLiteral("ЛО"), Щелчок::До_показа},
    {QStringLiteral("Логика2"), QStringLiteral("Логические основы компьютера 2"), 740, 10, QStringLiteral("ЛОГ2"), Щелчок::До_показа},
    {QStringLiteral("Программирование"), QStringLiteral("Основы алгоритмизации и программирования"), 780, 3, QStringLiteral("АП"), Щелчок::Нет},
    {QStringLiteral("Инф_тех"), QStringLiteral("Информационные технологии"), 780, 4, QStringLiteral("ИТ"), Щелчок::Нет},
    {QStringLiteral("Демо2009"), QStringLiteral("Демонстрационная версия ЕГЭ 2009 г."), 732, 9, QStringLiteral("Дем09"), Щелчок::Нет},
};

class Тит : public Экран {
public:
    Тит() : Экран(QStringLiteral("Тит")) {
        SetCaption(QStringLiteral("Ортивел по информатике"));
        SetBackColor(0xC00000);

        Добавить(Поле(QStringLiteral("Text1"))
                     .Размер(4452, 420).Фон(0x80FFFF).Цвет(0x400000)
                     .Шрифт_(QStringLiteral("Arial"), 13.5).По_центру().Таб(0));
        Добавить(Надпись(QStringLiteral("Label2"), QStringLiteral("Введите свою фамилию"))
                     .Цвет(Жёлтый).Шрифт_(QStringLiteral("Arial"), 13.5).По_центру().Авторазмер());
        Добавить(Надпись(QStringLiteral("Label3"), QStringLiteral("Выберите раздел информатики"))
                     .Цвет(Жёлтый).Шрифт_(QStringLiteral("Arial"), 13.5).По_центру().Авторазмер());
        for (const Кнопка_раздела& к : кнопки_разделов)
            Добавить(Кнопка(к.имя, к.caption)
                         .Размер(3612, к.высота).Фон(Фон_раздела)
                         .Шрифт_(QStringLiteral("Arial"), 12, true).Таб(к.таб));
        Добавить(Кнопка(QStringLiteral("О_программе"), QStringLiteral("О программе"))
                     .Размер(1692, 585).Фон(Красная_кнопка).Шрифт_(QStringLiteral("Arial"), 12, true).Таб(6));
        Добавить(Кнопка(QStringLiteral("Результат"), QStringLiteral("Результат"))
                     .Размер(1452, 540).Фон(Красная_кнопка).Шрифт_(QStringLiteral("Arial"), 12, true).Таб(5));
        Добавить(Надпись(QStringLiteral("Label1"), QStringLiteral("Автор программы: учитель информатики"))
                     .Размер(8655, 375).Цвет(Жёлтый));
        Добавить(Рисунок(QStringLiteral("Image1"), Картинка_из_файла(QStringLiteral(":/assets/pictures/title_banner.svg"))));
        Добавить(Рисунок(QStringLiteral("Image2"))
                     .Картинка(Картинка_из_файла(QStringLiteral(":/assets/pictures/title_books.svg")), true));
        Добавить(Рисунок(QStringLiteral("Picture1"))
                     .Картинка(Картинка_из_файла(QStringLiteral(":/assets/pictures/title_computer.svg")), true)
                     .Размер(2532, 1692).Таб(7));

        Load = [this] { При_загрузке(); };
        MouseMove = [this] { Погасить_всё(); };

        Элемент& поле = (*this)(QStringLiteral("Text1"));
        поле.Change = [&поле] { Модуль1::Фамилия = поле.Text(); };
        поле.KeyPress = [this](int& код) { Фильтр_клавиш(код); };

        for (const Кнопка_раздела& к : кнопки_разделов) {
            Элемент& кнопка = (*this)(к.имя);
            кнопка.Click = [this, к] { Открыть_раздел(к.список, к.щелчок); };
            кнопка.MouseMove = [this, &кнопка] { Подсветить_раздел(кнопка); };
        }

        Элемент& о_программе = (*this)(QStringLiteral("О_программе"));
        о_программе.Click = [] {
            Звук(QStringLiteral("click2"));
            Screens(QStringLiteral("Справка")).Show();
        };
        о_программе.MouseMove = [&о_программе] { о_программе.SetBackColor(Фон_раздела); };

        Элемент& результат = (*this)(QStringLiteral("Результат"));
        результат.Click = [] {
            Звук(QStringLiteral("click2"));
            Screens(QStringLiteral("Рез")).Show();
        };
        результат.MouseMove = [&результат] { результат.SetBackColor(Фон_раздела); };
    }

private:
    Элемент& Э(const QString& имя) const { return (*this)(имя); }

    void При_загрузке() {
        const double W = Экран::W(), H = Экран::H();
        Move(0, 0);
        Звук(QStringLiteral("J0074827"));
        SetHeight(H);
        SetWidth(W);

        Э("Label1").SetLeft(0.25 * W);
        Э("О_программе").SetLeft(0.25 * W);

        Элемент& image2 = Э("Image2");
        image2.SetHeight(0.2 * H);
        image2.SetWidth(0.15 * W);
        image2.SetLeft(0.7 * W);
        image2.SetTop(0.156 * H);

        Элемент& image1 = Э("Image1");
        image1.SetLeft((W - image1.Width()) * 0.5);
        image1.SetTop((H - image1.Height()) * 0.07);

        Элемент& label2 = Э("Label2");
        Элемент& label3 = Э("Label3");
        label2.SetLeft((W - label2.Width()) * 0.5);
        label3.SetLeft((W - label3.Width()) * 0.5);
        label2.SetTop((H - label2.Height()) * 0.26);
        label3.SetTop((H - label3.Height()) * 0.4);

        Элемент& text1 = Э("Text1");
        text1.SetLeft((W - text1.Width()) * 0.5);
        text1.SetTop((H - text1.Height()) * 0.3);

        // Left column: both coding buttons take the place computed from the first one's width.
        Элемент& код1 = Э("Код_инф1");
        Элемент& код2 = Э("Код_инф2");
        Элемент& логика1 = Э("Логика1");
        код1.SetLeft((W - 2 * код1.Width()) * 0.33);
        код2.SetLeft((W - 2 * код1.Width()) * 0.33);
        логика1.SetLeft((W - 2 * логика1.Width()) * 0.33);

        Элемент& программирование = Э("Программирование");
        Элемент& логика2 = Э("Логика2");
        Элемент& инф_тех = Э("Инф_тех");
        программирование.SetLeft((W - 2 * программирование.Width()) * 0.667 + 3612);
        логика2.SetLeft(программирование.Left());
        инф_тех.SetLeft((W - 2 * инф_тех.Width()) * 0.667 + 3612);

        Элемент& демо = Э("Демо2009");
        демо.SetLeft((W - демо.Width()) * 0.5);

        Э("Результат").SetLeft(0.68 * W);

        Элемент& picture1 = Э("Picture1");
        picture1.SetTop(0.17 * H);
        picture1.SetLeft(0.1 * W);

        код1.SetTop(0.45 * H);
        код2.SetTop(0.45 * H + 882);
        логика1.SetTop(0.45 * H + 1800);
        логика2.SetTop(код1.Top());
        демо.SetTop(логика1.Top() + 900);
        демо.SetHeight(логика1.Height());
        программирование.SetTop(код2.Top());
        инф_тех.SetTop(логика1.Top());

        Э("Результат").SetTop(0.9 * H);
        Э("Label1").SetTop(0.85 * H);
        Э("О_программе").SetTop(0.9 * H);

        // The help and the sections' lists are one click away, the help the costliest screen to
        // lay out: they are loaded and laid out while the title waits for the surname, after the
        // title's first frame, one at a time.
        QStringList заранее{QStringLiteral("Справка")};
        for (const Кнопка_раздела& к : кнопки_разделов) заранее << к.список;
        for (const QString& имя : заранее)
            Приложение::Текущее().В_простое([имя] {
                if (Приложение::Текущее().Известен(имя)) Screens(имя).Загрузить_заранее();
            });
    }

    // The asking look of the prompt; its visibility is left alone.
    void Просить() {
        Элемент& подсказка = Э("Label2");
        подсказка.SetCaption(Просьба);
        подсказка.SetForeColor(Жёлтый);
        подсказка.SetOpaque(false);
    }

    // KeyPress of the surname box: digits, "/" and "?" are dropped; the mapped characters become
    // the Russian characters of their keys and switch the input to the Russian layout.
    void Фильтр_клавиш(int& код) {
        if (код >= '0' && код <= '9') код = 0;
        if (код == '/' || код == '?') код = 0;
        if (код == 0) return;
        Просить();
        if (Модуль1::Переводится(код)) {
            Модуль1::Символ = static_cast<int16_t>(код);
            Модуль1::Перевод_символа();
            код = Модуль1::Символ;
            Раскладка::Текущая().Включить_русскую();
        }
    }

    void Открыть_раздел(const QString& список, Щелчок щелчок) {
        Элемент& подсказка = Э("Label2");
        if (!Есть_фамилия(Модуль1::Фамилия)) {
            подсказка.SetCaption(Отказ);
            Звук(QStringLiteral("error"));
            подсказка.SetForeColor(0x0000FF);
            подсказка.SetOpaque(true);
            подсказка.SetBackColor(0x10FFFF);
            Э("Text1").SetFocus();
            return;
        }
        подсказка.SetCaption(Просьба);
        // A section whose list is not part of the program yet opens nothing.
        Экран* экран = Приложение::Текущее().Найти(список);
        if (!экран) return;
        if (щелчок == Щелчок::До_показа) Звук(QStringLiteral("click2"));
        экран->Show();
        if (щелчок == Щелчок::После_показа) Звук(QStringLiteral("click2"));
    }

    // A surname of blanks alone (pasted, or typed with the space bar) names nobody: it is answered
    // as an empty box. A surname with letters is kept as typed, blanks and all.
    static bool Есть_фамилия(const QString& текст) { return !текст.trimmed().isEmpty(); }
    bool Фамилия_набрана() const { return Есть_фамилия(Э("Text1").Text()); }

    void Подсветить_раздел(Элемент& кнопка) {
        if (кнопка.Name() == QStringLiteral("Демо2009")) {
            if (Фамилия_набрана()) кнопка.SetBackColor(Подсветка_раздела);
            for (const Кнопка_раздела& к : кнопки_разделов)
                if (к.имя != кнопка.Name()) Э(к.имя).SetBackColor(Фон_раздела);
            return;
        }
        if (Фамилия_набрана()) кнопка.SetBackColor(Подсветка_раздела);
        Э("Демо2009").SetBackColor(Фон_раздела);
    }

    void Погасить_всё() {
        for (const Кнопка_раздела& к : кнопки_разделов) Э(к.имя).SetBackColor(Фон_раздела);
        Э("О_программе").SetBackColor(Красная_кнопка);
        Э("Результат").SetBackColor(Красная_кнопка);
    }
};

}  // namespace

std::unique_ptr<Экран> Создать_Тит() { return std::make_unique<Тит>(); }

}  // namespace shell
