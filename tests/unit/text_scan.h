// A text read left to right by the small parsers of the tests: blanks between tokens passed over.
#pragma once

#include <QString>

namespace проба {

class Чтение_текста {
public:
    explicit Чтение_текста(const QString& т) : т_(т) {}

    void Пропустить() {
        while (i_ < т_.size() && т_[i_] == u' ') ++i_;
    }
    // Takes `знак` where it comes next.
    bool Взять(const QString& знак) {
        Пропустить();
        if (!т_.mid(i_).startsWith(знак)) return false;
        i_ += знак.size();
        return true;
    }
    // Whether nothing but blanks is left.
    bool В_конце() {
        Пропустить();
        return i_ == т_.size();
    }
    // What is left, and taking `сколько` characters of it.
    QString Остаток() const { return т_.mid(i_); }
    void Сдвинуть(qsizetype сколько) { i_ += сколько; }

private:
    QString т_;
    qsizetype i_ = 0;
};

}  // namespace проба
