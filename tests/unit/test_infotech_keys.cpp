// The keys of the information-technology questions, each worked out from what the built screen
// shows (its statement, its table picture, its diagrams) by a small solver of its own: formulas
// evaluated and copied, a database fragment sorted, masks matched, addresses assembled from their
// lettered fragments, diagrams compared with the values of a spreadsheet range.
#include "canvas_record.h"
#include "screen_probe.h"

#include "platform/text_card.h"
#include "templates/drawing/charts.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>

namespace {

using проба::Записывающий_холст;

// ---- Spreadsheets ----

// Cell names as the statements write them: Cyrillic look-alikes and the en dash read as Latin
// letters and a minus.
QString Латиницей(QString т) {
    т.replace(u'А', u'A').replace(u'В', u'B').replace(u'С', u'C').replace(u'Е', u'E').replace(u'–', u'-');
    return т;
}

struct Ссылка {
    bool абс_столбец = false, абс_строка = false;
    int столбец = 0, строка = 0;  // A = 0
    QString Имя() const {
        return (абс_столбец ? "$" : "") + QString(QChar(u'A' + столбец)) + (абс_строка ? "$" : "") +
               QString::number(строка);
    }
};
const QRegularExpression кСсылка(R"((\$?)([A-Z])(\$?)(\d+))");

Ссылка Разобрать_ссылку(const QRegularExpressionMatch& m) {
    return {!m.captured(1).isEmpty(), !m.captured(3).isEmpty(), m.captured(2)[0].unicode() - u'A',
            m.captured(4).toInt()};
}

// A formula copied from one cell to another: relative parts move by the offset, absolute ones stay.
QString Скопировать(const QString& формула, const QString& из, const QString& в) {
    const Ссылка а = Разобрать_ссылку(кСсылка.match(Латиницей(из))), б = Разобрать_ссылку(кСсылка.match(Латиницей(в)));
    QString итог;
    qsizetype после = 0;
    const QString ф = Латиницей(формула);
    for (auto it = кСсылка.globalMatch(ф); it.hasNext();) {
        const auto m = it.next();
        Ссылка с = Разобрать_ссылку(m);
        if (!с.абс_столбец) с.столбец += б.столбец - а.столбец;
        if (!с.абс_строка) с.строка += б.строка - а.строка;
        итог += ф.mid(после, m.capturedStart() - после) + с.Имя();
        после = m.capturedEnd();
    }
    return итог + ф.mid(после);
}

// Cells by name ("A1"), texts as shown; a formula starts with "=".
using Ячейки = std::map<QString, QString>;

class Вычислитель {
public:
    explicit Вычислитель(const Ячейки& я) : я_(я) {}
    double Значение(const QString& ячейка) {
        const QString т = я_.count(ячейка) ? я_.at(ячейка).trimmed() : QString();
        if (т.isEmpty()) return 0;
        if (!т.startsWith('=')) return т.toDouble();
        return Формула(т.mid(1));
    }
    double Формула(const QString& ф) {
        QString прежний = с_;
        qsizetype прежнее = i_;
        с_ = Латиницей(ф).remove(' ');
        i_ = 0;
        const double v = Сумма();
        EXPECT_EQ(i_, с_.size()) << "formula not read to its end: " << qPrintable(с_);
        с_ = прежний;
        i_ = прежнее;
        return v;
    }

private:
    double Сумма() {
        double v = Произведение();
        while (i_ < с_.size() && (с_[i_] == '+' || с_[i_] == '-')) v = с_[i_++] == '+' ? v + Произведение() : v - Произведение();
        return v;
    }
    double Произведение() {
        double v = Множитель();
        while (i_ < с_.size() && (с_[i_] == '*' || с_[i_] == '/')) v = с_[i_++] == '*' ? v * Множитель() : v / Множитель();
        return v;
    }
    double Множитель() {
        if (с_[i_] == '(') {
            ++i_;
            const double v = Сумма();
            ++i_;
            return v;
        }
        if (с_[i_] == '-') return ++i_, -Множитель();
        const auto m = кСсылка.match(с_, i_, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (m.hasMatch()) {
            i_ = m.capturedEnd();
            Ссылка с = Разобрать_ссылку(m);
            return Значение(QString(QChar(u'A' + с.столбец)) + QString::number(с.строка));
        }
        qsizetype j = i_;
        while (j < с_.size() && (с_[j].isDigit() || с_[j] == '.')) ++j;
        const double v = с_.mid(i_, j - i_).toDouble();
        i_ = j;
        return v;
    }
    const Ячейки& я_;
    QString с_;
    qsizetype i_ = 0;
};

Записывающий_холст Что_нарисовано(const формы::Элемент& рисунок) {
    Записывающий_холст х;
    EXPECT_TRUE(рисунок.Picture() && формы::Нарисовать_снова(*рисунок.Picture(), х)) << qPrintable(рисунок.Name());
    return х;
}

double Середина_x(const Записывающий_холст::Текст_& т) { return т.x + т.w / 2; }
double Середина_y(const Записывающий_холст::Текст_& т) { return т.y + т.h / 2; }

// The cells of a spreadsheet fragment picture: each text under a column letter of the top row and
// beside a row number of the left column.
Ячейки Ячейки_рисунка(const формы::Элемент& рисунок) {
    const Записывающий_холст х = Что_нарисовано(рисунок);
    double верх = 1e9, лево = 1e9;
    for (const auto& т : х.тексты) верх = std::min(верх, т.y), лево = std::min(лево, т.x);
    std::vector<std::pair<double, QString>> столбцы, строки;
    for (const auto& т : х.тексты) {
        if (т.текст.isEmpty()) continue;
        if (т.y == верх) столбцы.push_back({Середина_x(т), т.текст});
        else if (т.x == лево) строки.push_back({Середина_y(т), т.текст});
    }
    Ячейки я;
    for (const auto& т : х.тексты) {
        if (т.текст.isEmpty() || т.y == верх || т.x == лево) continue;
        QString столбец, строка;
        for (const auto& [x, имя] : столбцы)
            if (std::abs(x - Середина_x(т)) < 1) столбец = имя;
        for (const auto& [y, номер] : строки)
            if (std::abs(y - Середина_y(т)) < 1) строка = номер;
        EXPECT_FALSE(столбец.isEmpty() || строка.isEmpty()) << qPrintable(т.текст) << " stands in no cell";
        я[столбец + строка] = т.текст;
    }
    return я;
}

// ---- Diagrams ----
struct Диаграмма {
    enum { Столбцы, Круг } вид;
    std::vector<double> значения;  // bar lengths in steps, or the pie's shares of 1
};

bool Подходит(const Диаграмма& д, std::vector<double> значения) {
    if (д.значения.size() != значения.size()) return false;
    if (д.вид == Диаграмма::Столбцы) {
        for (size_t i = 0; i < значения.size(); ++i)
            if (std::abs(д.значения[i] - значения[i]) > 1e-6) return false;
        return true;
    }
    // A pie shows shares; in which order its sectors stand does not matter.
    double всего = 0;
    for (double v : значения) всего += v;
    std::vector<double> доли = д.значения;
    for (double& v : значения) v /= всего;
    std::sort(доли.begin(), доли.end());
    std::sort(значения.begin(), значения.end());
    for (size_t i = 0; i < значения.size(); ++i)
        if (std::abs(доли[i] - значения[i]) > 1e-3) return false;
    return true;
}

// The grid step of a bar chart: the smallest distance between its vertical grid lines.
double Шаг(std::vector<double> x) {
    std::sort(x.begin(), x.end());
    double шаг = 1e9;
    for (size_t i = 1; i < x.size(); ++i)
        if (x[i] - x[i - 1] > 1) шаг = std::min(шаг, x[i] - x[i - 1]);
    return шаг;
}

// A chart picture: its filled bars over the grid, or its sectors.
Диаграмма Диаграмма_рисунка(const формы::Элемент& рисунок) {
    const Записывающий_холст х = Что_нарисовано(рисунок);
    if (!х.многоугольники.empty()) {
        Диаграмма д{Диаграмма::Круг, {}};
        for (const auto& м : х.многоугольники) {
            const формы::Точка ц = м.точки.front(), а = м.точки[1], б = м.точки.back();
            double размах = std::atan2(б.y - ц.y, б.x - ц.x) - std::atan2(а.y - ц.y, а.x - ц.x);
            while (размах <= 1e-9) размах += 2 * std::numbers::pi;
            д.значения.push_back(размах / (2 * std::numbers::pi));
        }
        return д;
    }
    std::vector<double> сетка;
    for (const auto& л : х.линии)
        if (л.от.x == л.до.x && л.цвет == шаблоны::диаграммы::Цвет_сетки) сетка.push_back(л.от.x);
    Диаграмма д{Диаграмма::Столбцы, {}};
    for (const auto& п : х.прямоугольники)
        if (п.заливка == шаблоны::диаграммы::Цвет_столбцов) д.значения.push_back(п.w / Шаг(сетка));
    return д;
}

// A bar chart drawn with lines and shapes in a frame of the screen.
Диаграмма Диаграмма_рамки(const формы::Экран& э, const QString& рамка) {
    std::vector<double> сетка;
    std::vector<std::pair<double, double>> столбцы;  // top, length
    for (const auto& элемент : э.Элементы()) {
        if (!элемент->Parent() || элемент->Parent()->Name() != рамка) continue;
        if (элемент->вид() == формы::Вид::Линия && элемент->Left() == элемент->Width() &&
            элемент->ForeColor() == шаблоны::диаграммы::Цвет_сетки)
            сетка.push_back(элемент->Left());
        if (элемент->вид() == формы::Вид::Фигура) столбцы.push_back({элемент->Top(), элемент->Width()});
    }
    std::sort(столбцы.begin(), столбцы.end());
    Диаграмма д{Диаграмма::Столбцы, {}};
    for (const auto& [верх, длина] : столбцы) д.значения.push_back(длина / Шаг(сетка));
    return д;
}

// The numbers of the diagrams that fit the values.
std::vector<int> Подходящие(const std::vector<Диаграмма>& диаграммы, const std::vector<double>& значения) {
    std::vector<int> номера;
    for (size_t i = 0; i < диаграммы.size(); ++i)
        if (Подходит(диаграммы[i], значения)) номера.push_back(int(i) + 1);
    return номера;
}

// ---- The tests ----

// Ит3, Ит6, Ит9: "В ячейке X записана формула =… . … ячейку X скопируют в ячейку Y?"
TEST(Ключи_ИТ, Копирование_формул) {
    const QRegularExpression условие(R"(ячейке (\S+) .*?формула (=\S+?)\. .*скопируют в ячейку (\S+?)\?)");
    for (const char* имя : {"Ит3", "Ит6", "Ит9"}) {
        SCOPED_TRACE(имя);
        const auto m = условие.match(проба::Подпись(имя, "Вопрос"));
        ASSERT_TRUE(m.hasMatch());
        const QString итог = Скопировать(m.captured(2), m.captured(1), m.captured(3));
        QStringList совпали;
        for (const QString& ответ : проба::Подписи_ответов(имя))
            if (Латиницей(ответ).trimmed() == итог) совпали << ответ;
        ASSERT_EQ(совпали.size(), 1) << qPrintable(итог);
        EXPECT_EQ(проба::Верная_подпись(имя), совпали[0]);
    }
}

TEST(Ключи_ИТ, Ит2_значение_формулы) {
    формы::Экран& э = проба::Показанный("Ит2");
    const Ячейки я = Ячейки_рисунка(э("Image3"));
    EXPECT_EQ(я.at("A2"), "10");
    const auto m = QRegularExpression(R"(В ячейку (\S+) введена формула =(\S+)\.)").match(э("Вопрос2").Caption());
    ASSERT_TRUE(m.hasMatch());
    const double значение = Вычислитель(я).Формула(m.captured(2));
    EXPECT_EQ(значение, 24);
    EXPECT_EQ(проба::Верная_подпись("Ит2"), QString::number(значение));
}

TEST(Ключи_ИТ, Ит11_скопированная_формула) {
    формы::Экран& э = проба::Показанный("Ит11");
    Ячейки я = Ячейки_рисунка(э("Image3"));
    const auto m = QRegularExpression(R"(значение ячейки (\S+), если в нее скопировать формулу из ячейки\s+(\S+?)\?)")
                       .match(э("Вопрос2").Caption());
    ASSERT_TRUE(m.hasMatch());
    const QString куда = Латиницей(m.captured(1)), откуда = Латиницей(m.captured(2));
    я[куда] = Скопировать(я.at(откуда), откуда, куда);
    EXPECT_EQ(я[куда], "=A2+B$1");
    // The second explanation names the copied formula.
    EXPECT_TRUE(Латиницей(э("Label3").Caption()).endsWith(я[куда]));
    const double значение = Вычислитель(я).Значение(куда);
    EXPECT_EQ(проба::Верная_подпись("Ит11"), QString::number(значение));  // a fresh program from here on
}

TEST(Ключи_ИТ, Ит4_сортировка_базы) {
    формы::Экран& э = проба::Показанный("Ит4");
    const Записывающий_холст х = Что_нарисовано(э("Image3"));
    // The fragment's rows, top to bottom, its texts left to right.
    std::map<double, std::map<double, QString>> строки;
    for (const auto& т : х.тексты) строки[т.y][т.x] = т.текст;
    std::vector<QStringList> таблица;
    for (const auto& [y, ряд] : строки) {
        таблица.emplace_back();
        for (const auto& [x, текст] : ряд) таблица.back() << текст;
    }
    ASSERT_EQ(таблица.size(), 5u);
    const auto m = QRegularExpression(R"(фамилия (\S+) .* в поле (\S+?)\?)").match(э("Вопрос2").Caption());
    ASSERT_TRUE(m.hasMatch());
    const qsizetype поле = таблица[0].indexOf(QRegularExpression("^" + m.captured(2) + "$",
                                                                 QRegularExpression::CaseInsensitiveOption));
    const qsizetype фамилия = таблица[0].indexOf("Фамилия");
    ASSERT_GE(поле, 0);
    std::vector<QStringList> записи(таблица.begin() + 1, таблица.end());
    std::stable_sort(записи.begin(), записи.end(),
                     [&](const QStringList& a, const QStringList& b) { return a[поле].toInt() < b[поле].toInt(); });
    int место = 0;
    for (size_t i = 0; i < записи.size(); ++i)
        if (записи[i][фамилия].toUpper() == m.captured(1)) место = int(i) + 1;
    EXPECT_EQ(место, 3);
    EXPECT_EQ(проба::Верная_подпись("Ит4"), QString::number(место));
}

TEST(Ключи_ИТ, Ит5_протокол_адреса) {
    const auto m = QRegularExpression(R"((\w+)://(\S+))").match(проба::Подпись("Ит5", "Вопрос"));
    ASSERT_TRUE(m.hasMatch());
    // Every answer is a part of the address.
    const QStringList части = m.captured(0).split(QRegularExpression("[:/.]+"), Qt::SkipEmptyParts);
    for (const QString& ответ : проба::Подписи_ответов("Ит5")) EXPECT_TRUE(части.contains(ответ)) << qPrintable(ответ);
    EXPECT_EQ(проба::Верная_подпись("Ит5"), m.captured(1));
}

// "?" one character, "*" any run, the rest itself.
bool По_маске(const QString& маска, const QString& имя) {
    if (маска.isEmpty()) return имя.isEmpty();
    if (маска[0] == '*') return По_маске(маска.mid(1), имя) || (!имя.isEmpty() && По_маске(маска, имя.mid(1)));
    return !имя.isEmpty() && (маска[0] == '?' || маска[0] == имя[0]) && По_маске(маска.mid(1), имя.mid(1));
}

TEST(Ключи_ИТ, Ит13_маска) {
    EXPECT_TRUE(По_маске("?a*", "ba"));
    EXPECT_FALSE(По_маске("?a??", "ba1"));
    const QStringList строки = проба::Подпись("Ит13", "Вопрос").split("\r\n", Qt::SkipEmptyParts);
    const QString маска = строки.last();
    EXPECT_EQ(маска, "?a???*");
    QStringList подходят;
    for (const QString& имя : проба::Подписи_ответов("Ит13"))
        if (По_маске(маска, имя)) подходят << имя;
    ASSERT_EQ(подходят.size(), 1) << qPrintable(подходят.join(' '));
    EXPECT_EQ(проба::Верная_подпись("Ит13"), подходят[0]);
}

// ---- Addresses from lettered fragments ----
struct Задача_адреса {
    QString файл, сервер, протокол;
    std::vector<std::pair<QString, QString>> фрагменты;  // letter, fragment
};

const QRegularExpression кДоступ(R"(Доступ к файлу (\S+), находящемуся на сервере (\S+?),? осуществляется по протоколу (\w+))");

// Every sequence of letters whose fragments spell `адрес`, each fragment used once.
void Собрать(const Задача_адреса& з, const QString& адрес, QString буквы, std::vector<bool>& взят, QStringList& итог) {
    if (адрес.isEmpty()) {
        итог << буквы;
        return;
    }
    for (size_t i = 0; i < з.фрагменты.size(); ++i)
        if (!взят[i] && адрес.startsWith(з.фрагменты[i].second)) {
            взят[i] = true;
            Собрать(з, адрес.mid(з.фрагменты[i].second.size()), буквы + з.фрагменты[i].first, взят, итог);
            взят[i] = false;
        }
}

QStringList Последовательности(const Задача_адреса& з) {
    const QString адрес = з.протокол + "://" + з.сервер + "/" + з.файл;
    std::vector<bool> взят(з.фрагменты.size());
    QStringList итог;
    Собрать(з, адрес, {}, взят, итог);
    return итог;
}

Задача_адреса Из_условия(const QString& условие) {
    const auto m = кДоступ.match(условие);
    EXPECT_TRUE(m.hasMatch());
    return {m.captured(1), m.captured(2), m.captured(3), {}};
}

// The letter table of Ит8 and Ит10: the caption's lines after the statement, a letter, blanks, a fragment.
Задача_адреса Задача_из_подписи(const QString& экран) {
    const QString подпись = проба::Подпись(экран, "Вопрос");
    Задача_адреса з = Из_условия(подпись);
    const QStringList строки = подпись.split("\r\n");
    for (qsizetype i = 1; i < строки.size(); ++i) {
        const QStringList части = строки[i].trimmed().split(QRegularExpression(" +"));
        if (части.size() == 2) з.фрагменты.push_back({части[0], части[1]});
    }
    return з;
}

// Ит14's table: a letter label beside each fragment label in Frame1, on the same row.
Задача_адреса Задача_из_таблицы(const QString& экран) {
    формы::Экран& э = проба::Показанный(экран);
    Задача_адреса з = Из_условия(э("Вопрос").Caption());
    std::vector<const формы::Элемент*> буквы, фрагменты;
    for (const auto& элемент : э.Элементы())
        if (элемент->Parent() && элемент->Parent()->Name() == "Frame1")
            (элемент->Width() < 500 ? буквы : фрагменты).push_back(элемент.get());
    for (const auto* б : буквы)
        for (const auto* ф : фрагменты)
            if (std::abs(б->Top() - ф->Top()) < 20) з.фрагменты.push_back({б->Caption().trimmed(), ф->Caption().trimmed()});
    return з;
}

TEST(Ключи_ИТ, Адреса_из_фрагментов) {
    struct Случай { const char* экран; Задача_адреса задача; };
    for (const Случай& с : {Случай{"Ит8", Задача_из_подписи("Ит8")}, Случай{"Ит10", Задача_из_подписи("Ит10")},
                            Случай{"Ит14", Задача_из_таблицы("Ит14")}}) {
        SCOPED_TRACE(с.экран);
        const Задача_адреса& з = с.задача;
        ASSERT_EQ(з.фрагменты.size(), 7u);
        // The table's letters: a Latin A, then Б to Ж.
        QString буквы;
        for (const auto& [буква, фрагмент] : з.фрагменты) буквы += буква;
        EXPECT_EQ(буквы, "AБВГДЕЖ");
        const QStringList найдены = Последовательности(з);
        ASSERT_EQ(найдены.size(), 1) << qPrintable(найдены.join(' '));
        // The pupil types the Cyrillic А on the Russian layout; the Latin A of the table is wrong.
        QString ответ = найдены[0];
        ответ.replace(u'A', u'А');
        EXPECT_TRUE(проба::Принимает(с.экран, ответ)) << qPrintable(ответ);
        EXPECT_FALSE(проба::Принимает(с.экран, найдены[0])) << qPrintable(найдены[0]);
        EXPECT_FALSE(проба::Принимает(с.экран, ответ.toLower()));
        // The list names the same file, server and protocol.
        const int номер = QString(с.экран).mid(2).toInt();
        const auto m = кДоступ.match(проба::Подпись("ИТ", "Label" + QString::number(номер)));
        ASSERT_TRUE(m.hasMatch());
        EXPECT_EQ(m.captured(1), з.файл);
        EXPECT_EQ(m.captured(2), з.сервер);
        EXPECT_EQ(m.captured(3), з.протокол);
    }
}

// The second explanation gives the whole address, the first names server and file.
TEST(Ключи_ИТ, Объяснения_адресов_называют_тот_же_адрес) {
    for (const char* экран : {"Ит8", "Ит10", "Ит14"}) {
        SCOPED_TRACE(экран);
        формы::Экран& э = проба::Показанный(экран);
        const Задача_адреса з = Из_условия(э("Вопрос").Caption());
        const QString адрес = з.протокол + "://" + з.сервер + "/" + з.файл;
        const шаблоны::Вопрос& д = dynamic_cast<шаблоны::Экран_вопроса&>(э).Данные();
        auto текст = [&](const QString& имя) {
            const формы::Элемент& элемент = э(имя);
            if (элемент.вид() != формы::Вид::Рисунок) return элемент.Caption();
            const QRectF естественный(0, 0, элемент.Width() / 15, элемент.Height() / 15);
            return формы::Строки_карточки(*элемент.Picture(), естественный).join(' ');
        };
        const QString первое = текст(д.объяснение1), второе = текст(д.объяснение2);
        for (const QString& т : {первое, второе}) {
            EXPECT_TRUE(т.contains("(" + з.сервер + ")")) << qPrintable(т);
            EXPECT_TRUE(т.contains("(" + з.файл + ")")) << qPrintable(т);
            EXPECT_TRUE(т.contains(з.протокол)) << qPrintable(т);
        }
        EXPECT_TRUE(второе.endsWith(адрес)) << qPrintable(второе);
    }
}

// ---- Diagrams from the table ----

TEST(Ключи_ИТ, Ит7_диаграмма_по_значениям_A1_A4) {
    формы::Экран& э = проба::Показанный("Ит7");
    // The fragment's cells: column А in Label9–Label12, column В in Label13–Label16.
    Ячейки я;
    for (int r = 1; r <= 4; ++r) {
        я["A" + QString::number(r)] = э("Label" + QString::number(8 + r)).Caption();
        я["B" + QString::number(r)] = э("Label" + QString::number(12 + r)).Caption();
    }
    Вычислитель в(я);
    std::vector<double> значения;
    for (int r = 1; r <= 4; ++r) значения.push_back(в.Значение("A" + QString::number(r)));
    EXPECT_EQ(значения, (std::vector<double>{2, 4, 1, 1}));

    const std::vector<Диаграмма> диаграммы = {Диаграмма_рамки(э, "Отв11"), Диаграмма_рисунка(э("Image3")),
                                              Диаграмма_рамки(э, "Отв13"), Диаграмма_рисунка(э("Image4"))};
    EXPECT_EQ(э("Image3").Parent()->Name(), "Отв12");
    EXPECT_EQ(э("Image4").Parent()->Name(), "Отв14");

    // The explanations: each computed cell ends in its value; the second lists what each diagram shows.
    for (int r = 1; r <= 4; ++r)
        for (int первая : {18, 33}) {
            const QString клетка = э("Label" + QString::number(первая + 6 + r)).Caption();
            EXPECT_TRUE(клетка.startsWith(я["A" + QString::number(r)])) << qPrintable(клетка);
            EXPECT_EQ(клетка.section('=', -1).toDouble(), значения[size_t(r - 1)]) << qPrintable(клетка);
        }
    const QString перечень = э("Label49").Caption();
    for (int k = 1; k <= 4; ++k) {
        const auto m = QRegularExpression(QString::number(k) + R"(\) ([\d,]+)[;.])").match(перечень);
        ASSERT_TRUE(m.hasMatch()) << k;
        std::vector<double> числа;
        for (const QString& ч : m.captured(1).split(',')) числа.push_back(ч.toDouble());
        EXPECT_TRUE(Подходит(диаграммы[size_t(k - 1)], числа)) << k;
    }
    const auto подходят = Подходящие(диаграммы, значения);
    ASSERT_EQ(подходят.size(), 1u);
    EXPECT_EQ(проба::Верная_подпись("Ит7"), QString::number(подходят[0]));  // a fresh program from here on
}

TEST(Ключи_ИТ, Ит12_диаграмма_по_значениям_A2_D2) {
    формы::Экран& э = проба::Показанный("Ит12");
    const Ячейки я = Ячейки_рисунка(э("Image3"));
    Вычислитель в(я);
    std::vector<double> значения;
    for (const char* ячейка : {"A2", "B2", "C2", "D2"}) значения.push_back(в.Значение(ячейка));
    EXPECT_EQ(значения, (std::vector<double>{1, 1, 2, 4}));
    // The diagrams stand left to right in the order of their numbers.
    std::vector<const формы::Элемент*> рисунки = {&э("Image1"), &э("Image2"), &э("Image4"), &э("Image5")};
    for (size_t i = 1; i < рисунки.size(); ++i) EXPECT_LT(рисунки[i - 1]->Left(), рисунки[i]->Left());
    std::vector<Диаграмма> диаграммы;
    for (const auto* р : рисунки) диаграммы.push_back(Диаграмма_рисунка(*р));
    EXPECT_EQ(диаграммы[0].значения, (std::vector<double>{1, 1, 2, 3}));
    EXPECT_EQ(диаграммы[2].значения, (std::vector<double>{2, 2, 1, 1}));
    // The first explanation's computations agree with the table.
    const auto m = QRegularExpression(R"(А2 = (.+?) = (\d+))").match(э("Label1").Caption());
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(Вычислитель(я).Формула(m.captured(1)), значения[0]);
    EXPECT_EQ(m.captured(2).toDouble(), значения[0]);
    const auto подходят = Подходящие(диаграммы, значения);
    ASSERT_EQ(подходят.size(), 1u);
    EXPECT_EQ(проба::Верная_подпись("Ит12"), QString::number(подходят[0]));  // a fresh program from here on
}

}  // namespace
