// The forms layer: line breaking, showing and activation, focus, keys, labels, frames, colours.
#include "platform/forms.h"
#include "platform/canvas.h"
#include "platform/keyboard_layout.h"
#include "platform/wrap.h"
#include "templates/drawing/card.h"
#include "tests/unit/caption_ink.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <gtest/gtest.h>
#include <random>

using namespace формы;

namespace {

// Every character is 1 unit wide: the breaking rules show without fonts.
double Моноширинно(const QString& s) { return s.size(); }

struct Случай_переноса {
    const char* текст;
    double ширина;
    QStringList ожидается;
};

void PrintTo(const Случай_переноса& с, std::ostream* os) { *os << '"' << с.текст << "\" in " << с.ширина; }

class Перенос : public ::testing::TestWithParam<Случай_переноса> {};

TEST_P(Перенос, КакУWindowsНадписи) {
    const auto& с = GetParam();
    EXPECT_EQ(Разбить_на_строки(QString::fromUtf8(с.текст), с.ширина, Моноширинно), с.ожидается);
}

INSTANTIATE_TEST_SUITE_P(
    Строки, Перенос,
    ::testing::Values(
        // Fits: one line, blanks kept.
        Случай_переноса{"ab cd", 10, {"ab cd"}},
        // A word that does not fit goes to the next line; the blank before it is swallowed.
        Случай_переноса{"abc def", 5, {"abc", "def"}},
        // A long run of blanks acts as a line break and is swallowed whole.
        Случай_переноса{"ab          cd", 6, {"ab", "cd"}},
        // Blanks that fit count toward the width: here they push "cd" onto the next line.
        Случай_переноса{"ab   cd", 6, {"ab", "cd"}},
        Случай_переноса{"ab  cd", 6, {"ab  cd"}},
        // CR LF, lone CR and lone LF all end a line; an empty paragraph is an empty line.
        Случай_переноса{"ab\r\ncd\ref\ngh", 10, {"ab", "cd", "ef", "gh"}},
        Случай_переноса{"ab\r\n\r\ncd", 10, {"ab", "", "cd"}},
        // Leading blanks of a paragraph are kept (indents); blanks at a wrap are not.
        Случай_переноса{"   ab cd ef", 6, {"   ab", "cd ef"}},
        // A word wider than the line is cut between characters.
        Случай_переноса{"abcdefgh", 3, {"abc", "def", "gh"}},
        // Trailing blanks of the last line stay (they count for a centred or sized label).
        Случай_переноса{" ab ", 10, {" ab "}}),
    [](const ::testing::TestParamInfo<Случай_переноса>& info) { return "n" + std::to_string(info.index); });

// The rule itself, line by line: a line takes the next run of blanks or characters while the
// line with it, measured whole, fits; blanks that do not fit end the line and are swallowed; a
// word wider than a line is cut. The breaker must break exactly so, measuring far less.
QStringList Перенос_по_правилу(const QString& абзац, double ширина, const std::function<double(const QString&)>& мера) {
    QStringList куски, строки;
    const auto пробел = [](QChar c) { return c == u' ' || c == u'\t'; };
    for (qsizetype i = 0, начало = 0; i <= абзац.size(); ++i)
        if (i == абзац.size() || (i > начало && пробел(абзац[i]) != пробел(абзац[начало]))) {
            if (i > начало) куски << абзац.mid(начало, i - начало);
            начало = i;
        }
    const auto без_хвоста = [&](QString с) {
        while (!с.isEmpty() && пробел(с.back())) с.chop(1);
        return с;
    };
    QString строка;
    bool после_переноса = false;
    for (qsizetype i = 0; i < куски.size(); ++i) {
        QString кусок = куски[i];
        if (пробел(кусок[0]) && строка.isEmpty() && после_переноса) continue;
        if (мера(строка + кусок) <= ширина) {
            строка += кусок;
        } else if (пробел(кусок[0])) {
            if (!строка.isEmpty()) строки << без_хвоста(строка);
            строка.clear();
            после_переноса = true;
        } else if (!без_хвоста(строка).isEmpty()) {
            строки << без_хвоста(строка);
            строка.clear();
            после_переноса = true;
            --i;
        } else {
            строка.clear();
            while (!кусок.isEmpty()) {
                int n = 1;
                while (n < кусок.size() && мера(кусок.left(n + 1)) <= ширина) ++n;
                if (n == кусок.size()) {
                    строка = кусок;
                    break;
                }
                строки << кусок.left(n);
                кусок = кусок.mid(n);
                после_переноса = true;
            }
        }
    }
    строки << строка;
    return строки;
}

TEST(Перенос_строк, КакПоПравилуИЛинейно) {
    // A measure like a real font's: letters of several widths, a pair that always kerns, a pair
    // that kerns alone but not inside a longer text (as shaping splits Latin from Cyrillic), and
    // tabs that reach to the next stop.
    long измерено = 0;
    const auto мера = [&](const QString& s) {
        измерено += s.size();
        double w = 0;
        for (qsizetype i = 0; i < s.size(); ++i) {
            if (s[i] == u'\t') {
                w = (std::floor(w / 4) + 1) * 4;
                continue;
            }
            w += s[i] == u'i' ? 0.45 : s[i] == u'W' ? 1.6 : s[i] == u' ' ? 0.55 : 1.0;
            if (i > 0 && s[i - 1] == u'A' && s[i] == u'V') w -= 0.2;
            if (s.size() == 2 && s[0] == u' ' && s[1] == u'A') w -= 0.3;
        }
        return w;
    };
    std::mt19937 случай(11);
    const QString буквы = QStringLiteral("aiWAV    \t");
    for (int k = 0; k < 400; ++k) {
        QString текст;
        const int длина = 1 + int(случай() % 160);
        for (int i = 0; i < длина; ++i) текст += буквы[int(случай() % буквы.size())];
        const double ширина = 0.5 + (случай() % 400) / 10.0;
        SCOPED_TRACE(("\"" + текст + "\" in " + QString::number(ширина)).toStdString());
        EXPECT_EQ(Разбить_на_строки(текст, ширина, мера), Перенос_по_правилу(текст, ширина, мера));
    }
    // The measuring grows with the text, not with the square of its lines: a line of a thousand
    // words is not measured again for every word it takes.
    for (const double ширина : {1e9, 3000.0, 300.0}) {
        QString текст;
        for (int i = 0; i < 200; ++i) текст += QStringLiteral("Aiaa aWVa  ai AVAi aaWa ");
        измерено = 0;
        Разбить_на_строки(текст, ширина, мера);
        EXPECT_LT(измерено, 4 * текст.size()) << ширина;
    }
}

TEST(Перенос_строк, РеальнымШрифтомКакПоПравилу) {
    // With the program's fonts the breaker sums characters' advances and measures a line whole only
    // near its width; it must still break where measuring every line whole does: by the hinted
    // width where the line ends in blanks, by the larger of the hinted and the drawn otherwise.
    const QString текст = QStringLiteral(
        "   \"Ортивел по информатике\" — контролирующая и обучающая программа (ЕГЭ) для выпускников: "
        "AV Ty «Тест» 2005, 2006, 2007 и 2008 годов; a := 'дом'; i:= i − k; x ≤ 10 ∧ ¬y → z.    Второе "
        "предложение  с  двумя  пробелами и словом Информатизация_без_пробелов_длиннее_строки.");
    for (const Шрифт& ш : {Шрифт{"Arial", 9}, Шрифт{"Arial", 9.75, true}, Шрифт{"Times New Roman", 12},
                           Шрифт{"MS Sans Serif", 8.25}}) {
        const QFont шрифт = В_шрифт(ш);
        QFont подогнанный(шрифт);
        подогнанный.setHintingPreference(QFont::PreferFullHinting);
        const QFontMetricsF по_пикселям(подогнанный), как_рисуется(шрифт);
        const auto мера = [&](const QString& s) {
            const double h = по_пикселям.horizontalAdvance(s);
            return !s.isEmpty() && s.back() == u' ' ? h : std::max(h, как_рисуется.horizontalAdvance(s));
        };
        for (double ширина = 40; ширина < 900; ширина += 7.25) {
            SCOPED_TRACE((ш.Name + " in " + QString::number(ширина)).toStdString());
            EXPECT_EQ(Разбить_на_строки(текст, ширина, шрифт), Перенос_по_правилу(текст, ширина, мера));
        }
    }
}

class Формы : public ::testing::Test {
protected:
    void SetUp() override {
        Приложение::Текущее().Сбросить();
        Приложение::Текущее().Задать_дисплей(1024, 768);
    }
    void TearDown() override { Приложение::Текущее().Сбросить(); }

    Экран& Новый(const QString& имя, std::vector<Описание> элементы = {}) {
        Приложение::Текущее().Зарегистрировать(имя, [имя, элементы] {
            auto э = std::make_unique<Экран>(имя);
            э->Добавить(элементы);
            return э;
        });
        return Screens(имя);
    }

    static void Клавиша(Экран& экран, int key, const QString& текст = {}, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyPress, key, m, текст);
        QCoreApplication::sendEvent(экран.Виджет_для_клавиш(), &e);
    }
};

TEST_F(Формы, LoadОдинРазActivateПриКаждомВыходеВперёд) {
    Экран& a = Новый("A");
    Экран& b = Новый("B");
    QStringList журнал;
    a.Load = [&] { журнал << "A.Load"; };
    a.Activate = [&] { журнал << "A.Activate"; };
    b.Load = [&] { журнал << "B.Load"; };
    b.Activate = [&] { журнал << "B.Activate"; };
    a.Show();
    a.Show();  // already in front: nothing runs
    b.Show();
    a.Show();
    EXPECT_EQ(журнал, (QStringList{"A.Load", "A.Activate", "B.Load", "B.Activate", "A.Activate"}));
    EXPECT_EQ(Приложение::Текущее().Передний(), &a);
}

TEST_F(Формы, ПоказИзLoadВложенИСинхронен) {
    Экран& a = Новый("A");
    Экран& b = Новый("B");
    QStringList журнал;
    a.Load = [&] {
        журнал << "A.Load";
        b.Show();
        журнал << "after B";
    };
    b.Activate = [&] { журнал << "B.Activate"; };
    a.Activate = [&] { журнал << "A.Activate"; };
    a.Show();
    EXPECT_EQ(журнал, (QStringList{"A.Load", "B.Activate", "after B", "A.Activate"}));
}

TEST_F(Формы, ПервыйФокусПоПорядкуОбходаИПередачаДальше) {
    Экран& э = Новый("A", {
        Кнопка("Скрытая", "x").Таб(0).Скрыт(),
        Кнопка("Вторая", "y").Таб(2),
        Кнопка("Первая", "z").Таб(1),
        Надпись("Метка", "m").Таб(3),
    });
    э.Show();
    ASSERT_EQ(э.Фокус(), &э("Первая"));
    э("Первая").SetEnabled(false);
    EXPECT_EQ(э.Фокус(), &э("Вторая"));
    э("Первая").SetEnabled(true);
    э("Скрытая").SetFocus();  // hidden: nothing
    EXPECT_EQ(э.Фокус(), &э("Вторая"));
    э("Вторая").SetVisible(false);
    EXPECT_EQ(э.Фокус(), &э("Первая"));
}

// A picture with a tab index is a picture box: it takes the focus in its turn. A label and a
// picture without one never do.
TEST_F(Формы, РисунокСНомеромОбходаПринимаетФокус) {
    Экран& э = Новый("A", {
        Кнопка("K1", "1").Таб(0),
        Рисунок("Picture1", Нарисованная(600, 600, [](QPainter&, const QRectF&) {})).Таб(1),
        Рисунок("Image1", Нарисованная(600, 600, [](QPainter&, const QRectF&) {})),
        Надпись("Метка", "m").Таб(2),
        Кнопка("K2", "2").Таб(3),
    });
    э.Show();
    QStringList порядок;
    for (int i = 0; i < 3; ++i) {
        порядок << э.Фокус()->Name();
        Клавиша(э, Qt::Key_Tab, "\t");
    }
    EXPECT_EQ(порядок, (QStringList{"K1", "Picture1", "K2"}));
    э("Image1").SetFocus();
    EXPECT_EQ(э.Фокус(), &э("K1"));
}

// The dotted focus rectangle, drawn by a button while it holds the focus, unless the button
// draws no focus cue: then the focus passing on to it shows nothing.
TEST_F(Формы, КнопкаБезРамкиФокусаНеПоказываетФокус) {
    Экран& э = Новый("A", {
        Кнопка("Неверный", "1").Размер(1500, 495).Фон(0xFFC0FF).Таб(0).Без_рамки_фокуса(),
        Кнопка("Верный", "2").Размер(1500, 495).Фон(0xFFC0FF).Таб(1).Без_рамки_фокуса(),
        Кнопка("Обычная", "3").Размер(1500, 495).Фон(0xFFC0FF).Таб(2),
    });
    э.Show();
    // Black dots on the row of the focus rectangle, clear of the border and the caption.
    const auto точек_рамки = [](Элемент& кнопка) {
        const QImage img = Снимок(кнопка);
        int n = 0;
        for (int x = 6; x < img.width() - 6; ++x) n += QColor(img.pixel(x, 4)) == QColor(Qt::black);
        return n;
    };
    EXPECT_EQ(э.Фокус(), &э("Неверный"));
    EXPECT_EQ(точек_рамки(э("Неверный")), 0);
    э("Неверный").SetEnabled(false);  // a wrong answer disables itself: the focus passes on
    ASSERT_EQ(э.Фокус(), &э("Верный"));
    EXPECT_EQ(точек_рамки(э("Верный")), 0);
    э("Обычная").SetFocus();
    EXPECT_GT(точек_рамки(э("Обычная")), 20);
    э("Обычная").Задать_рамку_фокуса(false);
    EXPECT_FALSE(э("Обычная").Рамка_фокуса());
    EXPECT_EQ(точек_рамки(э("Обычная")), 0);
    э("Верный").Задать_рамку_фокуса(true);
    э("Верный").SetFocus();
    EXPECT_GT(точек_рамки(э("Верный")), 20);
}

TEST_F(Формы, ФокусСохраняетсяМеждуАктивациями) {
    Экран& a = Новый("A", {Кнопка("K1", "1").Таб(0), Кнопка("K2", "2").Таб(1)});
    Экран& b = Новый("B", {Кнопка("K", "k").Таб(0)});
    a.Show();
    a("K2").SetFocus();
    b.Show();
    a.Show();
    EXPECT_EQ(a.Фокус(), &a("K2"));
}

TEST_F(Формы, НажатиеИзКодаСначалаФокусИActivateПотомClick) {
    Экран& a = Новый("A", {Кнопка("Command1", "go").Таб(0)});
    Экран& b = Новый("B");
    QStringList журнал;
    a.Activate = [&] { журнал << "A.Activate"; };
    a("Command1").Click = [&] { журнал << "Click"; };
    a.Show();
    b.Show();
    журнал.clear();
    a("Command1").Нажать();
    EXPECT_EQ(журнал, (QStringList{"A.Activate", "Click"}));
    EXPECT_EQ(a.Фокус(), &a("Command1"));
}

TEST_F(Формы, EnterИEscНеДостаютСкрытыхИНедоступныхКнопок) {
    Экран& э = Новый("A", {
        Поле("Ответ").Таб(0),
        Кнопка("ОК", "ОК").Таб(1),
        Кнопка("Далее", "Далее").Таб(2).Скрыт(),
    });
    int ок = 0, далее = 0;
    э("ОК").Click = [&] { ++ок; };
    э("Далее").Click = [&] { ++далее; };
    э.Default = &э("ОК");
    э.Cancel = &э("Далее");
    э.Show();
    ASSERT_EQ(э.Фокус(), &э("Ответ"));
    Клавиша(э, Qt::Key_Escape, "\x1b");
    EXPECT_EQ(далее, 0);
    Клавиша(э, Qt::Key_Return, "\r");
    EXPECT_EQ(ок, 1);
    э("ОК").SetEnabled(false);
    Клавиша(э, Qt::Key_Return, "\r");
    EXPECT_EQ(ок, 1);
    э("Далее").SetVisible(true);
    Клавиша(э, Qt::Key_Escape, "\x1b");
    EXPECT_EQ(далее, 1);
}

TEST_F(Формы, KeyPressМожетЗаменитьИлиСброситьСимвол) {
    Экран& э = Новый("A", {Поле("Text1").Таб(0)});
    int изменений = 0;
    э("Text1").Change = [&] { ++изменений; };
    э("Text1").KeyPress = [](int& код) {
        if (код == '1') код = 0;          // dropped
        else if (код == 'f') код = 0xE0;  // а in Windows-1251
    };
    э.Show();
    Клавиша(э, Qt::Key_F, "f");
    Клавиша(э, Qt::Key_1, "1");
    Клавиша(э, Qt::Key_X, "x");
    EXPECT_EQ(э("Text1").Text(), QString::fromUtf8("аx"));
    EXPECT_EQ(изменений, 2);
    э("Text1").SetText(QString::fromUtf8("аx"));  // no real change: no Change
    EXPECT_EQ(изменений, 2);
    э("Text1").SetText({});
    EXPECT_EQ(изменений, 3);
    Клавиша(э, Qt::Key_Backspace, "\b");  // nothing to delete: no change
    EXPECT_EQ(изменений, 3);
}

TEST_F(Формы, KeyDownНольГлотаетКлавишу) {
    Экран& э = Новый("A", {Поле("Ответ").Таб(0)});
    QList<int> коды;
    э("Ответ").KeyDown = [&](int& код, int) {
        коды << код;
        if (код == 17) код = 0;
    };
    э.Show();
    Клавиша(э, Qt::Key_Control, {}, Qt::ControlModifier);
    Клавиша(э, Qt::Key_Alt, {}, Qt::AltModifier);
    Клавиша(э, Qt::Key_A, "a");
    EXPECT_EQ(коды, (QList<int>{17, 18, 65}));
    EXPECT_EQ(э("Ответ").Text(), "a");
}

TEST_F(Формы, РусскаяРаскладкаПрограммыВПолях) {
    Экран& э = Новый("A", {Поле("Ответ").Таб(0)});
    э.Show();
    Раскладка::Текущая().Задать(true);
    for (QChar c : QString("Ye,")) Клавиша(э, Qt::Key_unknown, QString(c));
    EXPECT_EQ(э("Ответ").Text(), QString::fromUtf8("Нуб"));
    // Letters that already arrive Cyrillic: the system layout is Russian, its punctuation stays.
    э("Ответ").SetText({});
    for (QChar c : QString::fromUtf8("ф.,")) Клавиша(э, Qt::Key_unknown, QString(c));
    for (QChar c : QString("a.")) Клавиша(э, Qt::Key_unknown, QString(c));
    Раскладка::Текущая().Задать(false);
    EXPECT_EQ(э("Ответ").Text(), QString::fromUtf8("ф.,фю"));
}

TEST_F(Формы, АвторазмерНадписиДержитЛевоИРастётВправо) {
    Экран& э = Новый("A", {Надпись("Какой_ответ", {}).Размер(105, 330).Место(7000, 100).Шрифт_("Arial", 14.25).Авторазмер()});
    Элемент& м = э("Какой_ответ");
    EXPECT_DOUBLE_EQ(м.Width(), 105);  // empty: the design width
    м.SetCaption("Ответ правильный! Продолжим?");
    const double ширина = м.Width();
    EXPECT_GT(ширина, 3000);
    EXPECT_DOUBLE_EQ(м.Left(), 7000);
    м.SetFontSize(28.5);
    EXPECT_GT(м.Width(), ширина * 1.8);  // re-measured at once
    м.SetCaption("a");
    const double строка = м.Height();
    м.SetCaption("a\r\nb");
    EXPECT_NEAR(м.Height(), 2 * строка, Твипов_в_пикселе);
}

TEST_F(Формы, РамкаДействуетНаВсёПоддерево) {
    Экран& э = Новый("A", {
        Рамка("Frame1").Место(100, 100).Размер(3000, 2000),
        Кнопка("В_рамке", "x").В_рамке("Frame1").Место(-500, 200).Таб(0),
    });
    Элемент& к = э("В_рамке");
    EXPECT_EQ(к.Виджет_контейнера(), э("Frame1").Виджет());
    EXPECT_TRUE(к.Действительно_видим());
    э("Frame1").SetVisible(false);
    EXPECT_FALSE(к.Действительно_видим());
    EXPECT_FALSE(к.Может_принять_фокус());
    э("Frame1").SetVisible(true);
    э("Frame1").SetEnabled(false);
    EXPECT_FALSE(к.Действительно_доступен());
    EXPECT_TRUE(к.Visible());
}

TEST_F(Формы, ДвижениеМышиНадНедоступнымИдётКонтейнеру) {
    Экран& э = Новый("A", {Кнопка("K", "k").Место(1500, 1500).Размер(1500, 600).Недоступен()});
    int над_кнопкой = 0, над_экраном = 0;
    э("K").MouseMove = [&] { ++над_кнопкой; };
    э.MouseMove = [&] { ++над_экраном; };
    э.Show();
    Приложение::Текущее().Окно()->resize(1024, 768);
    const QPoint центр = э("K").Прямоугольник().center();
    QWidget* под = Приложение::Текущее().Окно()->childAt(э.Виджет()->mapTo(Приложение::Текущее().Окно(), центр));
    EXPECT_EQ(под, э.Виджет());
    QMouseEvent e(QEvent::MouseMove, QPointF(центр), QPointF(центр), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(под, &e);
    EXPECT_EQ(над_экраном, 1);
    EXPECT_EQ(над_кнопкой, 0);
}

TEST_F(Формы, ЩелчокПоОткрытойЧастиНижнегоЭкранаВыводитЕгоВперёдИДоходитДоКнопки) {
    Экран& низ = Новый("Низ", {Кнопка("K", "k").Место(12000, 9000).Размер(1500, 600).Таб(0)});
    Экран& верх = Новый("Верх", {Кнопка("B", "b").Таб(0)});
    QStringList журнал;
    низ.Activate = [&] { журнал << "Низ.Activate"; };
    низ("K").Click = [&] { журнал << "K.Click"; };
    низ.Show();
    низ.SetWidth(Экран::W());
    низ.SetHeight(Экран::H());
    верх.Show();
    верх.Move(0, 0);
    верх.SetWidth(6000);
    верх.SetHeight(4000);
    журнал.clear();
    QWidget* окно = Приложение::Текущее().Окно();
    const QPoint точка = низ.Виджет()->mapTo(окно, низ("K").Прямоугольник().center());
    QWidget* под = окно->childAt(точка);
    const QPointF местная = под->mapFrom(окно, точка);
    ASSERT_EQ(Элемент_под_мышью(под, местная.toPoint()), &низ("K"));  // the smaller screen on top leaves it uncovered
    QMouseEvent нажатие(QEvent::MouseButtonPress, местная, QPointF(точка), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent отпускание(QEvent::MouseButtonRelease, местная, QPointF(точка), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(под, &нажатие);
    QCoreApplication::sendEvent(под, &отпускание);
    EXPECT_EQ(журнал, (QStringList{"Низ.Activate", "K.Click"}));
    EXPECT_EQ(Приложение::Текущее().Передний(), &низ);
}

namespace {

// A mouse event of `тип` at `точка` of the window, sent to the widget under it, as a pupil's mouse.
void Мышь_в_окне(QEvent::Type тип, QPoint точка, Qt::MouseButton кнопка = Qt::NoButton) {
    QWidget* окно = Приложение::Текущее().Окно();
    QWidget* под = окно->childAt(точка);
    ASSERT_NE(под, nullptr);
    const Qt::MouseButtons кнопки = тип == QEvent::MouseButtonPress ? Qt::MouseButtons(кнопка) : Qt::NoButton;
    QMouseEvent e(тип, под->mapFrom(окно, QPointF(точка)), QPointF(точка), кнопка, кнопки, Qt::NoModifier);
    QCoreApplication::sendEvent(под, &e);
}

// The centre of a control on the window, whether it has a widget or its container draws it.
QPoint Центр_в_окне(const Элемент& э) {
    const QRect r = э.Прямоугольник();
    return э.Виджет_контейнера()->mapTo(Приложение::Текущее().Окно(), r.center());
}

}  // namespace

namespace {

// A picture drawn by code and kept drawn for good, as a file's picture is.
class Хранимый : public Изображение {
public:
    explicit Хранимый(std::shared_ptr<Изображение> рисунок) : р_(std::move(рисунок)) {}
    double Ширина() const override { return р_->Ширина(); }
    double Высота() const override { return р_->Высота(); }
    void Нарисовать(QPainter& p, const QRectF& куда) const override { р_->Нарисовать(p, куда); }
    bool Хранить_растр() const override { return true; }

private:
    std::shared_ptr<Изображение> р_;
};

}  // namespace

// Buttons, labels, lines, shapes and kept pictures that take no focus are drawn by their container
// (a picture drawn by code at every paint keeps a widget); one that overlaps a control with a
// widget lying behind it gets a widget of its own, and so does one in front of that, so that each
// stays in front of what it covers; boxes, frames and pictures that take the focus always have
// theirs. Moving a windowless control onto such a one gives it a widget too.
TEST_F(Формы, БезОкнаТолькоТоЧтоНеЗаслоняетОкно) {
    Экран& э = Новый("A", {
        Надпись("Над_надписью", "y").Место(1200, 450).Размер(900, 300),    // over Над_рамкой only
        Надпись("Над_рамкой", "x").Место(600, 600).Размер(900, 450),       // over Frame1's caption
        Надпись("Отдельно", "z").Место(6000, 6000).Размер(900, 300),
        Линия("Line1", 0, 6000, 3000, 6000),
        Фигура("Shape1").Место(0, 7000),
        Рисунок("Снизу").Картинка(std::make_shared<Хранимый>(Нарисованная(60, 60, [](QPainter&, const QRectF&) {})))
            .Место(4500, 4500),
        Рисунок("Кодом").Картинка(Нарисованная(60, 60, [](QPainter&, const QRectF&) {})).Место(3000, 4500),
        Рисунок("С_фокусом").Картинка(Нарисованная(60, 60, [](QPainter&, const QRectF&) {})).Место(6000, 4500).Таб(1),
        Рамка("Frame1", "Рамка").Место(300, 750).Размер(3000, 1500),
        Надпись("В_рамке", "w").В_рамке("Frame1").Место(150, 300),
        Кнопка("K", "k").Место(4500, 0).Таб(0),
    });
    struct Случай {
        const char* имя;
        bool своё_окно;
    };
    for (const Случай& с : {Случай{"Над_рамкой", true}, Случай{"Над_надписью", true}, Случай{"Отдельно", false},
                            Случай{"Line1", false}, Случай{"Shape1", false}, Случай{"Снизу", false},
                            Случай{"Кодом", true}, Случай{"С_фокусом", true}, Случай{"В_рамке", false}, Случай{"Frame1", true}, Случай{"K", false}}) {
        SCOPED_TRACE(с.имя);
        EXPECT_EQ(э(с.имя).Виджет() != nullptr, с.своё_окно);
    }
    EXPECT_EQ(э("В_рамке").Виджет_контейнера(), э("Frame1").Виджет());
    EXPECT_EQ(э("Отдельно").Виджет_контейнера(), э.Виджет());
    // Its rectangle on its container, as its widget would have.
    EXPECT_EQ(э("Отдельно").Прямоугольник(), QRect(400, 400, 60, 20));
    EXPECT_EQ(э("Над_рамкой").Прямоугольник(), э("Над_рамкой").Виджет()->geometry());
    э("Отдельно").Move(4600, 100);  // over the button, which its container draws too
    EXPECT_EQ(э("Отдельно").Виджет(), nullptr);
    э("Отдельно").Move(5900, 4400);  // now over the picture box behind it
    ASSERT_NE(э("Отдельно").Виджет(), nullptr);
    EXPECT_EQ(э("Отдельно").Виджет()->geometry(), QRect(393, 293, 60, 20));
}

// A control its container draws comes out pixel for pixel as its own widget drew it: a label, a
// slanting line, an oval, a kept picture at a fraction of a pixel (its text, hatch and thin
// strokes drawn once), a button (holding the focus, and on two lines), each over the screen's ground.
TEST_F(Формы, БезОкнаРисуетсяКакСвоимОкном) {
    const auto рисунок = std::make_shared<Хранимый>(Рисунок_на_холсте(1500, 900, [](Холст& х) {
        х.Эллипс({700, 400}, 333, 250, 0x202020, 0xFF0000, 15);
        х.Линия({10, 10}, {1400, 850}, 0x0000FF, 20);
        х.Штриховка(100, 500, 900, 300, 0x000080);
        х.Текст(100, 100, 1300, 300, "Серия 1 ∧ 2", {"Arial", 9.75, true}, 0x000000);
        х.Эллипс({1200, 700}, 40, 40, 0x000000, 0x000000, 1);
        х.Многоугольник({{200, 700}, {600, 650}, {400, 850}}, 0x008000, 0xFFFFFF, 15);
    }));
    const std::vector<Описание> случаи = {
        Надпись("C", "Надпись ∨ текст").Место(1007, 1013).Размер(2000, 500).Шрифт_("Arial", 9.75, true).Цвет(0xC00000),
        Линия("C", 1007, 1013, 3001, 2222).Толщина(2),
        Фигура("C").Место(1007, 1013).Размер(1503, 907).Фигура_(Форма_фигуры::Овал, true).Фон(0x00FFFF),
        Фигура("C").Место(1007, 1013).Размер(1503, 907).Фигура_(Форма_фигуры::Скруглённый_прямоугольник),
        Рисунок("C", рисунок).Место(1007, 1013),
        Рисунок("C", рисунок).Место(1007, 1013).Размер(2222, 1333).Картинка(рисунок, true),
        Кнопка("C", "Кнопка ∨").Место(1007, 1013).Размер(1500, 500).Фон(0xFFC0FF).Таб(0),
        Кнопка("C", "Слишком длинная подпись").Место(1007, 1013).Размер(1200, 800).Шрифт_("Arial", 9.75, true),
    };
    for (std::size_t i = 0; i < случаи.size(); ++i) {
        SCOPED_TRACE(i);
        QImage снимки[2];
        for (int своё = 0; своё < 2; ++своё) {
            Приложение::Текущее().Сбросить();
            std::vector<Описание> о = {случаи[i]};
            // A hidden text box behind it, where it overlaps, gives it a widget of its own.
            if (своё) о.push_back(Поле("Под").Место(1007, 1013).Скрыт());
            Экран& э = Новый("A", о);
            э.SetBackColor(0xE0FFFF);
            э.Show();
            ASSERT_EQ(э("C").Виджет() != nullptr, своё == 1);
            снимки[своё] = э.Виджет()->grab().toImage();
        }
        EXPECT_TRUE(снимки[0] == снимки[1]);
    }
}

// The container finds the front-most windowless control under the mouse: its MouseMove, its
// Click (when the button is let go over it), a disabled one or a line letting the mouse through
// to what lies beneath, and the container's own MouseMove where there is none.
TEST_F(Формы, КонтейнерОтдаётМышьПереднемуБезОкна) {
    Экран& э = Новый("A", {
        Линия("Line1", 1500, 1650, 4500, 1650),
        Надпись("Передняя", "п").Место(1500, 1500).Размер(1500, 300),
        Надпись("Задняя", "з").Место(1500, 1500).Размер(3000, 600),
        Фигура("Недоступная").Место(4500, 1500).Размер(1500, 600).Недоступен(),
        Рамка("Frame1").Место(0, 3000).Размер(3000, 1500),
        Надпись("В_рамке", "р").В_рамке("Frame1").Место(300, 300).Размер(900, 300),
        Фигура("Под_недоступной").Место(4500, 1500).Размер(3000, 600),
    });
    QStringList журнал;
    for (const char* имя : {"Передняя", "Задняя", "Недоступная", "Под_недоступной", "В_рамке", "Frame1", "Line1"}) {
        э(имя).MouseMove = [&журнал, имя] { журнал << QString("%1.MouseMove").arg(имя); };
        э(имя).Click = [&журнал, имя] { журнал << QString("%1.Click").arg(имя); };
    }
    э.MouseMove = [&] { журнал << "A.MouseMove"; };
    э.Show();
    Приложение::Текущее().Окно()->resize(1024, 768);
    const QPoint передняя = Центр_в_окне(э("Передняя"));
    struct Случай {
        QPoint точка;
        const char* ждём;
    };
    for (const Случай& с : {Случай{передняя, "Передняя.MouseMove"},
                            Случай{передняя + QPoint(120, 0), "Задняя.MouseMove"},
                            Случай{Центр_в_окне(э("Недоступная")), "Под_недоступной.MouseMove"},
                            Случай{Центр_в_окне(э("В_рамке")), "В_рамке.MouseMove"},
                            Случай{Центр_в_окне(э("Frame1")) + QPoint(50, 0), "Frame1.MouseMove"},
                            Случай{QPoint(450, 330), "A.MouseMove"}}) {
        SCOPED_TRACE(с.ждём);
        журнал.clear();
        Мышь_в_окне(QEvent::MouseMove, с.точка);
        EXPECT_EQ(журнал, QStringList{с.ждём});
    }
    for (const Случай& с : {Случай{передняя, "Передняя.Click"}, Случай{передняя + QPoint(120, 0), "Задняя.Click"},
                            Случай{Центр_в_окне(э("В_рамке")), "В_рамке.Click"}}) {
        SCOPED_TRACE(с.ждём);
        журнал.clear();
        Мышь_в_окне(QEvent::MouseButtonPress, с.точка, Qt::LeftButton);
        Мышь_в_окне(QEvent::MouseButtonRelease, с.точка, Qt::LeftButton);
        EXPECT_EQ(журнал, QStringList{с.ждём});
    }
    // Let go elsewhere: no click; the moves while the button is held go to the pressed control.
    журнал.clear();
    Мышь_в_окне(QEvent::MouseButtonPress, передняя, Qt::LeftButton);
    QWidget* окно = Приложение::Текущее().Окно();
    QMouseEvent тянуть(QEvent::MouseMove, э.Виджет()->mapFrom(окно, QPointF(450, 330)), QPointF(450, 330), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(э.Виджет(), &тянуть);
    QMouseEvent отпустить(QEvent::MouseButtonRelease, э.Виджет()->mapFrom(окно, QPointF(450, 330)), QPointF(450, 330),
                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(э.Виджет(), &отпустить);
    EXPECT_EQ(журнал, QStringList{"Передняя.MouseMove"});
    // Its tool tip, shown by the container over its rectangle.
    э("Передняя").SetToolTipText("подсказка");
    QHelpEvent подсказка(QEvent::ToolTip, э("Передняя").Прямоугольник().center(), передняя);
    QCoreApplication::sendEvent(э.Виджет(), &подсказка);
    EXPECT_EQ(QToolTip::text(), "подсказка");
    QToolTip::hideText();
    // What the layer reports under a point is what the mouse reaches.
    EXPECT_EQ(Элемент_под_мышью(э.Виджет(), э("Передняя").Прямоугольник().center()), &э("Передняя"));
    EXPECT_EQ(Элемент_под_мышью(э.Виджет(), QPoint(450, 330)), nullptr);
    EXPECT_EQ(Нарисованный_в_точке(э.Виджет(), э("Недоступная").Прямоугольник().center(), [](const Элемент&) { return true; }),
              &э("Недоступная"));
}

// A button its screen or frame draws looks pressed while the mouse holds it down (its relief turned
// over) and takes the focus at the press; it clicks when let go over it, not when let go elsewhere,
// and looks raised again either way.
TEST_F(Формы, КнопкаБезОкнаНажимаетсяМышью) {
    Экран& э = Новый("A", {
        Кнопка("Первая", "1").Место(0, 0).Размер(900, 300).Таб(0),
        Кнопка("K", "k").Место(1500, 1500).Размер(1500, 600).Таб(1),
        Рамка("Frame1").Место(4500, 1500).Размер(3000, 2000),
        Кнопка("В_рамке", "в").В_рамке("Frame1").Место(300, 300).Размер(1500, 600).Таб(2),
    });
    QStringList журнал;
    for (const QString имя : {"K", "В_рамке"}) э(имя).Click = [&журнал, имя] { журнал << имя + ".Click"; };
    э.Show();
    for (const QString имя : {"K", "В_рамке"}) {
        SCOPED_TRACE(имя.toStdString());
        Элемент& к = э(имя);
        ASSERT_EQ(к.Виджет(), nullptr);
        // The relief's top edge, a pixel inside the black outline: white raised, grey pressed.
        const auto край = [&] {
            return QColor(к.Виджет_контейнера()->grab(к.Прямоугольник()).toImage().pixel(3, 1));
        };
        const QColor поднята(255, 255, 255), нажата(105, 105, 105);
        EXPECT_EQ(край(), поднята);
        журнал.clear();
        Мышь_в_окне(QEvent::MouseButtonPress, Центр_в_окне(к), Qt::LeftButton);
        EXPECT_EQ(край(), нажата);
        EXPECT_EQ(э.Фокус(), &к);
        Мышь_в_окне(QEvent::MouseButtonRelease, Центр_в_окне(к), Qt::LeftButton);
        EXPECT_EQ(край(), поднята);
        EXPECT_EQ(журнал, QStringList{имя + ".Click"});
        // Let go outside it (the grab keeps the release on the widget that had the press).
        журнал.clear();
        Мышь_в_окне(QEvent::MouseButtonPress, Центр_в_окне(к), Qt::LeftButton);
        EXPECT_EQ(край(), нажата);
        QWidget* w = к.Виджет_контейнера();
        QMouseEvent отпустить(QEvent::MouseButtonRelease, QPointF(к.Прямоугольник().topLeft() - QPoint(5, 5)),
                              QPointF(), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &отпустить);
        EXPECT_EQ(край(), поднята);
        EXPECT_TRUE(журнал.isEmpty());
    }
}

// A windowless control is drawn by its container in its place and in the stacking order, and a
// change to it repaints its rectangle there: a label in front of a shape covers it, the label's
// new colour shows, a hidden label leaves the shape beneath it showing.
TEST_F(Формы, КонтейнерРисуетБезОконПоПорядку) {
    Экран& э = Новый("A", {
        Надпись("L", "").Место(300, 300).Размер(600, 300).Фон(0x0000FF).Непрозрачный(),
        Фигура("S").Место(0, 0).Размер(1500, 1500).Фон(0x00FF00).Фигура_(Форма_фигуры::Прямоугольник, true),
    });
    э.Show();
    const auto цвет = [&](QPoint где) { return QColor(э.Виджет()->grab().toImage().pixel(где)); };
    const QPoint в_надписи = э("L").Прямоугольник().center();
    EXPECT_EQ(цвет(в_надписи), QColor(255, 0, 0));
    EXPECT_EQ(цвет(QPoint(80, 80)), QColor(0, 255, 0));
    э("L").SetBackColor(0xFF0000);
    EXPECT_EQ(цвет(в_надписи), QColor(0, 0, 255));
    э("L").SetVisible(false);
    EXPECT_EQ(цвет(в_надписи), QColor(0, 255, 0));
    // Alone, as its own widget would grab it: transparent where it draws nothing.
    EXPECT_EQ(Снимок(э("S")).size(), QSize(100, 100));
    EXPECT_EQ(QColor(Снимок(э("S")).pixel(50, 50)), QColor(0, 255, 0));
}

// A picture at its natural size fills its control's whole pixels, whatever the fraction of a
// pixel its size or place has: the card's border lies on the control's edge pixels, crisp.
TEST_F(Формы, КрайКарточкиНаКраюЭлемента) {
    for (const double left : {0.0, 7.0, 8.0, 13.0}) {
        SCOPED_TRACE(left);
        Приложение::Текущее().Сбросить();
        Экран& э = Новый("A", {Рисунок("Image1", шаблоны::Карточка(7752, 1632, "Текст", {.скруглённая = false}))
                                   .Место(left, 300)});
        э.Show();
        const QImage img = Снимок(э("Image1"));
        const QColor рамка(128, 128, 128);
        EXPECT_EQ(QColor(img.pixel(img.width() - 1, img.height() / 2)), рамка);
        EXPECT_EQ(QColor(img.pixel(img.width() / 2, img.height() - 1)), рамка);
        EXPECT_EQ(QColor(img.pixel(0, img.height() / 2)), рамка);
        EXPECT_EQ(QColor(img.pixel(img.width() / 2, 0)), рамка);
    }
}

namespace {

// Counts the paints that reach a control: its widget's, or its container's over its rectangle.
class Счётчик_отрисовок : public QObject {
public:
    explicit Счётчик_отрисовок(const Элемент& э) : э_(э) {
        (э.Виджет() ? э.Виджет() : э.Виджет_контейнера())->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint &&
            (э_.Виджет() || static_cast<QPaintEvent*>(e)->region().intersects(э_.Прямоугольник())))
            ++отрисовок;
        return false;
    }
    int отрисовок = 0;

private:
    const Элемент& э_;
};

// A picture that counts how often it is drawn.
class Считающий_рисунок : public Изображение {
public:
    double Ширина() const override { return 1500; }
    double Высота() const override { return 900; }
    explicit Считающий_рисунок(bool хранить = true) : хранить_(хранить) {}
    bool Хранить_растр() const override { return хранить_; }
    void Нарисовать(QPainter& p, const QRectF& куда) const override {
        ++нарисован;
        p.fillRect(куда, Qt::red);
    }
    void Отпустить() const override { ++отпущен; }
    mutable int нарисован = 0;
    mutable int отпущен = 0;  // times its screen left the front

private:
    bool хранить_;
};

void Дорисовать() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace

// A setter that does not change the value repaints nothing; one that does repaints the control.
TEST_F(Формы, ПрежнееЗначениеНеПерерисовывает) {
    Экран& э = Новый("A", {Кнопка("K", "k").Фон(0x80FFFF).Таб(0), Надпись("L", "текст").Место(0, 900)});
    Приложение::Текущее().Окно()->show();
    э.Show();
    Дорисовать();
    Счётчик_отрисовок кнопка(э("K")), надпись(э("L"));
    for (int i = 0; i < 50; ++i) {
        э("K").SetBackColor(0x80FFFF);
        э("K").SetForeColor(э("K").ForeColor());
        э("K").SetCaption("k");
        э("L").SetCaption("текст");
        э("L").SetFont(э("L").Font());
        э("L").SetLeft(0);
        Дорисовать();
    }
    EXPECT_EQ(кнопка.отрисовок, 0);
    EXPECT_EQ(надпись.отрисовок, 0);
    э("K").SetBackColor(0x80C0FF);
    Дорисовать();
    EXPECT_GE(кнопка.отрисовок, 1);
    EXPECT_EQ(надпись.отрисовок, 0);
    Приложение::Текущее().Окно()->hide();
}

// The lines a label or button keeps are laid out again whenever text, font or size change.
TEST_F(Формы, СтрокиСледуютЗаТекстомШрифтомИРазмером) {
    Экран& э = Новый("A", {Надпись("L", "один два три четыре пять").Размер(1500, 2000).Перенос(),
                           Кнопка("K", "Логические основы компьютера").Размер(1500, 800)});
    Элемент& л = э("L");
    const QStringList узко = л.Строки_надписи();
    ASSERT_GT(узко.size(), 1);
    л.SetWidth(15000);
    EXPECT_EQ(л.Строки_надписи(), QStringList{"один два три четыре пять"});
    л.SetFontSize(80);
    EXPECT_GT(л.Строки_надписи().size(), 1);
    л.SetCaption("раз");
    EXPECT_EQ(л.Строки_надписи(), QStringList{"раз"});
    // A button wraps its caption to its own inside, and again when it is resized.
    Элемент& к = э("K");
    EXPECT_GT(к.Строки_для_рисования().строки.size(), 1);
    к.SetWidth(9000);
    EXPECT_EQ(к.Строки_для_рисования().строки, QStringList{"Логические основы компьютера"});
    к.SetCaption("Да");
    EXPECT_EQ(к.Строки_для_рисования().строки, QStringList{"Да"});
}

// A label's lines are shaped once, and an underlined label still draws its underline.
TEST_F(Формы, ПодчёркнутаяНадписьПодчёркнута) {
    Экран& э = Новый("A", {Надпись("L", "нц").Размер(900, 400).Фон(0xFFFFFF).Непрозрачный().Шрифт_("Arial", 12)});
    э.Show();
    const auto чернил = [&] {
        const QImage img = Снимок(э("L"));
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 128;
        return n;
    };
    const int просто = чернил();
    э("L").SetFont({"Arial", 12, false, true});
    EXPECT_GT(чернил(), просто + 8);
}

// A button's caption stays whole inside its edges: on a button lower than its font's line (the
// demo list's buttons, 17 and 15 pixels high for a 13-pixel font) the descenders end on the
// shadow's dark line and the capitals below the outline at the top; a line about as wide as the
// button stays right of the highlight and off the shadow.
TEST_F(Формы, ПодписьКнопкиЦеликомВнутриКраёв) {
    struct Случай {
        const char* caption;
        double ширина, высота;
    };
    const Случай случаи[] = {
        {"Д6. Обмен элементов в массиве", 3225, 285},
        {"Д7. Для какого значения Х истинно высказывание...", 4935, 255},
        {"Д8. Какое логическое выражение равносильно выражению...", 5745, 225},
        {"Д21.   (50<X*X) => (50>(X+1)(X+1))", 3225, 285},
    };
    std::vector<Описание> кнопки;
    for (size_t i = 0; i < std::size(случаи); ++i)
        кнопки.push_back(Кнопка(QStringLiteral("К%1").arg(i), QString::fromUtf8(случаи[i].caption))
                             .Место(0, double(i) * 400).Размер(случаи[i].ширина, случаи[i].высота)
                             .Фон(0xE0E0E0).Шрифт_("Arial", 9.75));
    Экран& э = Новый("A", кнопки);
    э.Show();
    for (size_t i = 0; i < std::size(случаи); ++i)
        EXPECT_TRUE(проба::Подпись_внутри_краёв(э(QStringLiteral("К%1").arg(i)))) << случаи[i].caption;
}

// A bordered label's text stands clear of its border: the column of pixels inside the border
// holds no ink, on the left for left-aligned text and on the right for right-aligned text, while
// a line as wide as the label keeps its place.
TEST_F(Формы, ОбведённаяНадписьНеКасаетсяРамки) {
    Экран& э = Новый("A", {Надпись("L", "=В1+1").Размер(900, 300).Фон(0xFFFFFF).Непрозрачный().Рамочка()
                               .Шрифт_("Arial", 8.25).Цвет(0),
                           Надпись("R", "=В1+1").Размер(900, 300).Место(0, 600).Фон(0xFFFFFF).Непрозрачный()
                               .Рамочка().Шрифт_("Arial", 8.25).Цвет(0).Справа()});
    э.Show();
    const auto чернила_в_столбце = [&](const char* имя, bool слева) {
        const QImage img = Снимок(э(имя));
        const int x = слева ? 1 : img.width() - 2;
        int n = 0;
        for (int y = 1; y + 1 < img.height(); ++y) n += qGray(img.pixel(x, y)) < 224;
        return n;
    };
    EXPECT_EQ(чернила_в_столбце("L", true), 0);
    EXPECT_EQ(чернила_в_столбце("R", false), 0);
}

// A costly picture is drawn once at the size it is shown, and again only for a new size or a new
// picture.
TEST_F(Формы, РисунокРисуетсяОдинРазНаРазмер) {
    auto рисунок = std::make_shared<Считающий_рисунок>();
    Экран& э = Новый("A", {Рисунок("P").Картинка(рисунок, true).Размер(1500, 900)});
    э.Show();
    for (int i = 0; i < 4; ++i) Снимок(э("P"));
    EXPECT_EQ(рисунок->нарисован, 1);
    э("P").SetWidth(3000);
    for (int i = 0; i < 4; ++i) Снимок(э("P"));
    EXPECT_EQ(рисунок->нарисован, 2);
    auto другой = std::make_shared<Считающий_рисунок>();
    э("P").SetPicture(другой);
    Снимок(э("P"));
    EXPECT_EQ(другой->нарисован, 1);
    EXPECT_EQ(QColor(Снимок(э("P")).pixel(5, 5)), QColor(Qt::red));
}

TEST_F(Формы, ЗагруженныйЗаранееПоказываетсяБезНовойРаскладки) {
    // Loaded ahead, a screen runs Load once, lays out its visible label and draws its kept picture;
    // its showing then runs Activate only, and paints without drawing the picture again.
    auto рисунок = std::make_shared<Считающий_рисунок>();
    auto скрытый = std::make_shared<Считающий_рисунок>();
    Экран& э = Новый("A", {Надпись("L", "Длинная строка, которая переносится").Размер(900, 2000).Перенос(),
                           Рисунок("P").Картинка(рисунок, true).Размер(1500, 900),
                           Рисунок("Q").Картинка(скрытый, true).Размер(1500, 900).Скрыт()});
    QStringList журнал;
    э.Load = [&] { журнал << "Load"; };
    э.Activate = [&] { журнал << "Activate"; };
    э.Загрузить_заранее();
    EXPECT_EQ(журнал, QStringList{"Load"});
    EXPECT_TRUE(э.Загружен());
    EXPECT_FALSE(э.Впереди());
    EXPECT_TRUE(э("L").Строки_для_рисования(false).годны);
    EXPECT_GT(э("L").Строки_для_рисования(false).строки.size(), 1);
    EXPECT_EQ(рисунок->нарисован, 1);
    EXPECT_EQ(скрытый->нарисован, 0);  // a hidden control is left for when it shows
    э.Show();
    Снимок(э("P"));
    EXPECT_EQ(журнал, (QStringList{"Load", "Activate"}));
    EXPECT_EQ(рисунок->нарисован, 1);
}

TEST_F(Формы, ВПростоеПослеПервогоКадраИНеПослеСброса) {
    // Work for idle time waits for the window's first frame, and a reset drops what still waits.
    int сделано = 0;
    Приложение::Текущее().В_простое([&] { ++сделано; });
    Новый("A").Show();
    Приложение::Текущее().Окно()->show();
    for (int i = 0; i < 20 && сделано == 0; ++i) {
        Приложение::Текущее().Окно()->repaint();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(сделано, 1);
    Приложение::Текущее().В_простое([&] { ++сделано; });
    Приложение::Текущее().Сбросить();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(сделано, 1);
    Приложение::Текущее().Окно()->hide();
}

// Once a screen in front has drawn its first frame, its visible labels and buttons keep their
// lines shaped and its pictures drawn while the program waits, so that a repaint only copies
// them; a held label that changes draws its new text; a screen that leaves the front lets go of
// them, except a long text's lines, which stay shaped, and its pictures are told to let go.
TEST_F(Формы, ЭкранВпередиДержитГотовымТоЧтоПерерисовывает) {
    auto рисунок = std::make_shared<Считающий_рисунок>(false);
    QString длинный;
    while (длинный.size() < 1200) длинный += QStringLiteral("слово ");
    Экран& а = Новый("A", {Надпись("L", "текст").Размер(1500, 300), Кнопка("K", "Да").Место(0, 400),
                           Надпись("D", длинный).Размер(9000, 4000).Перенос().Место(0, 1000),
                           Надпись("H", "скрыта").Скрыт(), Рисунок("P").Картинка(рисунок).Размер(1500, 900).Место(2000, 0)});
    Экран& б = Новый("B", {Надпись("M", "другой").Размер(1500, 300)});
    const auto готовых = [](const Элемент& э) { return э.Строки_для_рисования().готовые.size(); };
    const auto дождаться = [&](const Элемент& э) {
        for (int i = 0; i < 20 && готовых(э) == 0; ++i) {
            Приложение::Текущее().Окно()->repaint();
            QCoreApplication::processEvents();
        }
    };
    Приложение::Текущее().Окно()->show();
    а.Show();
    дождаться(а("L"));
    EXPECT_EQ(готовых(а("L")), 1u);
    EXPECT_EQ(готовых(а("K")), 1u);
    EXPECT_EQ(готовых(а("D")), std::size_t(а("D").Строки_для_рисования().строки.size()));
    EXPECT_EQ(готовых(а("H")), 0u);  // a hidden control is left as it is
    const int нарисован = рисунок->нарисован;
    for (int i = 0; i < 3; ++i) Снимок(а("P"));
    EXPECT_EQ(рисунок->нарисован, нарисован);
    EXPECT_EQ(QColor(Снимок(а("P")).pixel(5, 5)), QColor(Qt::red));
    EXPECT_EQ(рисунок->отпущен, 0);
    а("L").SetCaption("новый");
    ASSERT_EQ(готовых(а("L")), 1u);
    EXPECT_EQ(а("L").Строки_для_рисования().готовые[0].text(), "новый");

    б.Show();
    дождаться(б("M"));
    EXPECT_EQ(готовых(б("M")), 1u);
    EXPECT_EQ(готовых(а("L")), 0u);
    EXPECT_EQ(готовых(а("K")), 0u);
    EXPECT_GT(готовых(а("D")), 0u);
    for (int i = 0; i < 3; ++i) Снимок(а("P"));
    EXPECT_EQ(рисунок->нарисован, нарисован + 3);
    EXPECT_EQ(рисунок->отпущен, 1);  // and the picture itself lets go of what it can make again
    Приложение::Текущее().Окно()->hide();
}

// The screens a pupil opens from a list are made while the list is in front and the program
// waits: not loaded (their Load runs when they are shown), their visible lines broken (not
// shaped: that waits for their showing); made only while the list stays in front, the rest once
// it is back; a name no screen has is passed over. Shown, such a screen draws what one made at
// its showing draws.
TEST_F(Формы, СписокСтроитЗаранееТоЧтоИзНегоОткрывают) {
    auto& п = Приложение::Текущее();
    const std::vector<Описание> элементы = {
        Надпись("L", "Длинная строка, которая переносится").Размер(900, 2000).Перенос(),
        Кнопка("K", "Дальше").Место(0, 2100), Надпись("H", "скрыта").Скрыт().Место(0, 2700)};
    QStringList журнал;
    for (const QString имя : {"B", "C"})
        п.Зарегистрировать(имя, [имя, элементы, &журнал] {
            auto э = std::make_unique<Экран>(имя);
            э->Добавить(элементы);
            э->Load = [&журнал, имя] { журнал << имя + ".Load"; };
            return э;
        });
    Экран& список = Новый("A");
    Экран& другой = Новый("D");
    список.Строить_заранее({"B", "Нет такого", "C"});
    п.Окно()->show();
    const auto подождать = [&] {
        for (int i = 0; i < 20; ++i) {
            п.Окно()->repaint();
            QCoreApplication::processEvents();
        }
    };
    список.Show();
    for (int i = 0; i < 20 && !п.Существующий("B"); ++i) {
        п.Окно()->repaint();
        QCoreApplication::processEvents();
    }
    ASSERT_NE(п.Существующий("B"), nullptr);
    другой.Show();  // the pupil has gone on before C was made
    подождать();
    EXPECT_EQ(п.Существующий("C"), nullptr);
    список.Show();
    подождать();
    for (const QString имя : {"B", "C"}) {
        const Экран* э = п.Существующий(имя);
        ASSERT_NE(э, nullptr) << имя.toStdString();
        EXPECT_FALSE(э->Загружен());
        EXPECT_TRUE((*э)("L").Строки_разложены());
        EXPECT_TRUE((*э)("K").Строки_разложены());
        EXPECT_FALSE((*э)("H").Строки_разложены());  // a hidden control is left for when it shows
        EXPECT_GT((*э)("L").Строки_для_рисования(false).строки.size(), 1);
        EXPECT_TRUE((*э)("L").Строки_для_рисования(false).готовые.empty());
    }
    EXPECT_TRUE(журнал.isEmpty());

    Экран& б = Screens("B");
    б.Show();
    EXPECT_EQ(журнал, QStringList{"B.Load"});
    const QImage заранее = б.Виджет()->grab().toImage();
    п.Сбросить();
    п.Зарегистрировать("B", [элементы] {
        auto э = std::make_unique<Экран>("B");
        э->Добавить(элементы);
        return э;
    });
    Screens("B").Show();
    EXPECT_EQ(Screens("B").Виджет()->grab().toImage(), заранее);
    п.Окно()->hide();
}

// A screen made ahead is painted once where nobody sees it, but a picture it would keep drawn is
// not drawn until the pupil opens it (kept, it would stay held by a screen perhaps never opened),
// and what a picture drawn by code laid out for that paint it lets go of again.
TEST_F(Формы, ЭкранЗаранееНеДержитХранимыхРисунков) {
    auto& п = Приложение::Текущее();
    auto хранимый = std::make_shared<Считающий_рисунок>(true);
    auto кодом = std::make_shared<Считающий_рисунок>(false);
    п.Зарегистрировать("B", [хранимый, кодом] {
        auto э = std::make_unique<Экран>("B");
        э->Добавить({Рисунок("P").Картинка(хранимый), Рисунок("Q").Картинка(кодом).Место(0, 1500)});
        return э;
    });
    Экран& список = Новый("A");
    список.Строить_заранее({"B"});
    п.Окно()->show();
    список.Show();
    for (int i = 0; i < 20 && !п.Существующий("B"); ++i) {
        п.Окно()->repaint();
        QCoreApplication::processEvents();
    }
    const Экран* б = п.Существующий("B");
    ASSERT_NE(б, nullptr);
    EXPECT_FALSE(б->Загружен());
    EXPECT_EQ(хранимый->нарисован, 0);
    EXPECT_EQ((*б)("P").Растр_рисунка(), nullptr);
    EXPECT_GT(кодом->нарисован, 0);
    EXPECT_GT(кодом->отпущен, 0);

    Screens("B").Show();
    Дорисовать();
    EXPECT_GT(хранимый->нарисован, 0);
    п.Окно()->hide();
}

// Borders lie on the pixels a 1-pixel pen gives them: a label's and a button's on the control's
// edge pixels; a frame's grey line one pixel in from its right and bottom edges, and its white
// line just inside the grey one.
TEST_F(Формы, КонтурыНаСвоихПикселях) {
    Экран& э = Новый("A", {Надпись("L", "").Размер(1500, 600).Рамочка().Фон(0xFFFFFF).Непрозрачный(),
                           Рамка("F").Размер(3000, 1500).Место(0, 900).Фон(0x00FF00),
                           Кнопка("K", "").Размер(1500, 600).Место(0, 2700).Фон(0x0000FF)});
    э.Show();
    const QColor чёрный(Qt::black), белый(Qt::white), серый(160, 160, 160), тёмный(105, 105, 105);
    const QImage л = Снимок(э("L"));
    const int w = л.width(), h = л.height();
    for (const QPoint т : {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1), QPoint(0, 0),
                            QPoint(w - 1, h - 1)})
        EXPECT_EQ(QColor(л.pixel(т)), чёрный) << т.x() << "," << т.y();
    EXPECT_EQ(QColor(л.pixel(1, 1)), белый);

    const QImage р = Снимок(э("F"));
    const int рw = р.width(), рh = р.height();
    const QColor фон(0, 255, 0);
    EXPECT_EQ(QColor(р.pixel(0, рh / 2)), серый);
    EXPECT_EQ(QColor(р.pixel(рw - 2, рh / 2)), серый);
    EXPECT_EQ(QColor(р.pixel(рw / 2, 0)), серый);
    EXPECT_EQ(QColor(р.pixel(рw / 2, рh - 2)), серый);
    EXPECT_EQ(QColor(р.pixel(1, рh / 2)), белый);
    EXPECT_EQ(QColor(р.pixel(рw - 1, рh / 2)), белый);
    EXPECT_EQ(QColor(р.pixel(рw / 2, 1)), белый);
    EXPECT_EQ(QColor(р.pixel(рw / 2, рh - 1)), белый);
    EXPECT_EQ(QColor(р.pixel(2, 2)), фон);
    EXPECT_EQ(QColor(р.pixel(рw - 3, рh - 3)), фон);

    const QImage к = Снимок(э("K"));
    const int кw = к.width(), кh = к.height();
    EXPECT_EQ(QColor(к.pixel(0, кh / 2)), чёрный);
    EXPECT_EQ(QColor(к.pixel(кw - 1, кh / 2)), чёрный);
    EXPECT_EQ(QColor(к.pixel(кw / 2, кh - 1)), чёрный);
    EXPECT_EQ(QColor(к.pixel(1, кh / 2)), белый);       // the light edge, top and left
    EXPECT_EQ(QColor(к.pixel(кw / 2, 1)), белый);
    EXPECT_EQ(QColor(к.pixel(кw - 3, кh / 2)), тёмный);  // the dark edge, bottom and right
    EXPECT_EQ(QColor(к.pixel(кw / 2, кh - 3)), тёмный);
    EXPECT_EQ(QColor(к.pixel(кw - 4, кh / 2)), серый);  // and the grey one inside it
    EXPECT_EQ(QColor(к.pixel(кw / 2, кh - 4)), серый);
    EXPECT_EQ(QColor(к.pixel(кw / 2, кh / 2)), QColor(255, 0, 0));
}

TEST(Цвета, BGRИСистемные) {
    EXPECT_EQ(В_цвет(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(В_цвет(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(В_цвет(0xC0FFFF), QColor(255, 255, 192));
    EXPECT_EQ(В_цвет(0x80000005), QColor(255, 255, 255));
    EXPECT_EQ(В_цвет(0x80000008), QColor(0, 0, 0));
}

TEST(Шрифты, ArialКакLiberationSansПри96Точках) {
    const QFont f = В_шрифт({"Arial", 13.5});
    EXPECT_EQ(f.family(), "Liberation Sans");
    EXPECT_EQ(f.pixelSize(), 18);
    EXPECT_EQ(В_шрифт({"MS Sans Serif", 8.25}).pixelSize(), 11);
}

}  // namespace

// What a screen that leaves the front can make again cheaply it lets go of, and its next showing
// looks the same: a file's picture shown at its natural size (its ready image, read again) and a
// label's lines (broken again). A picture drawn at another size (parsed and drawn, a costlier
// drawing) stays kept.
TEST_F(Формы, УшедшийЭкранОтпускаетДешёвоеИВыглядитПрежним) {
    const QString путь = QStringLiteral(":/assets/pictures/mark_good.svg");
    Экран& а = Новый("A", {Надпись("Текст", "Слова, которые не уместятся в одну строку надписи").Место(0, 3000)
                               .Размер(1500, 1200).Перенос(),
                           Рисунок("Готовая", Картинка_из_файла(путь)),
                           Рисунок("Растянутая").Картинка(Картинка_из_файла(путь), true).Место(3000, 0).Размер(2000, 1000)});
    Экран& б = Новый("B");
    а.Show();
    const QImage сначала = а.Виджет()->grab().toImage();
    ASSERT_TRUE(а("Готовая").Растр_рисунка());
    ASSERT_TRUE(а("Растянутая").Растр_рисунка());
    const QStringList строки = а("Текст").Строки_надписи();
    ASSERT_GT(строки.size(), 2);
    б.Show();
    EXPECT_FALSE(а("Готовая").Растр_рисунка());
    EXPECT_TRUE(а("Растянутая").Растр_рисунка());
    EXPECT_EQ(а("Текст").Строки_надписи(), строки);
    а.Show();
    EXPECT_TRUE(а.Виджет()->grab().toImage() == сначала);
}

// The pictures kept drawn (a file's, at its natural size and stretched) are drawn on the drawing
// thread from the showing to the first paint: the screen comes out as one whose pictures were
// drawn on the program's own thread (loaded ahead), pixel for pixel.
TEST_F(Формы, РисункиИзПотоковКакНарисованныеНаМесте) {
    const QString путь = QStringLiteral(":/assets/pictures/mark_good.svg");
    const std::vector<Описание> рисунки = {
        Рисунок("Готовая", Картинка_из_файла(путь)),
        Рисунок("Растянутая").Картинка(Картинка_из_файла(путь), true).Место(3000, 0).Размер(2000, 1000),
        Рисунок("Вторая").Картинка(Картинка_из_файла(путь), true).Место(0, 2000).Размер(1500, 2500)};
    Экран& на_месте = Новый("A", рисунки);
    на_месте.Загрузить_заранее();
    на_месте.Show();
    const QImage эталон = на_месте.Виджет()->grab().toImage();
    Экран& из_потоков = Новый("B", рисунки);
    из_потоков.Show();
    EXPECT_TRUE(из_потоков.Виджет()->grab().toImage() == эталон);
    // Shown again at another size, a picture is drawn anew at that size.
    из_потоков("Растянутая").SetWidth(2600);
    на_месте("Растянутая").SetWidth(2600);
    на_месте.Show();
    const QImage эталон2 = на_месте.Виджет()->grab().toImage();
    из_потоков.Show();
    EXPECT_TRUE(из_потоков.Виджет()->grab().toImage() == эталон2);
    EXPECT_FALSE(эталон2 == эталон);

    // Reset while its pictures are still being drawn: the drawing thread stops (the screens go),
    // and the screens made anew draw theirs again, the same.
    Экран& на_месте2 = Новый("C", рисунки);
    на_месте2.Загрузить_заранее();
    на_месте2.Show();
    const QImage эталон3 = на_месте2.Виджет()->grab().toImage();
    for (int i = 0; i < 3; ++i) {
        Новый("D", рисунки).Show();
        Приложение::Текущее().Сбросить();
    }
    Экран& снова = Новый("D", рисунки);
    снова.Show();
    EXPECT_TRUE(снова.Виджет()->grab().toImage() == эталон3);
}
