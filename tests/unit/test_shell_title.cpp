// The title screen: the surname box and its key mapping, the prompt, the section buttons, the hover
// colours and the layout.
#include "shell_fixture.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace формы;

namespace {

const QString Просьба = QStringLiteral(" Введите свою фамилию ");
const QString Отказ = QStringLiteral(" Пожалуйста, зарегистрируйтесь! ");

// A list screen standing in for a section: its showing is written among the cues, so that the
// order of "click2" and the showing can be read off one list.
void Зарегистрировать_список(const QString& имя) {
    Приложение::Текущее().Зарегистрировать(имя, [имя] {
        auto экран = std::make_unique<формы::Экран>(имя);
        экран->Activate = [имя] { Звук(QStringLiteral("показ ") + имя); };
        return экран;
    });
}

const QStringList разделы = {QStringLiteral("Код_инф1"), QStringLiteral("Код_инф2"), QStringLiteral("Логика1"),
                             QStringLiteral("Логика2"),  QStringLiteral("Программирование"), QStringLiteral("Инф_тех"),
                             QStringLiteral("Демо2009")};

}  // namespace

TEST_F(Оболочка, ЗагрузкаИграетЗаставкуИЗанимаетЭкран) {
    Экран& тит = Экр("Тит");
    тит.Show();
    EXPECT_EQ(звук->сыгранные, QStringList{QStringLiteral("J0074827")});
    EXPECT_EQ(тит.Caption(), QStringLiteral("Ортивел по информатике"));
    EXPECT_EQ(тит.Left(), 0);
    EXPECT_EQ(тит.Top(), 0);
    EXPECT_EQ(тит.Width(), 15360);
    EXPECT_EQ(тит.Height(), 11520);
    EXPECT_EQ(тит.Фокус(), &тит(QStringLiteral("Text1")));
    EXPECT_EQ(Э("Тит", "Label2").Caption(), QStringLiteral("Введите свою фамилию"));
    EXPECT_EQ(Э("Тит", "Label2").ForeColor(), 0x00FFFFu);
    EXPECT_FALSE(Э("Тит", "Label2").Opaque());
}

TEST_F(Оболочка, РаскладкаТитульногоЭкрана) {
    Титул();
    const double W = 15360, H = 11520;
    struct {
        const char* имя;
        double left, top;
    } места[] = {
        {"Код_инф1", (W - 7224) * 0.33, 0.45 * H},
        {"Код_инф2", (W - 7224) * 0.33, 0.45 * H + 882},
        {"Логика1", (W - 7224) * 0.33, 0.45 * H + 1800},
        {"Логика2", (W - 7224) * 0.667 + 3612, 0.45 * H},
        {"Программирование", (W - 7224) * 0.667 + 3612, 0.45 * H + 882},
        {"Инф_тех", (W - 7224) * 0.667 + 3612, 0.45 * H + 1800},
        {"Демо2009", (W - 3612) * 0.5, 0.45 * H + 2700},
        {"Text1", (W - 4452) * 0.5, (H - 420) * 0.3},
        {"Результат", 0.68 * W, 0.9 * H},
        {"О_программе", 0.25 * W, 0.9 * H},
        {"Label1", 0.25 * W, 0.85 * H},
        {"Image1", (W - 8760) * 0.5, (H - 780) * 0.07},
        {"Image2", 0.7 * W, 0.156 * H},
        {"Picture1", 0.1 * W, 0.17 * H},
    };
    for (const auto& м : места) {
        EXPECT_DOUBLE_EQ(Э("Тит", м.имя).Left(), м.left) << м.имя;
        EXPECT_DOUBLE_EQ(Э("Тит", м.имя).Top(), м.top) << м.имя;
    }
    EXPECT_DOUBLE_EQ(Э("Тит", "Демо2009").Height(), 740);
    EXPECT_DOUBLE_EQ(Э("Тит", "Image2").Width(), 0.15 * W);
    EXPECT_DOUBLE_EQ(Э("Тит", "Image2").Height(), 0.2 * H);
    EXPECT_DOUBLE_EQ(Э("Тит", "Image1").Width(), 8760);
    EXPECT_DOUBLE_EQ(Э("Тит", "Image1").Height(), 780);
    EXPECT_DOUBLE_EQ(Э("Тит", "Picture1").Width(), 2532);
    EXPECT_DOUBLE_EQ(Э("Тит", "Picture1").Height(), 1692);
    for (const char* имя : {"Label2", "Label3"}) {
        const Элемент& э = Э("Тит", имя);
        EXPECT_DOUBLE_EQ(э.Left(), (W - э.Width()) * 0.5) << имя;
        EXPECT_GT(э.Width(), 0) << имя;
    }
    EXPECT_DOUBLE_EQ(Э("Тит", "Label2").Top(), (H - Э("Тит", "Label2").Height()) * 0.26);
    EXPECT_DOUBLE_EQ(Э("Тит", "Label3").Top(), (H - Э("Тит", "Label3").Height()) * 0.4);
}

TEST_F(Оболочка, ТитульныйЭкранЦеликомНаЭкранеИКнопкиНеНалегают) {
    for (const QSize дисплей : {QSize(1024, 768), QSize(1920, 1080), QSize(1280, 1024)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(дисплей.width()).arg(дисплей.height()).toStdString());
        Приложение::Текущее().Сбросить();
        shell::Зарегистрировать();
        Приложение::Текущее().Задать_дисплей(дисплей.width(), дисплей.height());
        Титул();
        const QRectF экран(0, 0, дисплей.width() * 15.0, дисплей.height() * 15.0);
        std::vector<std::pair<QString, QRectF>> места;
        for (const auto& э : Экр("Тит").Элементы()) {
            const QRectF место(э->Left(), э->Top(), э->Width(), э->Height());
            EXPECT_TRUE(экран.contains(место)) << э->Name();
            места.emplace_back(э->Name(), место);
        }
        // The pictures, the prompt, the box and the buttons each have their own place.
        for (size_t i = 0; i < места.size(); ++i)
            for (size_t j = i + 1; j < места.size(); ++j)
                EXPECT_FALSE(места[i].second.intersects(места[j].second)) << места[i].first << " / " << места[j].first;
    }
}

TEST_F(Оболочка, ФамилияНабираетсяКириллицейСЛатинскойРаскладки) {
    Титул();
    Элемент& поле = Э("Тит", "Text1");
    ASSERT_FALSE(Раскладка::Текущая().Русская());
    // Shift+B and then the keys of "ванов": the first key switches the layout to Russian.
    Набрать(поле, QStringLiteral("Bdfyjd"));
    EXPECT_EQ(поле.Text(), QStringLiteral("Иванов"));
    EXPECT_EQ(Модуль1::Фамилия, QStringLiteral("Иванов"));
    EXPECT_TRUE(Раскладка::Текущая().Русская());
    EXPECT_TRUE(звук->сыгранные.isEmpty());
}

TEST_F(Оболочка, ЗаглавныеЛатинскиеБуквыСтановятсяКириллическими) {
    Титул();
    Элемент& поле = Э("Тит", "Text1");
    for (const char16_t c : {u'S', u'K', u'B'}) {
        Раскладка::Текущая().Задать(false);
        Набрать(поле, QString(QChar(c)));
    }
    EXPECT_EQ(Модуль1::Фамилия, QStringLiteral("ЫЛИ"));
}

TEST_F(Оболочка, ЗнакиРусскойРаскладкиТожеПереводятся) {
    Титул();
    Элемент& поле = Э("Тит", "Text1");
    Раскладка::Текущая().Включить_русскую();
    // On the Russian layout these keys give "," "." ";" ":" and the double quote.
    Набрать(поле, QStringLiteral("?/$^@"));
    EXPECT_EQ(поле.Text(), QStringLiteral("бюжЖЭ"));
}

TEST_F(Оболочка, ЦифрыКосаяЧертаИВопросОтбрасываются) {
    Титул();
    Элемент& поле = Э("Тит", "Text1");
    Э("Тит", "Логика1").Click();  // the refusal look
    Набрать(поле, QStringLiteral("0123456789/?"));
    EXPECT_TRUE(поле.Text().isEmpty());
    EXPECT_FALSE(Раскладка::Текущая().Русская());
    // Nothing but a kept key takes the refusal look away.
    EXPECT_EQ(Э("Тит", "Label2").Caption(), Отказ);
    EXPECT_EQ(Э("Тит", "Label2").ForeColor(), 0x0000FFu);
}

TEST_F(Оболочка, ФигурнаяСкобкаИТильдаНеПереключаютРаскладку) {
    Титул();
    Элемент& поле = Э("Тит", "Text1");
    Набрать(поле, QStringLiteral("}~ -"));
    EXPECT_EQ(поле.Text(), QStringLiteral("}~ -"));
    EXPECT_FALSE(Раскладка::Текущая().Русская());
    Набрать(поле, QStringLiteral("^"));
    EXPECT_EQ(поле.Text(), QStringLiteral("}~ -Ж"));
    EXPECT_TRUE(Раскладка::Текущая().Русская());
}

// A letter the code page does not have cannot be typed or pasted into the box: what the box and
// the greeting show is what the log writes.
TEST_F(Оболочка, БукваВнеКодовойСтраницыНеВходитВФамилию) {
    Титул();
    Элемент& поле = Э("Тит", "Text1");
    Раскладка::Текущая().Включить_русскую();
    Набрать(поле, QStringLiteral("Әлиев"));
    EXPECT_EQ(поле.Text(), QStringLiteral("лиев"));
    EXPECT_EQ(Модуль1::Фамилия, QStringLiteral("лиев"));
    поле.SetText({});
    QGuiApplication::clipboard()->setText(QStringLiteral("Ғани Ωмега"));
    Нажать_клавишу(поле, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(поле.Text(), QStringLiteral("ани мега"));
    EXPECT_EQ(Модуль1::Фамилия, QStringLiteral("ани мега"));
    EXPECT_EQ(В_1251(Модуль1::Фамилия), QByteArray("\xE0\xED\xE8 \xEC\xE5\xE3\xE0"));
}

// The tab order runs through the picture box Picture1 between О_программе and Код_инф2.
TEST_F(Оболочка, ПорядокОбходаТитульногоЭкрана) {
    Экран& тит = Титул();
    QStringList порядок;
    for (int i = 0; i < 11; ++i) {
        порядок << тит.Фокус()->Name();
        Нажать_клавишу(*тит.Фокус(), Qt::Key_Tab, QStringLiteral("\t"));
    }
    EXPECT_EQ(порядок, (QStringList{"Text1", "Код_инф1", "Логика1", "Программирование", "Инф_тех", "Результат",
                                    "О_программе", "Picture1", "Код_инф2", "Демо2009", "Логика2"}));
    EXPECT_EQ(тит.Фокус()->Name(), QStringLiteral("Text1"));  // round again
    // Enter on the picture presses nothing: the screen has no default button.
    Э("Тит", "Picture1").SetFocus();
    Нажать_клавишу(Э("Тит", "Picture1"), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(звук->сыгранные.isEmpty());
    EXPECT_EQ(Приложение::Текущее().Передний(), &тит);
}

TEST_F(Оболочка, ОтказИВозвратПодсказки) {
    Экран& тит = Титул();
    Элемент& подсказка = Э("Тит", "Label2");
    Элемент& поле = Э("Тит", "Text1");
    Э("Тит", "Результат").SetFocus();

    // Refusal: every section button with an empty surname.
    for (const QString& раздел : разделы) {
        звук->сыгранные.clear();
        Э("Тит", "Результат").SetFocus();
        тит(раздел).Click();
        EXPECT_EQ(подсказка.Caption(), Отказ) << раздел;
        EXPECT_EQ(подсказка.ForeColor(), 0x0000FFu);
        EXPECT_TRUE(подсказка.Opaque());
        EXPECT_EQ(подсказка.BackColor(), 0x10FFFFu);
        EXPECT_EQ(тит.Фокус(), &поле) << раздел;
        EXPECT_EQ(звук->сыгранные, QStringList{QStringLiteral("error")}) << раздел;
        EXPECT_EQ(Приложение::Текущее().Передний(), &тит);
    }

    // Backspace is a kept key: the asking look comes back.
    Нажать_клавишу(поле, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(подсказка.Caption(), Просьба);
    EXPECT_EQ(подсказка.ForeColor(), 0x00FFFFu);
    EXPECT_FALSE(подсказка.Opaque());

    // Refused again, then a surname pasted in (no key typed): an accepted click restores only the caption.
    тит(QStringLiteral("Логика1")).Click();
    поле.SetText(QStringLiteral("Петров"));
    EXPECT_EQ(Модуль1::Фамилия, QStringLiteral("Петров"));
    звук->сыгранные.clear();
    тит(QStringLiteral("Логика1")).Click();
    EXPECT_EQ(подсказка.Caption(), Просьба);
    EXPECT_EQ(подсказка.ForeColor(), 0x0000FFu);
    EXPECT_TRUE(подсказка.Opaque());
    // No list screen of that section exists here: nothing more happens.
    EXPECT_TRUE(звук->сыгранные.isEmpty());
    EXPECT_EQ(Приложение::Текущее().Передний(), &тит);

    // Clearing the box empties the surname again, and the sections refuse again.
    поле.SetText(QString());
    EXPECT_TRUE(Модуль1::Фамилия.isEmpty());
    тит(QStringLiteral("Логика2")).Click();
    EXPECT_EQ(подсказка.Caption(), Отказ);

    // Blanks alone are no surname; blanks around a name stay as typed.
    поле.SetText(QStringLiteral("   "));
    тит(QStringLiteral("Логика2")).Click();
    EXPECT_EQ(подсказка.Caption(), Отказ);
    поле.SetText(QStringLiteral(" Петров "));
    тит(QStringLiteral("Логика2")).Click();
    EXPECT_EQ(подсказка.Caption(), Просьба);
    EXPECT_EQ(Модуль1::Фамилия, QStringLiteral(" Петров "));
}

TEST_F(Оболочка, РазделыОткрываютсяСЩелчкомВСвоёмПорядке) {
    const struct {
        const char* кнопка;
        const char* список;
        QStringList звуки;
    } случаи[] = {
        {"Код_инф1", "КИ_1", {"показ КИ_1", "click2"}},
        {"Код_инф2", "КИ_2", {"показ КИ_2", "click2"}},
        {"Логика1", "ЛО", {"click2", "показ ЛО"}},
        {"Логика2", "ЛОГ2", {"click2", "показ ЛОГ2"}},
        {"Программирование", "АП", {"показ АП"}},
        {"Инф_тех", "ИТ", {"показ ИТ"}},
        {"Демо2009", "Дем09", {"показ Дем09"}},
    };
    for (const auto& с : случаи) Зарегистрировать_список(QString::fromUtf8(с.список));
    Экран& тит = Титул();
    Модуль1::Фамилия.clear();
    Э("Тит", "Text1").SetText(QStringLiteral(" Ли "));  // blanks around a name leave it a surname
    for (const auto& с : случаи) {
        тит.Show();
        звук->сыгранные.clear();
        тит(QString::fromUtf8(с.кнопка)).Click();
        EXPECT_EQ(звук->сыгранные, с.звуки) << с.кнопка;
        EXPECT_EQ(Приложение::Текущее().Передний(), &Экр(с.список)) << с.кнопка;
    }
}

TEST_F(Оболочка, СправкаИРезультатБезФамилии) {
    Экран& тит = Титул();
    тит(QStringLiteral("О_программе")).Click();
    EXPECT_EQ(звук->сыгранные, QStringList{QStringLiteral("click2")});
    EXPECT_EQ(Приложение::Текущее().Передний(), &Экр("Справка"));

    тит.Show();
    звук->сыгранные.clear();
    тит(QStringLiteral("Результат")).Click();
    // The title's click, then the result screen's own Activate (no mark cue with no questions).
    EXPECT_EQ(звук->сыгранные, (QStringList{QStringLiteral("click2"), QStringLiteral("click2")}));
    EXPECT_EQ(Приложение::Текущее().Передний(), &Экр("Рез"));
    EXPECT_EQ(Э("Тит", "Label2").Caption(), QStringLiteral("Введите свою фамилию"));
}

TEST_F(Оболочка, ЦветаПриНаведении) {
    Экран& тит = Титул();
    auto цвет = [&](const QString& имя) { return тит(имя).BackColor(); };
    auto все_разделы = [&](uint32_t ожидаемый) {
        for (const QString& р : разделы) EXPECT_EQ(цвет(р), ожидаемый) << р;
    };

    // An empty box: the section buttons do not light up; О программе and Результат always do.
    тит(QStringLiteral("Логика1")).MouseMove();
    тит(QStringLiteral("Демо2009")).MouseMove();
    все_разделы(0x80FFFF);
    тит(QStringLiteral("О_программе")).MouseMove();
    тит(QStringLiteral("Результат")).MouseMove();
    EXPECT_EQ(цвет(QStringLiteral("О_программе")), 0x80FFFFu);
    EXPECT_EQ(цвет(QStringLiteral("Результат")), 0x80FFFFu);
    тит.MouseMove();
    EXPECT_EQ(цвет(QStringLiteral("О_программе")), 0x0000FFu);
    EXPECT_EQ(цвет(QStringLiteral("Результат")), 0x0000FFu);

    тит(QStringLiteral("Text1")).SetText(QStringLiteral("Сидоров"));
    // Moving from one section button onto another leaves the first lit.
    тит(QStringLiteral("Код_инф1")).MouseMove();
    тит(QStringLiteral("Инф_тех")).MouseMove();
    EXPECT_EQ(цвет(QStringLiteral("Код_инф1")), 0x80C0FFu);
    EXPECT_EQ(цвет(QStringLiteral("Инф_тех")), 0x80C0FFu);
    EXPECT_EQ(цвет(QStringLiteral("Демо2009")), 0x80FFFFu);
    // The demo button resets the six others; the six reset only the demo button.
    тит(QStringLiteral("Демо2009")).MouseMove();
    EXPECT_EQ(цвет(QStringLiteral("Демо2009")), 0x80C0FFu);
    EXPECT_EQ(цвет(QStringLiteral("Код_инф1")), 0x80FFFFu);
    EXPECT_EQ(цвет(QStringLiteral("Инф_тех")), 0x80FFFFu);
    тит(QStringLiteral("Логика2")).MouseMove();
    EXPECT_EQ(цвет(QStringLiteral("Логика2")), 0x80C0FFu);
    EXPECT_EQ(цвет(QStringLiteral("Демо2009")), 0x80FFFFu);
    тит(QStringLiteral("Результат")).MouseMove();
    // The screen itself puts everything back.
    тит.MouseMove();
    все_разделы(0x80FFFF);
    EXPECT_EQ(цвет(QStringLiteral("Результат")), 0x0000FFu);
    EXPECT_EQ(цвет(QStringLiteral("О_программе")), 0x0000FFu);
}

TEST_F(Оболочка, ПослеМенюПодсказкаСкрытаНаВесьПрогон) {
    Экран& тит = Титул();
    тит(QStringLiteral("Результат")).Click();
    Э("Рез", "Меню").Click();
    EXPECT_EQ(Приложение::Текущее().Передний(), &тит);
    Элемент& подсказка = Э("Тит", "Label2");
    EXPECT_FALSE(подсказка.Visible());

    Э("Тит", "Результат").SetFocus();
    звук->сыгранные.clear();
    тит(QStringLiteral("Демо2009")).Click();
    EXPECT_EQ(звук->сыгранные, QStringList{QStringLiteral("error")});
    EXPECT_EQ(тит.Фокус(), &тит(QStringLiteral("Text1")));
    EXPECT_FALSE(подсказка.Visible());
    Набрать(тит(QStringLiteral("Text1")), QStringLiteral("x"));
    EXPECT_FALSE(подсказка.Visible());
    EXPECT_EQ(подсказка.Caption(), Просьба);
}

// While the title waits for the surname, the help and every section's list are loaded ahead, none
// of them shown: the title stays in front, and a list runs its Activate only when it is shown.
TEST_F(Оболочка, ПокаТитулЖдётСправкаИСпискиЗагружаютсяЗаранее) {
    const QStringList списки = {QStringLiteral("КИ_1"), QStringLiteral("КИ_2"), QStringLiteral("ЛО"),
                                QStringLiteral("ЛОГ2"), QStringLiteral("АП"),   QStringLiteral("ИТ")};
    for (const QString& с : списки) Зарегистрировать_список(с);
    auto& п = Приложение::Текущее();
    const auto загружены = [&] {
        if (!Экр("Справка").Загружен()) return false;
        for (const QString& с : списки)
            if (!п.Существующий(с) || !п.Существующий(с)->Загружен()) return false;
        return true;
    };
    п.Окно()->show();
    Экран& тит = Титул();
    for (int i = 0; i < 50 && !загружены(); ++i) {
        п.Окно()->repaint();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(загружены());
    EXPECT_EQ(п.Передний(), &тит);
    EXPECT_TRUE(звук->сыгранные.filter(QStringLiteral("показ")).isEmpty());
    Набрать(Э("Тит", "Text1"), QStringLiteral("Ivanov"));
    Э("Тит", "Логика1").Нажать();
    EXPECT_EQ(п.Передний(), п.Существующий(QStringLiteral("ЛО")));
    EXPECT_TRUE(звук->сыгранные.contains(QStringLiteral("показ ЛО")));
    п.Окно()->hide();
}
