// The result screen: its Activate, the mark rule with both sets of lines, the greeting, the
// showing of the results from other screens, and "Меню".
#include "shell_fixture.h"

#include <cmath>

using namespace формы;

namespace {

// The picture a row expects: Хорошая stands for Image1, Плохая for Image2, and Нет for both
// staying hidden.
enum class Картинка { Нет, Хорошая, Плохая };

// Writes the two counters straight into the shared Модуль1 state, past Прибавить, so a test can
// start from any score. The values are narrowed to int16_t and are not checked against each other.
void Задать_счёт(int вопросов, int верных) {
    Модуль1::Кол_вопросов = static_cast<int16_t>(вопросов);
    Модуль1::Кол_верных = static_cast<int16_t>(верных);
}

}  // namespace

// With nothing answered the ratio is 0 / 1 = 0, and the line comes from the "мало" band, not from
// the low-mark band, so neither picture is shown. Label2 keeps its heading and trailing blank even
// when the list after it is empty.
TEST_F(Оболочка, РезультатДоПервогоВопроса) {
    Титул()(QStringLiteral("Результат")).Click();
    EXPECT_EQ(Э("Рез", "Label3").Caption(), QStringLiteral("0"));
    EXPECT_EQ(Э("Рез", "Label6").Caption(), QStringLiteral("0"));
    EXPECT_EQ(Э("Рез", "Label2").Caption(), QStringLiteral("Неправильные ответы: "));
    EXPECT_EQ(Э("Рез", "Label9").Caption(), QString());
    EXPECT_EQ(Э("Рез", "Оц_рез").Caption(), QStringLiteral(" Почему мало поработали? "));
    EXPECT_FALSE(Э("Рез", "Image1").Visible());
    EXPECT_FALSE(Э("Рез", "Image2").Visible());
    EXPECT_EQ(Модуль1::Кол_вопросов, 0);
    EXPECT_EQ(Модуль1::Доля_верных, 0.0f);
    EXPECT_EQ(Экр("Рез").Фокус(), &Э("Рез", "Меню"));

    // The mark divides by 1 but keeps the count: a second showing still reads 0, and a question
    // worked on afterwards makes it 1, not 2.
    Э("Рез", "Меню").Click();
    Экр("Тит")(QStringLiteral("Результат")).Click();
    EXPECT_EQ(Э("Рез", "Label3").Caption(), QStringLiteral("0"));
    Модуль1::Прибавить(Модуль1::Кол_вопросов);
    Модуль1::Прибавить(Модуль1::Кол_верных);
    Э("Рез", "Меню").Click();
    Экр("Тит")(QStringLiteral("Результат")).Click();
    EXPECT_EQ(Э("Рез", "Label3").Caption(), QStringLiteral("1"));
}

// Under three questions the count alone decides: 2 of 2 has a ratio of 1 and still gets "мало".
// From three on the ratio decides: 3 of 5 and 12 of 20 are both 0.6 and stay in the lowest band,
// 16 of 20 is 0.8 and falls in the middle one, 17 of 20 is 0.85 and already reaches the top.
TEST_F(Оболочка, ПолосыОценкиНаЭкранеИНаКнопке) {
    const struct {
        int вопросов, верных;
        Картинка картинка;
        const char* звук;   // empty: no mark cue
        QString экрана, кнопки;
    } случаи[] = {
        {0, 0, Картинка::Нет, "", итоги::Строки_экрана().мало, итоги::Строки_кнопок().мало},
        {2, 2, Картинка::Нет, "", итоги::Строки_экрана().мало, итоги::Строки_кнопок().мало},
        {3, 1, Картинка::Плохая, "FANFAR08", итоги::Строки_экрана().неважно, итоги::Строки_кнопок().неважно},
        {5, 3, Картинка::Плохая, "FANFAR08", итоги::Строки_экрана().неважно, итоги::Строки_кнопок().неважно},
        {20, 12, Картинка::Плохая, "FANFAR08", итоги::Строки_экрана().неважно, итоги::Строки_кнопок().неважно},
        {3, 0, Картинка::Плохая, "FANFAR08", итоги::Строки_экрана().неважно, итоги::Строки_кнопок().неважно},
        {4, 3, Картинка::Хорошая, "SUCCESS", итоги::Строки_экрана().не_очень, итоги::Строки_кнопок().не_очень},
        {5, 4, Картинка::Хорошая, "SUCCESS", итоги::Строки_экрана().не_очень, итоги::Строки_кнопок().не_очень},
        {20, 16, Картинка::Хорошая, "SUCCESS", итоги::Строки_экрана().не_очень, итоги::Строки_кнопок().не_очень},
        {20, 17, Картинка::Хорошая, "SUCCESS", итоги::Строки_экрана().неплохо, итоги::Строки_кнопок().неплохо},
        {3, 3, Картинка::Хорошая, "SUCCESS", итоги::Строки_экрана().неплохо, итоги::Строки_кнопок().неплохо},
    };
    for (const auto& с : случаи) {
        SCOPED_TRACE(QStringLiteral("%1 из %2").arg(с.верных).arg(с.вопросов).toStdString());
        // Each row needs newly registered screens, because the mark rule shows a picture but does
        // not hide the other. Without the reset, Image2 from the 0 of 3 row would still be up in
        // the 3 of 4 row, which expects Image1 alone.
        Приложение::Текущее().Сбросить();
        shell::Зарегистрировать();
        Задать_счёт(с.вопросов, с.верных);
        звук->сыгранные.clear();

        // The screen's own Activate: its padded line, the mark cue cut at once by "click2".
        итоги::Показать_результат();
        EXPECT_EQ(Э("Рез", "Оц_рез").Caption(), с.экрана);
        EXPECT_EQ(Э("Рез", "Image1").Visible(), с.картинка == Картинка::Хорошая);
        EXPECT_EQ(Э("Рез", "Image2").Visible(), с.картинка == Картинка::Плохая);
        // The order matters: the mark cue comes first and "click2" second. A row with an empty cue
        // expects "click2" alone.
        QStringList ожидаемые;
        if (*с.звук) ожидаемые << QString::fromUtf8(с.звук);
        ожидаемые << QStringLiteral("click2");
        EXPECT_EQ(звук->сыгранные, ожидаемые);

        // A "Результат" button applies the rule again after the showing: its line stays, its cue is heard.
        звук->сыгранные.clear();
        // This path plays no "click2", so the mark cue is the last sound started. The caption
        // changes from the padded screen line to the button line of the same band.
        итоги::Оценка_кнопки();
        EXPECT_EQ(Э("Рез", "Оц_рез").Caption(), с.кнопки);
        EXPECT_EQ(звук->сыгранные, *с.звук ? QStringList{QString::fromUtf8(с.звук)} : QStringList{});
        // The ratio is stored in the "мало" band too: 2 of 2 leaves 1 there, and 0 of 0 leaves 0
        // because the divisor is at least 1.
        EXPECT_FLOAT_EQ(Модуль1::Доля_верных, float(double(с.верных) / std::max(1, с.вопросов)));
    }
}

// The limits belong to the outer bands: 0.6f is still "неважно" and 0.85f is already "неплохо",
// while the nearest floats inside them give "не_очень". The precision matters because 0.6f is
// about 0.60000002: compared with a double 0.6 it would count as greater, and 3 of 5 would move up
// a band.
TEST_F(Оболочка, ГраницыПолосСравниваютсяВОдинарнойТочности) {
    // Ten questions keep the run out of the "мало" band, so the ratio passed to the rule is what
    // selects the line.
    Задать_счёт(10, 0);
    итоги::Показать_результат();
    const struct {
        float доля;
        QString строка;
    } случаи[] = {
        {0.6f, итоги::Строки_кнопок().неважно},
        {std::nextafter(0.6f, 1.0f), итоги::Строки_кнопок().не_очень},
        {std::nextafter(0.85f, 0.0f), итоги::Строки_кнопок().не_очень},
        {0.85f, итоги::Строки_кнопок().неплохо},
        {float(3.0 / 5.0), итоги::Строки_кнопок().неважно},
        {float(17.0 / 20.0), итоги::Строки_кнопок().неплохо},
        {0.0f, итоги::Строки_кнопок().неважно},
        {1.0f, итоги::Строки_кнопок().неплохо},
    };
    for (const auto& с : случаи) {
        итоги::Правило_оценки(с.доля, итоги::Строки_кнопок());
        EXPECT_EQ(Э("Рез", "Оц_рез").Caption(), с.строка) << с.доля;
    }
}

// The other tests compare captions with these same structures, so a changed letter would pass
// there. Here the texts are pinned as literals.
TEST_F(Оболочка, СтрокиОценкиДословно) {
    const итоги::Строки_оценки& к = итоги::Строки_кнопок();
    EXPECT_EQ(к.мало, QStringLiteral("Почему мало поработали?"));
    EXPECT_EQ(к.неважно, QStringLiteral("Результат неважный. Надо ещё позаниматься информатикой!"));
    EXPECT_EQ(к.не_очень, QStringLiteral("Результат не очень хороший. Надо ещё позаниматься информатикой!"));
    EXPECT_EQ(к.неплохо, QStringLiteral("Неплохо, но не надо успокаиваться на достигнутом!"));
    // The screen lines are not the button lines with uniform padding. All four begin with a blank,
    // but "мало" and "не_очень" also end with one, while "неважно" and "неплохо" have a blank
    // before the exclamation mark instead.
    const итоги::Строки_оценки& э = итоги::Строки_экрана();
    EXPECT_EQ(э.мало, QStringLiteral(" Почему мало поработали? "));
    EXPECT_EQ(э.неважно, QStringLiteral(" Результат неважный. Надо ещё позаниматься информатикой !"));
    EXPECT_EQ(э.не_очень, QStringLiteral(" Результат не очень хороший. Надо ещё позаниматься информатикой! "));
    EXPECT_EQ(э.неплохо, QStringLiteral(" Неплохо, но не надо успокаиваться на достигнутом !"));
}

// 1 of 4 is 0.25 and brings up Image2; 4 of 4 is 1 and adds Image1.
TEST_F(Оболочка, ПравилоНеПрячетКартинокАМенюПрячетОбе) {
    Задать_счёт(4, 1);
    итоги::Показать_результат();
    EXPECT_TRUE(Э("Рез", "Image2").Visible());
    // The band changes without "Меню" in between: both pictures are up, at the same place.
    Модуль1::Кол_верных = 4;
    // Bringing the title forward directly bypasses the "Меню" handler, which is what hides the
    // pictures.
    Экр("Тит").Show();
    итоги::Показать_результат();
    EXPECT_TRUE(Э("Рез", "Image1").Visible());
    EXPECT_TRUE(Э("Рез", "Image2").Visible());
    EXPECT_EQ(Э("Рез", "Image1").Left(), Э("Рез", "Image2").Left());
    EXPECT_EQ(Э("Рез", "Image1").Top(), Э("Рез", "Image2").Top());
    EXPECT_EQ(Э("Рез", "Оц_рез").Caption(), итоги::Строки_экрана().неплохо);

    звук->сыгранные.clear();
    Э("Рез", "Меню").Click();
    EXPECT_EQ(звук->сыгранные, QStringList{QStringLiteral("click2")});
    EXPECT_EQ(Приложение::Текущее().Передний(), &Экр("Тит"));
    EXPECT_FALSE(Э("Рез", "Image1").Visible());
    EXPECT_FALSE(Э("Рез", "Image2").Visible());
    // Nothing of the run is lost.
    EXPECT_EQ(Модуль1::Кол_вопросов, 4);
    EXPECT_EQ(Модуль1::Кол_верных, 4);
}

TEST_F(Оболочка, ПоказатьИтогиВОбоихПорядках) {
    // The blanks in the lists are deliberate: Label9 must show its list unchanged, with the
    // leading blank and the double one, while Label2 puts its heading before the other list.
    Модуль1::Список_верных = QStringLiteral(" Ло1,  Ло3");
    Модуль1::Список_неверных = QStringLiteral("Ло16/2");
    Модуль1::Кол_верных = 0;

    // Labels first: the count shows the 0 the Activate saw.
    Модуль1::Кол_вопросов = 0;
    итоги::Показать_итоги(итоги::Порядок::Сначала_надписи);
    EXPECT_EQ(Приложение::Текущее().Передний(), &Экр("Рез"));
    EXPECT_EQ(Э("Рез", "Label3").Caption(), QStringLiteral("0"));
    EXPECT_EQ(Э("Рез", "Label9").Caption(), QStringLiteral(" Ло1,  Ло3"));
    EXPECT_EQ(Э("Рез", "Label2").Caption(), QStringLiteral("Неправильные ответы: Ло16/2"));
    EXPECT_EQ(Э("Рез", "Label6").Caption(), QStringLiteral("0"));

    // The showing first: the labels are written after the Activate, which divides by 1 but leaves
    // the count at 0.
    Экр("Тит").Show();
    Модуль1::Кол_вопросов = 0;
    // If the Activate stored its divisor in the count, Label3, written afterwards, would read 1
    // here.
    итоги::Показать_итоги(итоги::Порядок::Сначала_показ);
    EXPECT_EQ(Э("Рез", "Label3").Caption(), QStringLiteral("0"));

    // A "Результат" button pressed with no question worked on.
    Экр("Тит").Show();
    Модуль1::Кол_вопросов = 0;
    итоги::Показать_итоги(итоги::Порядок::Сначала_надписи);
    итоги::Оценка_кнопки();
    EXPECT_EQ(Модуль1::Кол_вопросов, 0);
    EXPECT_EQ(Модуль1::Доля_верных, 0.0f);
    EXPECT_EQ(Э("Рез", "Оц_рез").Caption(), итоги::Строки_кнопок().мало);
}

// The greeting goes by the last letter alone. A small Cyrillic "а" or "я" gives "Уважаемая", so
// Илья gets it too; a capital "А", the Latin "a" of Petrova, a consonant or an empty surname gives
// "Уважаемый". An empty surname still leaves both blanks before the exclamation mark.
TEST_F(Оболочка, ПриветствиеПоФамилии) {
    const struct {
        QString фамилия, приветствие;
    } случаи[] = {
        {QStringLiteral("Иванова"), QStringLiteral(" Уважаемая  Иванова!")},
        {QStringLiteral("Илья"), QStringLiteral(" Уважаемая  Илья!")},
        {QStringLiteral("ИВАНОВА"), QStringLiteral(" Уважаемый  ИВАНОВА!")},
        {QStringLiteral("Petrova"), QStringLiteral(" Уважаемый  Petrova!")},
        {QStringLiteral("Петров"), QStringLiteral(" Уважаемый  Петров!")},
        {QString(), QStringLiteral(" Уважаемый  !")},
    };
    Экран& тит = Титул();
    for (const auto& с : случаи) {
        // Setting the text also updates Модуль1::Фамилия, with no key typed.
        тит(QStringLiteral("Text1")).SetText(с.фамилия);
        тит.Show();
        итоги::Показать_результат();
        EXPECT_EQ(Э("Рез", "Объ_рез").Caption(), с.приветствие) << с.фамилия;
    }
}

TEST_F(Оболочка, РаскладкаЭкранаРезультатов) {
    for (const QSize дисплей : {QSize(1024, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(дисплей.width()).arg(дисплей.height()).toStdString());
        Приложение::Текущее().Сбросить();
        shell::Зарегистрировать();
        // The display size is set before the result screen is shown, since the positions are
        // worked out from it.
        Приложение::Текущее().Задать_дисплей(дисплей.width(), дисплей.height());
        // 5 of 6 is about 0.83, the middle band, whose line is the longest of the four, so the
        // centring and the fit on the screen are checked with the widest text.
        Задать_счёт(6, 5);
        итоги::Показать_результат();
        // Positions are in units of 15 to the pixel: 1024 by 768 becomes 15360 by 11520.
        const double W = дисплей.width() * 15.0, H = дисплей.height() * 15.0;
        Экран& рез = Экр("Рез");
        EXPECT_EQ(рез.Width(), W);
        EXPECT_EQ(рез.Height(), H);
        auto э = [&](const char* имя) -> Элемент& { return рез(QString::fromUtf8(имя)); };
        EXPECT_DOUBLE_EQ(э("Выход").Top(), 0.9 * H);
        EXPECT_DOUBLE_EQ(э("Меню").Left(), 0.23 * W);
        EXPECT_DOUBLE_EQ(э("Выход").Left(), 0.72 * W);
        EXPECT_DOUBLE_EQ(э("Label3").Left(), э("Label1").Left() + 3852);
        EXPECT_DOUBLE_EQ(э("Label6").Top(), 0.02 * H + 0.15 * H + 372);
        // The pictures hang from a fraction of the width, not of the height.
        EXPECT_DOUBLE_EQ(э("Image1").Top(), 0.02 * W);
        EXPECT_DOUBLE_EQ(э("Image2").Top(), 0.02 * W);
        EXPECT_DOUBLE_EQ(э("Image1").Left(), (W - 1635) * 0.88);
        EXPECT_DOUBLE_EQ(э("Image1").Height(), 1845);
        EXPECT_DOUBLE_EQ(э("Image2").Height(), 2100);
        // The lower rows combine a fraction of the height with fixed offsets. At H = 11520, Label2
        // stands at 2880 + 624 = 3504, Label9 at 5139, Оц_рез at 8595, Label10 at 9171 and
        // Command3 at 9543, above Выход at 10368. Changing one offset moves the rows below it as
        // well.
        const double S = 372 + 252;
        EXPECT_DOUBLE_EQ(э("Label2").Top(), 0.25 * H + S);
        EXPECT_DOUBLE_EQ(э("Label9").Top(), 0.25 * H + S + 1635);
        EXPECT_DOUBLE_EQ(э("Оц_рез").Top(), 0.55 * H + S + 1635);
        EXPECT_DOUBLE_EQ(э("Label10").Top(), 0.6 * H + S + 1635);
        EXPECT_DOUBLE_EQ(э("Command3").Top(), 0.6 * H + S + 1635 + 372);
        EXPECT_DOUBLE_EQ(э("Command1").Left(), э("Label10").Left());
        // Command2 and Command4 are placed back from one point, 5892 to the right of Label10, so
        // they start 5280 and 4920 from its left edge.
        EXPECT_DOUBLE_EQ(э("Command2").Left() + 612, э("Label10").Left() + 5892);
        EXPECT_DOUBLE_EQ(э("Command4").Left() + 972, э("Label10").Left() + 5892);
        EXPECT_DOUBLE_EQ(э("Оц_рез").Left(), (W - э("Оц_рез").Width()) / 2);
        // These two left positions are absolute and stay the same on both displays.
        EXPECT_DOUBLE_EQ(э("Объ_рез").Left(), 6870);
        EXPECT_DOUBLE_EQ(э("Label2").Left(), 2220);
        // Every control lies on the screen.
        const QRectF экран(0, 0, W, H);
        // Hidden controls are checked too, such as Image2 at this score. The smaller display is
        // the tighter case, because the fixed offsets take a larger share of its height.
        for (const auto& элемент : рез.Элементы())
            EXPECT_TRUE(экран.contains(QRectF(элемент->Left(), элемент->Top(), элемент->Width(), элемент->Height())))
                << элемент->Name();
    }
}
