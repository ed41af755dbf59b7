// The help screen: its text, its layout (made once) and the way back.
#include "shell_fixture.h"

#include <QFontMetricsF>

using namespace формы;

// The split is on the whole CR LF pair, so six pieces mean five breaks, and the separate counts of
// each character rule out a lone one inside a paragraph.
TEST_F(Оболочка, ТекстСправкиШестьАбзацев) {
    const QString текст = shell::Текст_справки();
    const QStringList абзацы = текст.split(QStringLiteral("\r\n"));
    // ASSERT stops the test here on a wrong count, since the indexing below relies on the pieces
    // being there.
    ASSERT_EQ(абзацы.size(), 6);
    EXPECT_EQ(абзацы[0], QString(79, u' ') + QStringLiteral("О программе \"Ортивел по информатике\""));
    // Starts at 1 because the heading is pushed by 79 blanks and has its own check. The last piece
    // must hold words too, so the text cannot end in a break.
    for (int i = 1; i < абзацы.size(); ++i) {
        EXPECT_TRUE(абзацы[i].startsWith(QStringLiteral("  "))) << i;
        EXPECT_FALSE(абзацы[i].trimmed().isEmpty()) << i;
    }
    // Only CR LF pairs break it.
    EXPECT_EQ(текст.count(u'\r'), 5);
    EXPECT_EQ(текст.count(u'\n'), 5);
    // The buttons it names are named as the screens caption them.
    for (const char* кнопка : {"\"Вопросы в случайном порядке\"", "\"Далее\"", "\"Вопросы\"", "\"ОК\"", "\"Результат\"",
                               "\"Меню\"", "\"Выход\"", "\"Хотите напечатать свои результаты?\"", "\"Нет\"", "\"Да\"",
                               "\"Повтор\""})
        EXPECT_TRUE(текст.contains(QString::fromUtf8(кнопка))) << кнопка;
}

TEST_F(Оболочка, СправкаРазмещаетсяОдинРаз) {
    Экран& тит = Титул();
    тит(QStringLiteral("О_программе")).Click();
    Экран& справка = Экр("Справка");
    EXPECT_EQ(справка.Caption(), QStringLiteral("Form1"));
    // Sizes are in twips, 15 to a pixel: a 1024 by 768 display gives 15360 by 11520.
    const double W = 15360, H = 11520;
    Элемент& текст = справка(QStringLiteral("Label1"));
    Элемент& в_начало = справка(QStringLiteral("Command1"));
    Элемент& знаки = справка(QStringLiteral("Image1"));
    EXPECT_EQ(справка.Width(), W);
    EXPECT_EQ(справка.Height(), H);
    EXPECT_DOUBLE_EQ(текст.Left(), 0.05 * W);
    EXPECT_DOUBLE_EQ(текст.Top(), 0.05 * H);
    EXPECT_DOUBLE_EQ(текст.Width(), 0.95 * W);
    // The text ends at 0.05 + 0.66 = 0.71 of the height, exactly where the picture's top is
    // expected.
    EXPECT_DOUBLE_EQ(текст.Height(), 0.66 * H);
    EXPECT_DOUBLE_EQ(в_начало.Left(), (W - 1452) / 2);
    // The share is taken of the height left free by the button: (11520 - 492) * 0.95 = 10476.6, so
    // its lower edge, 10968.6, is still on the screen.
    EXPECT_DOUBLE_EQ(в_начало.Top(), (H - 492) * 0.95);
    EXPECT_DOUBLE_EQ(знаки.Width(), 8115);
    EXPECT_DOUBLE_EQ(знаки.Height(), 1815);
    EXPECT_DOUBLE_EQ(знаки.Left(), (W - 8115) * 0.5);
    EXPECT_DOUBLE_EQ(знаки.Top(), 0.71 * H);

    // A second opening only brings it to the front, even on another display size.
    справка(QStringLiteral("Command1")).Click();
    // A layout made anew would show here: 800 pixels are 12000 twips, and the text would be 11400
    // wide instead of 14592.
    Приложение::Текущее().Задать_дисплей(800, 600);
    звук->сыгранные.clear();
    тит(QStringLiteral("О_программе")).Click();
    // Compared by address, so the second opening must bring up the same screen object.
    EXPECT_EQ(Приложение::Текущее().Передний(), &справка);
    EXPECT_EQ(звук->сыгранные, QStringList{QStringLiteral("click2")});
    EXPECT_DOUBLE_EQ(текст.Width(), 0.95 * W);
    EXPECT_DOUBLE_EQ(в_начало.Top(), (H - 492) * 0.95);
    EXPECT_DOUBLE_EQ(справка.Width(), W);
}

TEST_F(Оболочка, ТекстСправкиПомещаетсяЦеликом) {
    for (const QSize дисплей : {QSize(1024, 768), QSize(1920, 1080), QSize(1280, 1024)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(дисплей.width()).arg(дисплей.height()).toStdString());
        // The layout is made at the first opening and then kept, so each size needs a reset and a
        // new registration, with the display set before the help opens.
        Приложение::Текущее().Сбросить();
        shell::Зарегистрировать();
        Приложение::Текущее().Задать_дисплей(дисплей.width(), дисплей.height());
        Титул()(QStringLiteral("О_программе")).Click();
        Элемент& текст = Э("Справка", "Label1");
        const QFontMetricsF fm(В_шрифт(текст.Font()));
        // These are the lines as the label wraps them, not the paragraphs, so their number times
        // the font height is the room really needed. Font metrics are in pixels, hence the
        // division of twips by 15.
        const QStringList строки = текст.Строки_надписи();
        EXPECT_LE(fm.height() * строки.size(), текст.Height() / 15.0);
        for (const QString& с : строки) EXPECT_LE(fm.horizontalAdvance(с), текст.Width() / 15.0) << с;
        // The heading stays on its own line, pushed toward the middle.
        EXPECT_EQ(строки[0], QString(79, u' ') + QStringLiteral("О программе \"Ортивел по информатике\""));
        // The key to the signs and the button stay on the screen and clear of each other.
        const Элемент& знаки = Э("Справка", "Image1");
        const Элемент& в_начало = Э("Справка", "Command1");
        EXPECT_LE(знаки.Top() + знаки.Height(), в_начало.Top());
        EXPECT_LE(в_начало.Top() + в_начало.Height(), дисплей.height() * 15.0);
    }
}

TEST_F(Оболочка, ВНачалоВозвращаетКФамилии) {
    Экран& тит = Титул();
    тит(QStringLiteral("Text1")).SetText(QStringLiteral("Смирнова"));
    тит(QStringLiteral("О_программе")).Click();
    // Drops the cue of opening the help, so that the one checked below belongs to the way back.
    звук->сыгранные.clear();
    Э("Справка", "Command1").Click();
    EXPECT_EQ(звук->сыгранные, QStringList{QStringLiteral("click2")});
    EXPECT_EQ(Приложение::Текущее().Передний(), &тит);
    EXPECT_EQ(тит.Фокус(), &тит(QStringLiteral("Text1")));
    EXPECT_EQ(тит(QStringLiteral("Text1")).Text(), QStringLiteral("Смирнова"));
    // The surname has to outlive the trip in both places: the field on the screen and the shared
    // state that the results are made from.
    EXPECT_EQ(Модуль1::Фамилия, QStringLiteral("Смирнова"));
}
