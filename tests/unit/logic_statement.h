// A logical statement as the logic tasks write it: ¬, /\ (and), \/ (or), => (implies, grouping to
// the right) and parentheses over atoms that the caller reads (a comparison X>5, a letter A),
// evaluated on one integer argument. A text that does not parse whole (unbalanced parentheses
// included) gives no function.
#pragma once

#include "tests/unit/text_scan.h"

#include <QString>
#include <functional>
#include <optional>
#include <set>
#include <utility>

namespace проба {

class Высказывание : Чтение_текста {
public:
    using Функция = std::function<bool(int)>;
    // Reads an atom at the start of the text: how many characters it takes and its function.
    using Атом = std::function<std::optional<std::pair<qsizetype, Функция>>(const QString&)>;

    static std::optional<Функция> Разобрать(const QString& текст, const Атом& атом) {
        Высказывание в(текст, атом);
        auto ф = в.Импликация();
        if (!ф || !в.В_конце()) return std::nullopt;
        return ф;
    }

private:
    Высказывание(const QString& т, const Атом& атом) : Чтение_текста(т), атом_(атом) {}
    std::optional<Функция> Импликация() {
        auto а = Или();
        if (!а || !Взять("=>")) return а;
        auto б = Импликация();
        if (!б) return std::nullopt;
        return [а = *а, б = *б](int x) { return !а(x) || б(x); };
    }
    std::optional<Функция> Или() {
        auto а = И();
        while (а && Взять("\\/")) {
            auto б = И();
            if (!б) return std::nullopt;
            а = [а = *а, б = *б](int x) { return а(x) || б(x); };
        }
        return а;
    }
    std::optional<Функция> И() {
        auto а = Одно();
        while (а && Взять("/\\")) {
            auto б = Одно();
            if (!б) return std::nullopt;
            а = [а = *а, б = *б](int x) { return а(x) && б(x); };
        }
        return а;
    }
    std::optional<Функция> Одно() {
        if (Взять("¬")) {
            auto а = Одно();
            if (!а) return std::nullopt;
            return [а = *а](int x) { return !а(x); };
        }
        if (Взять("(")) {
            auto а = Импликация();
            if (!а || !Взять(")")) return std::nullopt;
            return а;
        }
        Пропустить();
        const auto прочитано = атом_(Остаток());
        if (!прочитано) return std::nullopt;
        Сдвинуть(прочитано->first);
        return прочитано->second;
    }

    const Атом& атом_;
};

// The atoms of statements over variables: a Latin capital letter, true where the argument has the
// bit of its place in the alphabet (A bit 0, B bit 1, …).
inline std::optional<std::pair<qsizetype, Высказывание::Функция>> Переменная(const QString& текст) {
    if (текст.isEmpty() || текст[0] < u'A' || текст[0] > u'Z') return std::nullopt;
    const int бит = текст[0].unicode() - u'A';
    return std::pair{qsizetype(1), Высказывание::Функция([бит](int x) { return (x >> бит & 1) != 0; })};
}

// Whether two statements over the variables `буквы` agree on every row of their truth table.
inline bool Равносильны(const Высказывание::Функция& ф, const Высказывание::Функция& г, const std::set<QChar>& буквы) {
    for (int ряд = 0; ряд < 1 << буквы.size(); ++ряд) {
        int x = 0, i = 0;
        for (const QChar б : буквы) x |= (ряд >> i++ & 1) << (б.unicode() - u'A');
        if (ф(x) != г(x)) return false;
    }
    return true;
}

}  // namespace проба
