// A fresh run of the shell for each test (the tools' shared set-up): empty progress state, only
// the shell's screens registered, a 1024×768 display and recording services with a fixed clock.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/cp1251.h"
#include "platform/forms.h"
#include "platform/keyboard_layout.h"
#include "platform/services.h"
#include "shell/results.h"
#include "shell/shell.h"
#include "shell/state.h"
#include "tools/common/stand.h"

class Оболочка : public ::testing::Test {
protected:
    void SetUp() override {
        стенд::Параметры п;
        п.момент = QDateTime(QDate(2009, 3, 5), QTime(9, 7, 3));
        п.зарегистрировать = [] { shell::Зарегистрировать(); };
        стенд_ = std::make_unique<стенд::Стенд>(п);
        стенд_->при_завершении = [this] { ++завершений; };
        звук = стенд_->звук;
        часы = стенд_->часы;
        журнал = стенд_->журнал;
        принтер = стенд_->принтер;
        формы::Приложение::Текущее().При_сообщении = [this](const QString& текст) { сообщения << текст; };
    }

    void TearDown() override { стенд_.reset(); }

    static формы::Экран& Экр(const char* имя) { return формы::Screens(QString::fromUtf8(имя)); }
    static формы::Элемент& Э(const char* экран, const char* имя) { return Экр(экран)(QString::fromUtf8(имя)); }

    // The title screen up, as at the start of the program, with its start cue forgotten.
    формы::Экран& Титул() {
        формы::Экран& тит = Экр("Тит");
        тит.Show();
        звук->сыгранные.clear();
        return тит;
    }

    // A key typed into a control as the keyboard delivers it (US key positions).
    static void Нажать_клавишу(формы::Элемент& э, int клавиша, const QString& текст,
                               Qt::KeyboardModifiers сдвиг = Qt::NoModifier) {
        QKeyEvent событие(QEvent::KeyPress, клавиша, сдвиг, текст);
        QCoreApplication::sendEvent(э.Виджет(), &событие);
    }
    // Typed character by character; capitals and shifted signs come with Shift.
    static void Набрать(формы::Элемент& э, const QString& текст) {
        for (QChar c : текст) {
            const bool shift = c.isUpper() || QStringLiteral("~!@#$%^&*()_+{}|:\"<>?").contains(c);
            int клавиша = c.toUpper().unicode();
            Нажать_клавишу(э, клавиша, QString(c), shift ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }

    формы::Записывающий_звук* звук = nullptr;
    формы::Заданные_часы* часы = nullptr;
    формы::Записывающий_журнал* журнал = nullptr;
    формы::Записывающий_принтер* принтер = nullptr;
    int завершений = 0;
    QStringList сообщения;  // what the program told the pupil

private:
    std::unique_ptr<стенд::Стенд> стенд_;
};

inline std::ostream& operator<<(std::ostream& o, const QString& s) { return o << s.toStdString(); }
