// The forms layer's keys and focus: the one road of every key (KeyDown, KeyPress, then what the
// key does by default), the tab order, and the focus of each screen.
#include "platform/forms.h"

#include "platform/cp1251.h"
#include "platform/forms_internal.h"
#include "platform/keyboard_layout.h"

#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace формы {

namespace {

// Turns each key event into a Windows key code, a shift state and a Windows-1251 character, offers
// these to the handlers, and carries out the default action if none dropped the key. A true result
// means the key is used up; false leaves it to the widget. Focus lives in the screen's фокус_, and
// Qt's keyboard focus is made to follow it only while the screen is in front. Since a handler may
// end the program, Завершено is tested again after KeyDown and KeyPress and before focus is set or
// a click runs from code.
int Код_клавиши(const QKeyEvent* e) {
    const int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return Клавиша_Ctrl;
    case Qt::Key_Alt: case Qt::Key_AltGr: return Клавиша_Alt;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return k & 0xFFFF;
    }
}

int Сдвиг(const QKeyEvent* e) {
    int s = 0;
    if (e->modifiers() & Qt::ShiftModifier) s |= 1;
    if (e->modifiers() & Qt::ControlModifier) s |= 2;
    if (e->modifiers() & Qt::AltModifier) s |= 4;
    return s;
}

// The controls that have a place in the tab order, in that order.
std::vector<Элемент*> Порядок_обхода(const std::vector<std::unique_ptr<Элемент>>& элементы) {
    std::vector<Элемент*> порядок;
    for (const auto& э : элементы)
        if (э->TabIndex() >= 0) порядок.push_back(э.get());
    // Stable, so controls with equal tab indexes keep their order of declaration.
    std::stable_sort(порядок.begin(), порядок.end(),
                     [](Элемент* a, Элемент* b) { return a->TabIndex() < b->TabIndex(); });
    return порядок;
}

}  // namespace

bool внутри::Обработать_клавишу(Экран& экран, Элемент* фокус, QKeyEvent* e, QString* вставить) {
    if (Завершено()) return true;
    // The handler can write to код, but later steps read e->key(), so only setting it to zero
    // changes what the key does.
    int код = Код_клавиши(e);
    const int сдвиг = Сдвиг(e);
    if (фокус && фокус->KeyDown) фокус->KeyDown(код, сдвиг);
    else if (!фокус && экран.KeyDown) экран.KeyDown(код, сдвиг);
    if (код == 0 || Завершено()) return true;

    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        // фокус was taken before KeyDown ran: if that handler moved the focus,
        // Передать_фокус_дальше sees a control that no longer holds it and does not move it a
        // second time.
        экран.Передать_фокус_дальше(фокус, (e->key() == Qt::Key_Backtab || (сдвиг & 1)) ? -1 : 1);
        return true;
    }
    if (сдвиг & 6) return false;  // Ctrl and Alt combinations go to the control's own editing

    // Stays 0 for keys without a character, such as arrows, which therefore skip KeyPress.
    int символ = 0;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) символ = 13;
    else if (e->key() == Qt::Key_Escape) символ = 27;
    else if (e->key() == Qt::Key_Backspace) символ = 8;
    else if (!e->text().isEmpty() && e->text()[0].isPrint()) {
        QChar знак = e->text()[0];
        if (фокус && фокус->вид() == Вид::Поле) знак = Раскладка::Текущая().Перевести(знак);
        символ = Код_1251(знак);
        // A character the code page does not have cannot be typed: no KeyPress, nothing inserted.
        if (символ < 0) return true;
    }
    if (символ && фокус && фокус->KeyPress) {
        // A changed символ counts from here on: 13 turned into 0 stops the default button, and
        // another letter is the one inserted.
        фокус->KeyPress(символ);
        if (символ == 0 || Завершено()) return true;
    }

    auto нажать = [](Элемент* кнопка) {
        // Unlike Нажать, this leaves the focus where it is.
        if (Годен(кнопка) && кнопка->Click) кнопка->Click();
    };
    if (символ == 13) {
        // A focused button takes Enter ahead of the screen's Default.
        if (фокус && фокус->вид() == Вид::Кнопка) нажать(фокус);
        else нажать(экран.Default);
        return true;
    }
    if (символ == 27) {
        нажать(экран.Cancel);
        return true;
    }
    if (фокус && фокус->вид() == Вид::Кнопка && e->key() == Qt::Key_Space) {
        нажать(фокус);
        return true;
    }
    // Backspace falls through to false, so the text box's widget deletes by itself.
    if (фокус && фокус->вид() == Вид::Поле && символ && символ != 8) {
        if (вставить) *вставить = QString(Символ_1251(символ));
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// The focus of a control

bool Элемент::Может_принять_фокус() const {
    // Buttons and text boxes qualify even with a tab index of -1: Tab skips them, but SetFocus
    // reaches them.
    const bool принимает = вид_ == Вид::Кнопка || вид_ == Вид::Поле || (вид_ == Вид::Рисунок && tab_ >= 0);
    return принимает && Действительно_видим() && Действительно_доступен();
}

void Элемент::SetFocus() {
    if (!Может_принять_фокус() || Приложение::Текущее().Завершено()) return;
    Приложение& п = Приложение::Текущее();
    // Must precede Установить_фокус, which moves Qt's focus only on the front screen.
    if (п.Передний() != &экран_) п.На_передний(экран_);
    if (п.Завершено()) return;
    экран_.Установить_фокус(this);
}

void Элемент::Нажать() {
    SetFocus();
    if (Приложение::Текущее().Завершено()) return;
    if (Click) Click();
}

// ---------------------------------------------------------------------------------------------
// The focus of a screen

void Экран::Первый_фокус() {
    for (Элемент* э : Порядок_обхода(элементы_))
        if (э->Может_принять_фокус()) {
            Установить_фокус(э);
            return;
        }
    Установить_фокус(nullptr);
}

void Экран::Фокус_на_себя() { Установить_фокус(nullptr); }

void Экран::Установить_фокус(Элемент* элемент) {
    Элемент* было = фокус_;
    // Changed before the repaint, so that the old control is drawn without its focus cue.
    фокус_ = элемент;
    if (было) было->Перерисовать();
    Синхронизировать_фокус();
}

void Экран::Синхронизировать_фокус() {
    // A screen behind keeps its choice in фокус_ until a call made while it is in front.
    if (!Впереди()) return;
    if (фокус_ && фокус_->Виджет()) {
        фокус_->Виджет()->setFocus(Qt::OtherFocusReason);
        фокус_->Виджет()->update();
    } else {
        // Keys reach the screen's widget, which hands them to the control holding the focus.
        виджет_->setFocus(Qt::OtherFocusReason);
        if (фокус_) фокус_->Перерисовать();
    }
}

void Экран::Передать_фокус_дальше(Элемент* от, int направление) {
    if (от && от != фокус_) return;
    const std::vector<Элемент*> порядок = Порядок_обхода(элементы_);
    if (порядок.empty()) return;
    auto it = std::find(порядок.begin(), порядок.end(), от);
    const int n = int(порядок.size());
    // Outside the order, forward starts at -1 so the first step gives 0, and backward at 0 so it
    // gives n - 1.
    int i = it == порядок.end() ? (направление > 0 ? -1 : 0) : int(it - порядок.begin());
    for (int шаг = 0; шаг < n; ++шаг) {
        // Adding n keeps the index from going negative: with n = 4, back from 0 gives -1, then 3.
        i = ((i + направление) % n + n) % n;
        if (порядок[i] != от && порядок[i]->Может_принять_фокус()) {
            Установить_фокус(порядок[i]);
            return;
        }
    }
    // With no other taker, от keeps the focus unless it has been hidden or disabled; then the
    // screen takes it.
    if (от && !от->Может_принять_фокус()) Установить_фокус(nullptr);
}

}  // namespace формы
