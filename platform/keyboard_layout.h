// Program-wide input layout. Linux gives a program no way to switch the system layout, so the
// program keeps its own: while it is Russian, Latin keys typed into the program's text boxes come
// out as the characters of the same keys on the standard Russian layout. Characters that already
// arrive Cyrillic pass unchanged.
#pragma once

#include <QChar>
#include <functional>

namespace формы {

class Раскладка {
public:
    static Раскладка& Текущая();

    bool Русская() const { return русская_; }
    void Включить_русскую() { Задать(true); }
    void Задать(bool русская);
    void Переключить() { Задать(!русская_); }
    // Back to the start of a run: EN, and nothing known of the system layout.
    void Сбросить() {
        система_русская_ = false;
        Задать(false);
    }

    // The character that the key which gave `символ` on the US layout gives on the current one.
    // A Cyrillic letter shows that the system layout is Russian already: from then on, until a
    // Latin letter comes again, punctuation passes unchanged too, so it is not turned twice.
    QChar Перевести(QChar символ) const;
    // The same key on the standard Russian layout (independent of the current layout).
    static QChar Русский_символ_клавиши(QChar символ_US);

    // Called after every change, for the indicator.
    std::function<void(bool)> При_смене;

private:
    bool русская_ = false;
    mutable bool система_русская_ = false;
};

}  // namespace формы
