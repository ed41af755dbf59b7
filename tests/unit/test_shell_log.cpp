// The way out of the program: the result log line, the printing question and the printed page.
#include "shell_fixture.h"

#include "platform/file_write.h"

#include <QFontMetricsF>

using namespace формы;

namespace {

// A list of `длина` characters, each telling its place, so that order and loss both show.
QString Список_длины(int длина) {
    QString список;
    // The letters run in a cycle of 32, so place 32 starts again with the first one.
    for (int i = 0; i < длина; ++i) список += QChar(u'А' + (i % 32)) ;
    // Every tenth place gets the digit of its tens instead: place 30 holds 3, place 120 holds 2.
    // Pieces joined in the wrong order then differ from the list even where the letters alone
    // might agree.
    for (int i = 0; i < длина; i += 10) список[i] = QChar(u'0' + (i / 10) % 10);
    return список;
}

// Up on the result screen, with the run's results in the state.
void Результаты(const QString& фамилия, int вопросов, int верных, const QString& верные, const QString& неверные) {
    Screens(QStringLiteral("Тит")).Show();
    // The surname goes in through the field, as a pupil types it, while the counts and lists are
    // put straight into the state. All of it must be there before the result screen is made up
    // from it.
    Screens(QStringLiteral("Тит"))(QStringLiteral("Text1")).SetText(фамилия);
    // The state keeps 16-bit counts, so callers must stay within 32767.
    Модуль1::Кол_вопросов = static_cast<int16_t>(вопросов);
    Модуль1::Кол_верных = static_cast<int16_t>(верных);
    Модуль1::Список_верных = верные;
    Модуль1::Список_неверных = неверные;
    итоги::Показать_результат();
}

class Принтер_с_сообщением : public Печатающее_устройство {
public:
    explicit Принтер_с_сообщением(Итог_печати итог) : итог_(std::move(итог)) {}
    Итог_печати Напечатать(const QStringList& строки) override {
        напечатано = строки;
        return итог_;
    }
    QStringList напечатано;

private:
    Итог_печати итог_;
};

}  // namespace

// The expected bytes are spelled out by hand rather than made with the helper В_1251, so the
// encoding is tested along with the wording.
TEST_F(Оболочка, СтрокаЖурналаПобайтно) {
    const QDateTime момент(QDate(2009, 3, 5), QTime(9, 7, 3));
    // In the expected bytes a literal is closed before a digit, as in "\xCB\xEE" "1", because a
    // hex escape would otherwise take the digit as part of itself.
    const QByteArray строка = shell::Строка_журнала(момент, QStringLiteral("Иванов"), 5, 3, QStringLiteral(" Ло1,  Ло2"),
                                                    QStringLiteral("Ло16/2, Ло3/1"));
    // "Иванов" and the literals in Windows-1251, byte for byte.
    const QByteArray ожидаемая =
        QByteArray("05.03.2009 9:07:03") + "\xC8\xE2\xE0\xED\xEE\xE2" + ", \xE2\xEE\xEF\xF0\xEE\xF1\xEE\xE2" + " 5 " +
        ", \xEF\xF0\xE0\xE2\xE8\xEB\xFC\xED\xFB\xF5 \xEE\xF2\xE2\xE5\xF2\xEE\xE2" + " 3 " +
        ", \xEF\xF0\xE0\xE2\xE8\xEB\xFC\xED\xFB\xE5 \xEE\xF2\xE2\xE5\xF2\xFB: " + " \xCB\xEE" "1,  \xCB\xEE" "2" +
        ", \xED\xE5\xEF\xF0\xE0\xE2\xE8\xEB\xFC\xED\xFB\xE5 \xEE\xF2\xE2\xE5\xF2\xFB: " + "\xCB\xEE" "16/2, \xCB\xEE" "3/1" +
        "\r\n";
    EXPECT_EQ(строка, ожидаемая);
}

// Day, month, minute and second keep two digits, but the hour loses its leading zero: 9:07:03, and
// 0:00:00 at midnight.
TEST_F(Оболочка, ФормаДатыЧиселИПустаяФамилия) {
    const struct {
        QDateTime момент;
        const char* текст;
    } даты[] = {
        {QDateTime(QDate(2009, 3, 5), QTime(9, 7, 3)), "05.03.2009 9:07:03"},
        {QDateTime(QDate(2010, 12, 31), QTime(23, 59, 59)), "31.12.2010 23:59:59"},
        {QDateTime(QDate(2011, 1, 1), QTime(0, 0, 0)), "01.01.2011 0:00:00"},
    };
    for (const auto& д : даты) EXPECT_EQ(shell::Дата_и_время(д.момент), QString::fromUtf8(д.текст));

    // Zero and positive numbers get a blank where the minus would stand, and a blank follows in
    // either case. This is why the log reads "вопросов 5 , " with a blank before the comma.
    EXPECT_EQ(shell::Число_с_пробелами(0), QStringLiteral(" 0 "));
    EXPECT_EQ(shell::Число_с_пробелами(5), QStringLiteral(" 5 "));
    // The largest value the 16-bit counters can hold.
    EXPECT_EQ(shell::Число_с_пробелами(32767), QStringLiteral(" 32767 "));
    EXPECT_EQ(shell::Число_с_пробелами(-3), QStringLiteral("-3 "));

    // No surname: ", вопросов" follows the time directly; empty lists leave their literals at the end.
    const QByteArray строка = shell::Строка_журнала(даты[0].момент, QString(), 0, 0, QString(), QString());
    EXPECT_EQ(строка, В_1251(QStringLiteral("05.03.2009 9:07:03, вопросов 0 , правильных ответов 0 , правильные ответы: "
                                            ", неправильные ответы: ")) +
                          "\r\n");
}

// A surname that reached the log with control characters in it still gives one line the teacher
// can read: line breaks, a vertical tab, a form feed, the DOS end of file, escape, delete are
// written as blanks, and no byte below 0x20 stands in the line but its CR LF.
TEST_F(Оболочка, УправляющиеСимволыВФамилииПишутсяПробелами) {
    const QDateTime момент(QDate(2009, 3, 5), QTime(9, 7, 3));
    // Each control character becomes one blank of its own, with no merging: CR LF gives two. Of
    // the escape sequence only the escape character goes, and the printable "[2J" after it stays.
    const struct {
        const char* фамилия;
        const char* пишется;
    } случаи[] = {
        {"Ив\r\nанов\n", "Ив  анов "},
        {"Ив\x0B\x0Cанов", "Ив  анов"},
        {"Иванов\x1A", "Иванов "},
        {"\x1B[2JИванов\x7F", " [2JИванов "},
        {"\x01\x07\x08\tИванов", "    Иванов"},
    };
    for (const auto& с : случаи) {
        SCOPED_TRACE(с.пишется);
        const QByteArray строка =
            shell::Строка_журнала(момент, QString::fromUtf8(с.фамилия), 1, 0, QString(), QStringLiteral("Ло1/1"));
        EXPECT_EQ(строка, В_1251(QStringLiteral("05.03.2009 9:07:03%1, вопросов 1 , правильных ответов 0 , "
                                                "правильные ответы: , неправильные ответы: Ло1/1")
                                     .arg(QString::fromUtf8(с.пишется))) +
                              "\r\n");
        // Stops two bytes short to leave out the closing CR LF. The cast matters: Cyrillic letters
        // in Windows-1251 lie above 0x7F and would compare as negative where char is signed.
        for (qsizetype i = 0; i + 2 < строка.size(); ++i) EXPECT_GE(uchar(строка[i]), 0x20) << i;
        // Delete is 0x7F, above the limit of the loop, so it needs a check of its own.
        EXPECT_FALSE(строка.contains('\x7F'));
    }
}

// The cases sit on both sides of each full line: 143 characters fill one, 144 open a second; 858
// is exactly six, 859 begins a seventh. An empty list still gives one empty line, so its heading
// on the page is followed by something.
TEST_F(Оболочка, НарезкаСписковДляПечати) {
    const struct {
        int длина, строк;
    } случаи[] = {{0, 1}, {1, 1}, {143, 1}, {144, 2}, {286, 2}, {287, 3}, {300, 3}, {858, 6}, {859, 7}, {1000, 7}};
    for (const auto& с : случаи) {
        const QString список = Список_длины(с.длина);
        const QStringList строки = shell::Нарезать(список);
        ASSERT_EQ(строки.size(), с.строк) << с.длина;
        // Joined again, the pieces must equal the list, which catches a lost, doubled or misplaced
        // character at a cut.
        EXPECT_EQ(строки.join(QString()), список) << с.длина;
        // The last piece is left out, as it alone may be shorter than 143.
        for (int i = 0; i + 1 < строки.size(); ++i) EXPECT_EQ(строки[i].size(), 143) << с.длина << " строка " << i;
        EXPECT_LE(строки.back().size(), 143);
    }
    // Two full lines take 286 of the 300 characters, which leaves 14.
    EXPECT_EQ(shell::Нарезать(Список_длины(300)).back().size(), 14);
}

TEST_F(Оболочка, СтраницаПечати) {
    const QDateTime момент(QDate(2009, 3, 5), QTime(9, 7, 3));
    const QString верные = Список_длины(859);
    const QString неверные = Список_длины(300);
    const QStringList строки = shell::Строки_печати(момент, QStringLiteral("Петрова"), 40, 30, верные, неверные);
    // Title, the pupil's line, a heading, seven lines for 859 characters (6 * 143 + 1), the second
    // heading, three lines for 300: fourteen in all. The indexes below follow from this count.
    ASSERT_EQ(строки.size(), 1 + 1 + 1 + 7 + 1 + 3);
    EXPECT_EQ(строки[0], QStringLiteral("Результаты работы на Ортивеле по информатике"));
    // The surname follows the time without a blank, as in the log. The lists are not in this line,
    // since each is cut up under its own heading.
    EXPECT_EQ(строки[1], QStringLiteral("05.03.2009 9:07:03Петрова, вопросов 40 , правильных ответов 30 "));
    EXPECT_EQ(строки[2], QStringLiteral("Правильные ответы:"));
    EXPECT_EQ(строки.mid(3, 7).join(QString()), верные);
    EXPECT_EQ(строки[10], QStringLiteral("Неправильные ответы:"));
    EXPECT_EQ(строки.mid(11).join(QString()), неверные);
}

// The log is written on the click of "Выход", before the question appears, so the record does not
// depend on the pupil's answer about printing.
TEST_F(Оболочка, ВыходЗаписываетЖурналИСпрашиваетОПечати) {
    Результаты(QStringLiteral("Сидорова"), 4, 3, QStringLiteral(" Ло1,  Ло2,  Ло3"), QStringLiteral("Ло16/1"));
    звук->сыгранные.clear();
    Э("Рез", "Выход").Click();
    EXPECT_EQ(звук->сыгранные, QStringList{QStringLiteral("click2")});
    ASSERT_EQ(журнал->строки.size(), 1u);
    // Built with the same function and the fixture's clock. Only the hand-over of the state is
    // checked here, as the bytes have a test of their own.
    EXPECT_EQ(журнал->строки[0],
              shell::Строка_журнала(часы->момент, QStringLiteral("Сидорова"), 4, 3, QStringLiteral(" Ло1,  Ло2,  Ло3"),
                                    QStringLiteral("Ло16/1")));
    for (const char* имя : {"Label10", "Command1", "Command2"}) EXPECT_TRUE(Э("Рез", имя).Visible()) << имя;
    // "Меню" goes away with "Выход", so a second click cannot write another line while the
    // question stands. The buttons of the paper request wait for "Да".
    for (const char* имя : {"Меню", "Выход", "Command3", "Command4", "Отказ_журнала"})
        EXPECT_FALSE(Э("Рез", имя).Visible()) << имя;
    EXPECT_EQ(Э("Рез", "Label10").Caption(), QStringLiteral("Хотите напечатать свои результаты?"));
    EXPECT_EQ(Экр("Рез").Фокус(), &Э("Рез", "Command1"));

    // "Нет" ends the program at once, without a cue; the line stays written.
    звук->сыгранные.clear();
    Э("Рез", "Command2").Click();
    EXPECT_EQ(завершений, 1);
    EXPECT_TRUE(звук->сыгранные.isEmpty());
    // Still one line: ending the program must not log the run again.
    EXPECT_EQ(журнал->строки.size(), 1u);
    EXPECT_EQ(принтер->страниц, 0);
}

// Printing takes two steps: "Да" only swaps the question for the request to insert paper, and the
// page goes out on Command3. The list of 1000 characters makes the page carry several cut lines.
TEST_F(Оболочка, ДаИOKПечатаютСтраницу) {
    const QString верные = Список_длины(1000);
    Результаты(QStringLiteral("Кузнецов"), 50, 40, верные, QStringLiteral("Ло16/2"));
    Э("Рез", "Выход").Click();
    звук->сыгранные.clear();
    Э("Рез", "Command1").Click();
    EXPECT_EQ(звук->сыгранные, QStringList{QStringLiteral("click2")});
    Элемент& вопрос = Э("Рез", "Label10");
    EXPECT_EQ(вопрос.Caption(), QStringLiteral("Вставьте в принтер лист А5 и подтвердите печать"));
    EXPECT_FALSE(Э("Рез", "Command1").Visible());
    EXPECT_FALSE(Э("Рез", "Command2").Visible());
    EXPECT_TRUE(Э("Рез", "Command3").Visible());
    EXPECT_TRUE(Э("Рез", "Command4").Visible());
    // The request is seen whole, "OK" and "Отмена" at its two ends.
    const QFontMetricsF fm(В_шрифт(вопрос.Font()));
    // The advance is in pixels and the label's width in twips, hence the factor of 15.
    EXPECT_LE(fm.horizontalAdvance(вопрос.Caption()) * 15.0, вопрос.Width());
    EXPECT_DOUBLE_EQ(вопрос.Left(), (15360 - вопрос.Width()) / 2);
    EXPECT_DOUBLE_EQ(Э("Рез", "Command3").Left(), вопрос.Left());
    // Left edges and right edges are compared, so the pair of buttons spans exactly the width of
    // the request, whatever that width is.
    EXPECT_DOUBLE_EQ(Э("Рез", "Command4").Left() + Э("Рез", "Command4").Width(), вопрос.Left() + вопрос.Width());

    звук->сыгранные.clear();
    Э("Рез", "Command3").Click();
    EXPECT_EQ(звук->сыгранные, QStringList{QStringLiteral("click2")});
    EXPECT_EQ(принтер->страниц, 1);
    EXPECT_EQ(принтер->напечатано,
              shell::Строки_печати(часы->момент, QStringLiteral("Кузнецов"), 50, 40, верные, QStringLiteral("Ло16/2")));
    // Three lines on top, seven for the list of 1000 (six full ones and 142 characters), a
    // heading, and one line for the short list.
    EXPECT_EQ(принтер->напечатано.size(), 3 + 7 + 1 + 1);
    // An outcome without a message must not bring up an empty box.
    EXPECT_TRUE(сообщения.isEmpty());
    EXPECT_EQ(завершений, 1);
}

TEST_F(Оболочка, ОтменаЗавершаетБезПечати) {
    Результаты(QStringLiteral("Кузнецов"), 3, 3, QStringLiteral(" Ло1"), QString());
    Э("Рез", "Выход").Click();
    Э("Рез", "Command1").Click();
    // "Выход" and "Да" have both sounded by now; clearing lets the silence below speak for
    // "Отмена" alone.
    звук->сыгранные.clear();
    Э("Рез", "Command4").Click();
    EXPECT_EQ(завершений, 1);
    EXPECT_EQ(принтер->страниц, 0);
    EXPECT_TRUE(звук->сыгранные.isEmpty());
    // Cancelling stops only the printing; the line written on "Выход" remains.
    EXPECT_EQ(журнал->строки.size(), 1u);
}

// A message can come with success, when the page was saved to a file, as well as with failure.
// Both must be shown, and the program ends after either.
TEST_F(Оболочка, СообщениеПринтераДоходитДоУченика) {
    const struct {
        Итог_печати итог;
    } случаи[] = {
        {{true, QStringLiteral("Принтер не найден: результаты сохранены в файл «/home/ученик/Документы/Ортивел.pdf».")}},
        {{false, QStringLiteral("Не удалось напечатать результаты на принтере «Класс».")}},
    };
    for (const auto& с : случаи) {
        Приложение::Текущее().Сбросить();
        shell::Зарегистрировать();
        сообщения.clear();
        завершений = 0;
        // The services own the printer after reset; the plain pointer is kept only to read what
        // was printed.
        auto* свой = new Принтер_с_сообщением(с.итог);
        Службы().принтер.reset(свой);
        Результаты(QStringLiteral("Орлов"), 3, 2, QStringLiteral(" Ло1,  Ло2"), QStringLiteral("Ло3/1"));
        // The pupil reads it while the program is still there.
        int завершений_при_сообщении = -1;
        // Records the count of endings at the moment the message comes. The starting -1 would
        // remain if none came, and 1 would mean the program had ended first, so only 0 shows the
        // right order.
        Приложение::Текущее().При_сообщении = [&](const QString& текст) {
            сообщения << текст;
            завершений_при_сообщении = завершений;
        };
        Э("Рез", "Выход").Click();
        Э("Рез", "Command1").Click();
        Э("Рез", "Command3").Click();
        EXPECT_EQ(сообщения, QStringList{с.итог.сообщение});
        EXPECT_EQ(завершений_при_сообщении, 0);
        EXPECT_FALSE(свой->напечатано.isEmpty());
        EXPECT_EQ(завершений, 1);
    }
    // The services were given other printers in the loop, so the fixture's pointer is nulled and
    // nothing can reach the replaced one through it.
    принтер = nullptr;
}

// A log that refuses must not cost the pupil the results: the note appears, the printing question
// is asked as usual, and the page is the one way left to keep them.
TEST_F(Оболочка, ОтказЖурналаПоказанИПечатьОстаётся) {
    журнал->отказ = true;
    Результаты(QStringLiteral("Волков"), 5, 3, QStringLiteral(" Ло1,  Ло2,  Ло3"), QStringLiteral("Ло4/1, Ло5/3"));
    Э("Рез", "Выход").Click();
    EXPECT_TRUE(журнал->строки.empty());
    Элемент& отказ = Э("Рез", "Отказ_журнала");
    EXPECT_TRUE(отказ.Visible());
    EXPECT_TRUE(отказ.Caption().startsWith(QStringLiteral("Не удалось записать результаты в файл «Ортивел.doc».")));
    EXPECT_EQ(отказ.ForeColor(), 0x0000FFu);
    // The note is seen whole, on the screen, clear of the question and its buttons.
    const double низ_кнопок = Э("Рез", "Command1").Top() + Э("Рез", "Command1").Height();
    EXPECT_GT(отказ.Top(), низ_кнопок);
    EXPECT_LE(отказ.Top() + отказ.Height(), Экр("Рез").Height());
    const QFontMetricsF fm(В_шрифт(отказ.Font()));
    // The label must be as high as its wrapped lines together; half a pixel is allowed for
    // rounding between twips and pixels.
    EXPECT_GE(отказ.Height() / 15.0 + 0.5, fm.height() * отказ.Строки_надписи().size());
    EXPECT_GE(отказ.Строки_надписи().size(), 2);

    // The printing question still comes, and printing still works.
    EXPECT_TRUE(Э("Рез", "Label10").Visible());
    EXPECT_TRUE(Э("Рез", "Command1").Visible());
    EXPECT_TRUE(Э("Рез", "Command2").Visible());
    EXPECT_FALSE(Э("Рез", "Меню").Visible());
    Э("Рез", "Command1").Click();
    Э("Рез", "Command3").Click();
    EXPECT_EQ(принтер->страниц, 1);
    EXPECT_EQ(принтер->напечатано[1], QStringLiteral("05.03.2009 9:07:03Волков, вопросов 5 , правильных ответов 3 "));
    EXPECT_EQ(завершений, 1);
}

// The real log on a path too long for the system (set with ORTIVEL_LOG): the note quotes the path
// shortened, so its reason and advice show; on every display the note lies inside the window and
// clear of the printing question, or, where it cannot, comes in a message box as well.
TEST_F(Оболочка, ОтказЖурналаСДлиннымПутёмВиденНаКаждомЭкране) {
    // The folder's name alone is 5000 letters, far beyond what the system takes for one name, so
    // making it fails in earnest and not through a flag.
    const QString путь = QStringLiteral("/tmp/") + QString(5000, u'п') + QStringLiteral("/Ортивел.doc");
    const QString показ = Путь_в_сообщении(путь);
    EXPECT_LE(показ.size(), 61);
    EXPECT_TRUE(показ.startsWith(QStringLiteral("/tmp/ппп")));
    EXPECT_TRUE(показ.endsWith(QStringLiteral("ппп/Ортивел.doc")));
    EXPECT_TRUE(показ.contains(QChar(0x2026)));
    // A path short enough is quoted unchanged, without the ellipsis.
    EXPECT_EQ(Путь_в_сообщении(QStringLiteral("/home/ученик/Ортивел.doc")), QStringLiteral("/home/ученик/Ортивел.doc"));
    // A character of two code units at the cut stays whole.
    const QString далёкий = QString(23, u'a') + QStringLiteral("😀") + QString(60, u'b');
    // The 23 letters put the first half of the pair on the 24th unit. The ellipsis right after the
    // letters shows that the whole character was dropped, since half a pair would not be a valid
    // character.
    EXPECT_TRUE(Путь_в_сообщении(далёкий).startsWith(QString(23, u'a') + QChar(0x2026)));

    const struct {
        int ширина, высота;
        bool в_окне;   // the note must fit inside the window; on the smaller ones, or be told in a box
    } дисплеи[] = {{1920, 1080, true}, {1024, 768, true}, {800, 600, false}, {640, 480, false}};
    for (const auto& д : дисплеи) {
        SCOPED_TRACE(std::to_string(д.ширина) + "x" + std::to_string(д.высота));
        Приложение::Текущее().Сбросить();
        shell::Зарегистрировать();
        Приложение::Текущее().Задать_дисплей(д.ширина, д.высота);
        // Takes the place of the fixture's recording log, so the refusal and its wording come from
        // the log that writes files. It is set after the registration and before "Выход", which is
        // when the line is written.
        Службы().журнал = Создать_журнал_в_файле(путь);
        сообщения.clear();
        Результаты(QStringLiteral("Волков"), 5, 3, QStringLiteral(" Ло1,  Ло2,  Ло3"), QStringLiteral("Ло4/1, Ло5/3"));
        Э("Рез", "Выход").Click();
        const Элемент& отказ = Э("Рез", "Отказ_журнала");
        ASSERT_TRUE(отказ.Visible());
        // The folder that could not be made is named shortened too.
        EXPECT_TRUE(отказ.Caption().startsWith(QStringLiteral("Не удалось записать результаты в файл «%1»: не удалось "
                                                              "создать папку «/tmp/ппп").arg(показ)));
        EXPECT_TRUE(отказ.Caption().endsWith(QStringLiteral("ппп»: слишком длинное имя файла.\r\n"
                                                            "Покажите это сообщение учителю и напечатайте свои результаты.")));
        // The path alone is over 5000 characters and the caption names both file and folder, so
        // this holds only if both are shortened.
        EXPECT_LT(отказ.Caption().size(), 300);
        const Элемент& да = Э("Рез", "Command1");
        EXPECT_GT(отказ.Top(), да.Top() + да.Height());
        // Room for the note must not be won by pushing the result lines above into each other.
        EXPECT_GT(Э("Рез", "Оц_рез").Top(), Э("Рез", "Label9").Top() + Э("Рез", "Label9").Height());
        // Measured after layout, since the fonts decide on the smaller displays whether the note
        // fits.
        const bool в_окне = отказ.Top() + отказ.Height() <= Экр("Рез").Height();
        if (д.в_окне) EXPECT_TRUE(в_окне);
        // The box comes exactly when the note does not fit: none at all if it lies inside the
        // window, otherwise one with the same text, so the pupil is neither told twice nor left
        // with a note cut off.
        EXPECT_EQ(сообщения, в_окне ? QStringList{} : QStringList{отказ.Caption()});
    }
}
