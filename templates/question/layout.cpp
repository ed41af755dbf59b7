// Layout rows: a small recursive-descent parser for the placing formulas and their evaluation.
#include "templates/question/layout.h"

#include <QHash>
#include <algorithm>
#include <mutex>
#include <variant>

namespace шаблоны {

using формы::Экран;
using формы::Элемент;

// Rows are matched by exact name and replaced whole: an own row with an empty left does not
// inherit the default's left formula. A row for Отв1 does not displace the default row "Ответы";
// it runs after it and has the last word on Отв1.
Раскладка Слить(const Раскладка& база, const Раскладка& свои) {
    Раскладка итог;
    for (const Строка_раскладки& с : база)
        if (std::none_of(свои.begin(), свои.end(), [&](const Строка_раскладки& м) { return м.имя == с.имя; }))
            итог.push_back(с);
    итог.insert(итог.end(), свои.begin(), свои.end());
    return итог;
}

// ---------------------------------------------------------------------------------------------
// The expression tree.

enum class Величина { W, H, w, h, SW, SH };
enum class Свойство { left, top, width, height, right, bottom };

// What one formula may read. w and h belong to the control being placed, so Применить builds a new
// one for each formula and target; экран is null when there is no screen to look controls up on.
struct Контекст {
    const Экран* экран;
    double W, H, w, h;
    double SW, SH;
};

// вид decides which fields count: число for a number, переменная for a variable, элемент and
// свойство for a reference, a alone for Минус, and both a and b for the rest. Children are const
// because screens share trees.
struct Разметка::Выражение {
    enum class Вид { Число, Переменная, Ссылка, Минус, Сумма, Разность, Произведение, Частное, Меньшее, Большее } вид;
    double число = 0;
    Величина переменная = Величина::W;
    QString элемент;
    Свойство свойство = Свойство::left;
    std::shared_ptr<const Выражение> a, b;

    // Walks the tree afresh at each call and stores nothing, so the same tree gives each screen
    // and each moment its own result.
    double Значение(const Контекст& к) const {
        switch (вид) {
            case Вид::Число: return число;
            case Вид::Переменная:
                switch (переменная) {
                    case Величина::W: return к.W;
                    case Величина::H: return к.H;
                    case Величина::w: return к.w;
                    case Величина::h: return к.h;
                    case Величина::SW: return к.SW;
                    case Величина::SH: return к.SH;
                }
                return 0;
            case Вид::Ссылка: {
                // Looked up by name at evaluation, not at parsing: the reference sees where
                // earlier rows have put the control, and a missing control shows up only now.
                const Элемент* э = к.экран ? к.экран->Найти(элемент) : nullptr;
                if (!э) throw Ошибка_раскладки(("no control " + элемент).toStdString());
                switch (свойство) {
                    case Свойство::left: return э->Left();
                    case Свойство::top: return э->Top();
                    case Свойство::width: return э->Width();
                    case Свойство::height: return э->Height();
                    case Свойство::right: return э->Left() + э->Width();
                    case Свойство::bottom: return э->Top() + э->Height();
                }
                return 0;
            }
            case Вид::Минус: return -a->Значение(к);
            case Вид::Сумма: return a->Значение(к) + b->Значение(к);
            case Вид::Разность: return a->Значение(к) - b->Значение(к);
            case Вид::Произведение: return a->Значение(к) * b->Значение(к);
            // Floating-point division: a zero divisor gives an infinity or NaN, not an exception.
            case Вид::Частное: return a->Значение(к) / b->Значение(к);
            case Вид::Меньшее: return std::min(a->Значение(к), b->Значение(к));
            case Вид::Большее: return std::max(a->Значение(к), b->Значение(к));
        }
        return 0;
    }
};

namespace {

using Узел = std::shared_ptr<const Разметка::Выражение>;
using В = Разметка::Выражение;

// Each level of precedence has its method: Сумма calls Произведение, which calls Множитель, which
// returns to Сумма inside parentheses. All share the cursor i_, and each leaves it just after the
// piece it has read.
class Разбор {
public:
    explicit Разбор(const QString& текст) : т_(текст) {}

    Узел Всё() {
        Узел у = Сумма();
        Пропустить();
        // The whole text must be used up: in "W 2" the tree for W is complete, but the "2" left
        // over is an error.
        if (i_ < т_.size()) Ошибка(QStringLiteral("unexpected \"%1\"").arg(т_.mid(i_)));
        return у;
    }

private:
    [[noreturn]] void Ошибка(const QString& что) const { throw Ошибка_раскладки(что.toStdString()); }
    void Пропустить() {
        while (i_ < т_.size() && т_[i_].isSpace()) ++i_;
    }
    // When the character is not there only blanks are skipped, so a caller can go on to try
    // another one.
    bool Взять(QChar c) {
        Пропустить();
        // Asking for '-' also accepts the minus sign U+2212, and asking for '*' the middle dot
        // U+00B7, so formulas may use either form.
        if (i_ < т_.size() && (т_[i_] == c || (c == u'-' && т_[i_] == QChar(0x2212)) ||
                               (c == u'*' && т_[i_] == QChar(0x00B7)))) {
            ++i_;
            return true;
        }
        return false;
    }
    static Узел Узел_(В::Вид вид, Узел a, Узел b = {}) {
        auto у = std::make_shared<В>();
        у->вид = вид;
        у->a = std::move(a);
        у->b = std::move(b);
        return у;
    }

    Узел Сумма() {
        Узел у = Произведение();
        // The loop makes operators group from the left: "H-h-200" is (H-h)-200. With H = 9000 and
        // h = 1000 that is 7800; grouped from the right it would be 8200.
        for (;;) {
            if (Взять(u'+')) у = Узел_(В::Вид::Сумма, у, Произведение());
            else if (Взять(u'-')) у = Узел_(В::Вид::Разность, у, Произведение());
            else return у;
        }
    }
    Узел Произведение() {
        Узел у = Множитель();
        // Grouped from the left as well: "W/2*3" at W = 600 is 900, not 100.
        for (;;) {
            if (Взять(u'*')) у = Узел_(В::Вид::Произведение, у, Множитель());
            else if (Взять(u'/')) у = Узел_(В::Вид::Частное, у, Множитель());
            else return у;
        }
    }
    Узел Множитель() {
        // The sign takes a single factor, so "-w*2" is (-w)*2; the recursion also allows a sign
        // after a sign.
        if (Взять(u'-')) return Узел_(В::Вид::Минус, Множитель());
        if (Взять(u'(')) {
            Узел у = Сумма();
            if (!Взять(u')')) Ошибка(QStringLiteral("missing \")\""));
            return у;
        }
        Пропустить();
        // Catches a text that stops after an operator, such as "W+", before т_[i_] would read past
        // the end.
        if (i_ >= т_.size()) Ошибка(QStringLiteral("the formula ends too soon"));
        const QChar c = т_[i_];
        if (c.isDigit() || c == u'.') return Число();
        if (c.isLetter() || c == u'_') return Имя();
        Ошибка(QStringLiteral("unexpected \"%1\"").arg(c));
    }
    Узел Число() {
        const qsizetype от = i_;
        while (i_ < т_.size() && (т_[i_].isDigit() || т_[i_] == u'.')) ++i_;
        bool ok = false;
        const double v = т_.mid(от, i_ - от).toDouble(&ok);
        if (!ok) Ошибка(QStringLiteral("bad number \"%1\"").arg(т_.mid(от, i_ - от)));
        auto у = std::make_shared<В>();
        у->вид = В::Вид::Число;
        у->число = v;
        return у;
    }
    Узел Имя() {
        const qsizetype от = i_;
        while (i_ < т_.size() && (т_[i_].isLetterOrNumber() || т_[i_] == u'_')) ++i_;
        const QString имя = т_.mid(от, i_ - от);
        // min(a, b) and max(a, b): a place kept inside the room there is.
        if (имя == QLatin1String("min") || имя == QLatin1String("max")) {
            // min and max are taken as functions before a property is looked for, so a control
            // with either name cannot be referred to.
            if (!Взять(u'(')) Ошибка(QStringLiteral("\"(\" expected after %1").arg(имя));
            // Each argument is a full sum, so calls may nest: "max(0, min(W-w, 200))".
            Узел a = Сумма();
            if (!Взять(u',')) Ошибка(QStringLiteral("\",\" expected in %1").arg(имя));
            Узел b = Сумма();
            if (!Взять(u')')) Ошибка(QStringLiteral("missing \")\""));
            return Узел_(имя == QLatin1String("min") ? В::Вид::Меньшее : В::Вид::Большее, a, b);
        }
        auto у = std::make_shared<В>();
        // Tested before the variables, so "W.left" reads a control named W. The dot must follow
        // the name directly, with no blank between.
        if (i_ < т_.size() && т_[i_] == u'.') {
            ++i_;
            const qsizetype с = i_;
            while (i_ < т_.size() && т_[i_].isLetter()) ++i_;
            const QString свойство = т_.mid(с, i_ - с);
            static const std::pair<const char*, Свойство> свойства[] = {
                {"left", Свойство::left},   {"top", Свойство::top},     {"width", Свойство::width},
                {"height", Свойство::height}, {"right", Свойство::right}, {"bottom", Свойство::bottom}};
            auto it = std::find_if(std::begin(свойства), std::end(свойства),
                                   [&](const auto& п) { return свойство == QLatin1String(п.first); });
            if (it == std::end(свойства)) Ошибка(QStringLiteral("unknown property \"%1.%2\"").arg(имя, свойство));
            у->вид = В::Вид::Ссылка;
            у->элемент = имя;
            у->свойство = it->second;
            return у;
        }
        // Case matters: W is the screen's width, w that of the control being placed.
        static const std::pair<const char*, Величина> величины[] = {
            {"W", Величина::W}, {"H", Величина::H}, {"w", Величина::w}, {"h", Величина::h},
            {"SW", Величина::SW}, {"SH", Величина::SH}};
        auto it = std::find_if(std::begin(величины), std::end(величины),
                               [&](const auto& п) { return имя == QLatin1String(п.first); });
        if (it == std::end(величины)) Ошибка(QStringLiteral("unknown name \"%1\"").arg(имя));
        у->вид = В::Вид::Переменная;
        у->переменная = it->second;
        return у;
    }

    // Held by reference, so the text must outlive the parser; Разобрать uses the parser within one
    // expression for that reason.
    const QString& т_;
    qsizetype i_ = 0;
};

// One tree per formula text for the whole program: the same rows ("(W-w)/2", "H*0.9") stand on
// many screens, and a tree is never changed once parsed, so every screen shares it. A formula
// that does not parse is not kept: it throws again wherever it is written.
Узел Разобрать(const QString& формула) {
    // An empty tree is how "leave this coordinate" reaches Применить, which tests for it before
    // setting anything.
    if (формула.trimmed().isEmpty()) return {};
    static std::mutex замок;
    static QHash<QString, Узел> разобранные;
    // Held through the parse too, so two threads cannot each build a tree for one text. If the
    // parse throws, the guard releases the lock.
    std::lock_guard з(замок);
    // The key is the exact text: "W/2" and "W / 2" are kept as two trees.
    if (auto it = разобранные.constFind(формула); it != разобранные.cend()) return *it;
    Узел у = Разбор(формула).Всё();
    разобранные.insert(формула, у);
    return у;
}

}  // namespace

Разметка::Разметка(const QString& экран, const Раскладка& строки,
                   std::vector<std::pair<QString, QStringList>> группы)
    : экран_(экран), группы_(std::move(группы)) {
    строки_.reserve(строки.size());
    for (const Строка_раскладки& с : строки) {
        try {
            строки_.push_back({с.имя, Разобрать(с.left), Разобрать(с.top)});
        } catch (const Ошибка_раскладки& e) {
            // The parser knows only the formula, so the screen and row are added here. The
            // exception leaves the constructor, and no partly parsed Разметка comes to exist.
            throw Ошибка_раскладки(QStringLiteral("%1, row %2: %3")
                                       .arg(экран, с.имя, QString::fromStdString(e.what()))
                                       .toStdString());
        }
    }
}

bool Разметка::Размещает(const QString& имя) const {
    for (const Строка& с : строки_) {
        // A quoted row counts for the bare name. Formulas are not looked at: a row with both of
        // them empty counts as well.
        if (с.имя == имя || с.имя == u'\'' + имя + u'\'') return true;
        for (const auto& [группа, члены] : группы_)
            if (с.имя == группа && члены.contains(имя)) return true;
    }
    return false;
}

void Разметка::Применить(Экран& экран) const {
    // W and H are the screen's own size, SW and SH the display's: the same on a screen that takes
    // the whole display.
    Применить(экран, экран.Width(), экран.Height(), {});
}

void Разметка::Применить(Экран& экран, double W, double H, const std::function<void(Элемент&)>& после) const {
    const double SW = Экран::W(), SH = Экран::H();
    for (const Строка& с : строки_) {
        // Collected anew for each row: all members found for a group, otherwise the one control.
        std::vector<Элемент*> цели;
        // 'Имя' in quotes is the control of that name, also where a group has the same name.
        const bool элемент = с.имя.size() > 2 && с.имя.startsWith(u'\'') && с.имя.endsWith(u'\'');
        const QString имя_элемента = элемент ? с.имя.mid(1, с.имя.size() - 2) : с.имя;
        // A quoted name skips the search through the groups, so it can only mean a control.
        auto группа = элемент ? группы_.end()
                              : std::find_if(группы_.begin(), группы_.end(), [&](const auto& г) { return г.first == с.имя; });
        if (группа != группы_.end()) {
            // Group members the screen lacks are passed over, while a row naming a single missing
            // control throws. By then the rows before it have already moved their controls.
            for (const QString& имя : группа->second)
                if (Элемент* э = экран.Найти(имя)) цели.push_back(э);
        } else if (Элемент* э = экран.Найти(имя_элемента)) {
            цели.push_back(э);
        } else {
            throw Ошибка_раскладки(QStringLiteral("%1, row %2: no control %2").arg(экран_, с.имя).toStdString());
        }
        try {
            for (Элемент* э : цели) {
                // w and h are read from each target, so in a group "(W-w)/2" centres each control
                // by its own width: at W = 12000 a width of 2000 gives 5000 and 3000 gives 4500.
                // Left is set first, so the top formula already sees it.
                if (с.left) э->SetLeft(с.left->Значение({&экран, W, H, э->Width(), э->Height(), SW, SH}));
                if (с.top) э->SetTop(с.top->Значение({&экран, W, H, э->Width(), э->Height(), SW, SH}));
                if (после) после(*э);
            }
        } catch (const Ошибка_раскладки& e) {
            // Adds the screen and row to errors from evaluation, such as a reference to a missing
            // control. The error for the row's own name is thrown outside this try and is not
            // wrapped twice.
            throw Ошибка_раскладки(QStringLiteral("%1, row %2: %3")
                                       .arg(экран_, с.имя, QString::fromStdString(e.what()))
                                       .toStdString());
        }
    }
}

double Вычислить(const QString& формула, double W, double H, double w, double h) {
    Узел у = Разобрать(формула);
    // W and H also serve as SW and SH. With no screen, any reference to a control throws; an empty
    // formula gives 0. "(W-w)/2" with 12000 and 2000 gives 5000.
    return у ? у->Значение({nullptr, W, H, w, h, W, H}) : 0;
}

}  // namespace шаблоны
