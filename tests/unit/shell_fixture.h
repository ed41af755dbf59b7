// A fresh run of the shell for each test: empty progress state, only the shell's screens
// registered, a 1024×768 display and recording services with a fixed clock.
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

class Оболочка : public ::testing::Test {
protected:
    void SetUp() override {
        Модуль1::Сбросить();
        формы::Приложение::Текущее().Сбросить();
        shell::Зарегистрировать();
        формы::Приложение::Текущее().Задать_дисплей(1024, 768);

        auto& с = формы::Службы();
        прежние_.звук = std::move(с.звук);
        прежние_.часы = std::move(с.часы);
        прежние_.случай = std::move(с.случай);
        прежние_.журнал = std::move(с.журнал);
        прежние_.принтер = std::move(с.принтер);
        auto звук = std::make_unique<формы::Записывающий_звук>();
        auto часы = std::make_unique<формы::Заданные_часы>(QDateTime(QDate(2009, 3, 5), QTime(9, 7, 3)));
        auto журнал = std::make_unique<формы::Записывающий_журнал>();
        auto принтер = std::make_unique<формы::Записывающий_принтер>();
        this->звук = звук.get();
        this->часы = часы.get();
        this->журнал = журнал.get();
        this->принтер = принтер.get();
        с.звук = std::move(звук);
        с.часы = std::move(часы);
        с.случай = std::make_unique<формы::Заданный_случай>(1);
        с.журнал = std::move(журнал);
        с.принтер = std::move(принтер);

        формы::Раскладка::Текущая().Задать(false);
        прежнее_завершение_ = формы::Приложение::Текущее().При_завершении;
        формы::Приложение::Текущее().При_завершении = [this] { ++завершений; };
        прежнее_сообщение_ = shell::Сообщить_о_печати;
        прежний_приёмник_сообщений_ = формы::Приложение::Текущее().При_сообщении;
        формы::Приложение::Текущее().При_сообщении = [this](const QString& текст) { сообщения << текст; };
    }

    void TearDown() override {
        формы::Приложение::Текущее().Сбросить();
        формы::Приложение::Текущее().При_завершении = прежнее_завершение_;
        shell::Сообщить_о_печати = прежнее_сообщение_;
        формы::Приложение::Текущее().При_сообщении = прежний_приёмник_сообщений_;
        формы::Раскладка::Текущая().Задать(false);
        auto& с = формы::Службы();
        с.звук = std::move(прежние_.звук);
        с.часы = std::move(прежние_.часы);
        с.случай = std::move(прежние_.случай);
        с.журнал = std::move(прежние_.журнал);
        с.принтер = std::move(прежние_.принтер);
        Модуль1::Сбросить();
    }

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
    формы::Набор_служб прежние_;
    std::function<void()> прежнее_завершение_;
    std::function<void(const формы::Итог_печати&)> прежнее_сообщение_;
    std::function<void(const QString&)> прежний_приёмник_сообщений_;
};

inline std::ostream& operator<<(std::ostream& o, const QString& s) { return o << s.toStdString(); }
