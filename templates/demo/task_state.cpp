// The demo tasks' plain parts: the draws, the number readings, the bookkeeping and a task's state.
#include "shell/state.h"
#include "templates/demo/task.h"
#include "templates/question/question.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace шаблоны {

namespace {

// Past this many refused tries a draw takes the first value its rules allow: a real generator
// never gets near it, a broken one cannot hang the program.
constexpr int кПопыток = 10000;

// Int(r × размах + от) with a single-precision r, kept within its range.
int Целое(формы::Источник_случая& случай, int от, int размах) {
    // Narrowing to float can round a value just below 1 up to 1.0. With от = 1 and размах = 4 that
    // gives 5, which the clamp brings back to 4. размах must be at least 1, or the clamp's bounds
    // cross.
    const float r = float(случай.Следующее());
    const int v = int(std::floor(r * float(размах) + float(от)));
    return std::clamp(v, от, от + размах - 1);
}

// A drawn variant is marked by its own number in slot v - 1, and 0 means free. Marks are written
// as bytes, so the comparison holds for numbers up to 255.
bool Отмечен(const Жребий& ж, int v) { return ж.выпавшие[size_t(v - 1)] == v; }

}  // namespace

// Draws in rounds: the marks are cleared only once all N numbers have come up. прежний is the last
// number that passed the refusals, even if it was already marked, while вариант changes only when
// a draw is accepted.
void Вытянуть_вариант(Жребий& ж, int N, bool правило_4, формы::Источник_случая& случай) {
    if (N < 1) return;
    ж.выпавшие.resize(size_t(N), 0);
    auto все_отмечены = [&] {
        for (int k = 1; k <= N; ++k)
            if (!Отмечен(ж, k)) return false;
        return true;
    };
    for (int попытка = 0; попытка < кПопыток; ++попытка) {
        const int v = Целое(случай, 1, N);
        if (v == ж.прежний) continue;
        if (правило_4 && (v == ж.прежний + 4 || v == ж.прежний - 4)) continue;
        // Stored before the mark check, so a skipped number still counts as the last one. With
        // rule 4 and прежний at 2, drawing a marked 7 is skipped, yet it opens 6 again and refuses
        // 3 instead.
        ж.прежний = int16_t(v);
        // Clearing waits for a number that differs from the last draw, so a new round cannot open
        // with that one. After the clear v is free and is taken at once.
        if (все_отмечены()) std::fill(ж.выпавшие.begin(), ж.выпавшие.end(), 0);
        if (Отмечен(ж, v)) continue;
        ж.выпавшие[size_t(v - 1)] = uint8_t(v);
        ж.вариант = int16_t(v);
        return;
    }
    // The generator keeps giving refused values: the first free variant other than the last one.
    if (все_отмечены()) std::fill(ж.выпавшие.begin(), ж.выпавшие.end(), 0);
    int выбор = 0;
    for (int k = 1; k <= N && выбор == 0; ++k)
        if (!Отмечен(ж, k) && k != ж.вариант) выбор = k;
    // Nothing free differs from the current variant, as when N is 1 and its mark has just been
    // cleared. That case takes 1 again; with more variants 2 replaces 1, and 1 replaces the
    // others.
    if (выбор == 0) выбор = ж.вариант == 1 && N > 1 ? 2 : 1;
    ж.выпавшие[size_t(выбор - 1)] = uint8_t(выбор);
    ж.прежний = ж.вариант = int16_t(выбор);
}

void Вытянуть_место(Жребий& ж, формы::Источник_случая& случай) {
    for (int попытка = 0; попытка < кПопыток; ++попытка) {
        const int m = Целое(случай, 1, 4);
        if (m == ж.прежнее_место) continue;
        ж.прежнее_место = ж.место = uint8_t(m);
        return;
    }
    // Steps to the next place in a circle, 1 to 2 and 4 to 1, so even here the place differs from
    // the previous one.
    ж.прежнее_место = ж.место = uint8_t(ж.прежнее_место % 4 + 1);
}

int Вытянуть_число(формы::Источник_случая& случай, int от, int размах, const std::function<bool(int)>& отказ) {
    for (int попытка = 0; попытка < кПопыток; ++попытка) {
        const int v = Целое(случай, от, размах);
        if (!отказ || !отказ(v)) return v;
    }
    // Reached only with отказ set, since an empty one accepts the first draw, so it is called here
    // without a test. If it refuses the whole range, от is returned though refused.
    for (int v = от; v < от + размах; ++v)
        if (!отказ(v)) return v;
    return от;
}

// ---------------------------------------------------------------------------------------------

namespace {

// A decimal number's characters (sign, digits, a point, an exponent) converted with the point as
// the separator under every locale: the C library's conversion follows LC_NUMERIC and, where the
// separator is a comma, would stop at the point. NaN beyond double precision, 0 below it.
double Преобразовать(const std::string& число) {
    if (число.empty()) return 0;
    const double v = QLocale::c().toDouble(QString::fromLatin1(число.data(), qsizetype(число.size())));
    // Overflow comes back as infinity. As NaN it is caught by the isnan tests of the callers and
    // equals no expected number.
    if (!std::isfinite(v)) return std::numeric_limits<double>::quiet_NaN();
    return v;
}

// ASCII digits only, unlike QChar::isDigit, so the casts to char that follow this test lose
// nothing.
bool Цифра(QChar c) { return c >= u'0' && c <= u'9'; }

// A digit of bases up to 16: 0–9, A–F in either case; -1 for anything else.
int Значение_цифры(QChar c) {
    if (Цифра(c)) return c.unicode() - u'0';
    const QChar в = c.toUpper();
    if (в >= u'A' && в <= u'F') return в.unicode() - u'A' + 10;
    return -1;
}

}  // namespace

// Reads as much of the start as makes a number and ignores the rest: "12 5 cm" gives 125, "1.2.3"
// gives 1.2. Text that starts with no number gives 0, the same as a typed 0.
double Число_нестрогое(const QString& текст) {
    QString т;
    for (QChar c : текст)
        if (c != u' ' && c != u'\t' && c != u'\n') т += c;
    if (т.size() >= 2 && т[0] == u'&') {
        const QChar вид = т[1].toUpper();
        // Any letter but H or O leaves 0 here and falls to the decimal reading, which stops at the
        // & and returns 0.
        const int основание = вид == u'H' ? 16 : вид == u'O' ? 8 : 0;
        if (основание != 0) {
            quint64 v = 0;
            for (qsizetype i = 2; i < т.size(); ++i) {
                const int цифра = Значение_цифры(т[i]);
                if (цифра < 0 || цифра >= основание) break;
                v = v * quint64(основание) + quint64(цифра);
                // Checked after each digit, so v cannot overflow its 64 bits. &H1F gives 31, &O18
                // stops at the 8 and gives 1, and &HFFFFFFFF is the largest value read.
                if (v > 0xFFFFFFFFull) return std::numeric_limits<double>::quiet_NaN();
            }
            return double(v);
        }
    }
    // Sign, digits, a point and digits, an exponent with its own sign and digits.
    std::string число;
    qsizetype i = 0;
    if (i < т.size() && (т[i] == u'+' || т[i] == u'-')) число += char(т[i++].unicode());
    bool цифры = false;
    while (i < т.size() && Цифра(т[i])) число += char(т[i++].unicode()), цифры = true;
    if (i < т.size() && т[i] == u'.') {
        число += '.';
        ++i;
        while (i < т.size() && Цифра(т[i])) число += char(т[i++].unicode()), цифры = true;
    }
    if (!цифры) return 0;
    if (i < т.size() && QStringLiteral("EeDd").contains(т[i])) {
        // A separate index and buffer hold the exponent until a digit confirms it: "2e+" reads as
        // 2. The letter D is rewritten as e for the conversion, so "1D3" gives 1000.
        qsizetype j = i + 1;
        std::string степень = "e";
        if (j < т.size() && (т[j] == u'+' || т[j] == u'-')) степень += char(т[j++].unicode());
        bool есть = false;
        while (j < т.size() && Цифра(т[j])) степень += char(т[j++].unicode()), есть = true;
        if (есть) число += степень;
    }
    return Преобразовать(число);
}

// The equality is exact and NaN equals nothing, so an overflowing text never matches. Text with no
// number reads as 0 and matches an expected 0.
bool Сравнение_числа_нестрогое(const QString& текст, double ожидаемое) { return Число_нестрогое(текст) == ожидаемое; }

QString Число_нестрогое_текстом(const QString& текст) {
    const double v = Число_нестрогое(текст);
    if (std::isnan(v)) return {};
    // The shortest digits that read back as the same double: "007.50" becomes "7.5".
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// The whole text must be one number, with spaces allowed only at the ends. "-3.5", ".5" and "5."
// pass; an empty text, "1 2", "1e3" and "1,5" do not.
std::optional<double> Число_строгое(const QString& текст) {
    qsizetype от = 0, до = текст.size();
    while (от < до && текст[от] == u' ') ++от;
    while (до > от && текст[до - 1] == u' ') --до;
    std::string число;
    qsizetype i = от;
    if (i < до && (текст[i] == u'+' || текст[i] == u'-')) число += char(текст[i++].unicode());
    bool цифры = false, точка = false;
    for (; i < до; ++i) {
        if (Цифра(текст[i])) число += char(текст[i].unicode()), цифры = true;
        else if (текст[i] == u'.' && !точка) число += '.', точка = true;
        else return std::nullopt;
    }
    if (!цифры) return std::nullopt;
    const double v = Преобразовать(число);
    // A number too large for a double counts as no number, so Сравнение_числа_строгое reports
    // Не_число rather than Неверно.
    if (std::isnan(v)) return std::nullopt;
    return v;
}

Итог_сравнения Сравнение_числа_строгое(const QString& текст, double ожидаемое) {
    const std::optional<double> v = Число_строгое(текст);
    if (!v) return Итог_сравнения::Не_число;
    return *v == ожидаемое ? Итог_сравнения::Верно : Итог_сравнения::Неверно;
}

// ---------------------------------------------------------------------------------------------

void Учесть_демо_верные(const QString& имя, int верных_сразу) {
    if (верных_сразу <= 0) return;
    // The count is written only above 1: one gives " Д3", two give " 2Д3".
    Модуль1::Список_верных += QStringLiteral(" ") + (верных_сразу > 1 ? QString::number(верных_сразу) : QString()) + имя;
}

void Учесть_демо_неверные(const QString& имя, int неверных, const QString& перед) {
    if (неверных <= 0) return;
    // Here the count follows the name even when it is 1, and the space comes last: "Д3/1 ".
    Модуль1::Список_неверных += перед + имя + QStringLiteral("/") + QString::number(неверных) + QStringLiteral(" ");
}

bool Ход_задания::Верно() {
    // A right answer after a wrong one adds to neither counter until неверных_ is cleared, as Уход
    // does.
    if (неверных_ != 0) return false;
    Модуль1::Прибавить(Модуль1::Кол_верных);
    Модуль1::Прибавить(верных_сразу_);
    return true;
}

void Ход_задания::Неверно() { Модуль1::Прибавить(неверных_); }

// Writes the counts to the lists before clearing them, so a second call adds nothing. Without
// с_верными the right answers are neither written nor cleared and wait for a later call.
void Ход_задания::Уход(const QString& имя, bool с_верными, const QString& перед_неверной) {
    if (с_верными) Учесть_демо_верные(имя, верных_сразу_);
    Учесть_демо_неверные(имя, неверных_, перед_неверной);
    неверных_ = 0;
    if (с_верными) верных_сразу_ = 0;
    не_учтён_ = false;
}

void Ход_задания::Сдаться(const QString& имя) {
    Учесть_демо_верные(имя, верных_сразу_);
    // Cleared once written, so a later Уход does not list the same answers again.
    верных_сразу_ = 0;
    Выход_без_ответа(имя, неверных_);
    не_учтён_ = false;
}

QString Ход_задания::Прочитать(const QString& имя) const {
    if (имя == QStringLiteral("Вариант")) return QString::number(жребий_.вариант);
    if (имя == QStringLiteral("Прежний_вариант")) return QString::number(жребий_.прежний);
    if (имя == QStringLiteral("Место_ответа")) return QString::number(жребий_.место);
    if (имя == QStringLiteral("Прежнее_место")) return QString::number(жребий_.прежнее_место);
    if (имя == QStringLiteral("Неверных_попыток")) return QString::number(неверных_);
    if (имя == QStringLiteral("Верных_сразу")) return QString::number(верных_сразу_);
    if (имя == QStringLiteral("Ожидаемый_ответ")) return ожидаемый_;
    // An unknown name gives an empty text, which differs from a counter's "0".
    return {};
}

Варианты По_местам(const QStringList& столбцы, const std::vector<QStringList>& свои,
                   const std::vector<QStringList>& места) {
    Варианты т{столбцы, {}, true};
    // Four places share one row of свои: rows 0–3 take свои[0], rows 4–7 take свои[1]. Its cells
    // come first, so столбцы must name them first.
    for (size_t i = 0; i < места.size(); ++i) т.строки.push_back(свои[i / 4] + места[i]);
    return т;
}

QString Варианты::Значение(const Жребий& ж, const QString& столбец) const {
    const qsizetype к = столбцы.indexOf(столбец);
    // Variant 2 at place 3 is row 1 × 4 + 2 = 6, the order По_местам builds. Both numbers start
    // from 1; a 0 fails the next line's test before the index is used.
    const int строка = по_местам ? (ж.вариант - 1) * 4 + (ж.место - 1) : ж.вариант - 1;
    if (к < 0 || ж.вариант < 1 || (по_местам && ж.место < 1) || строка >= int(строки.size())) return {};
    return строки[size_t(строка)].value(к);
}

Тексты_задания Тексты_с_отступом(int отступ) {
    // Pads both sides alike, so a message keeps its centre whatever the отступ.
    const QString п(отступ, u' ');
    return {п + QStringLiteral("Нужно дать ответ!") + п, п + QStringLiteral("Ответ правильный! Продолжим?") + п,
            п + QStringLiteral("Ответ неверный! Посмотрите пояснение и попробуйте ещё раз") + п};
}

QString Экран_задания_N(int номер) {
    // Number 7 takes a different prefix here and in Кнопка_задания: 7 gives Де7, 8 gives Д8.
    return номер == 7 ? QStringLiteral("Де7") : QStringLiteral("Д") + QString::number(номер);
}

QString Кнопка_задания(int номер) {
    return номер == 7 ? QStringLiteral("Де_7") : QStringLiteral("Д_") + QString::number(номер);
}

}  // namespace шаблоны
