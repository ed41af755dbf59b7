// A fresh run of the program for the scenario runner, the gallery and the unit tests: empty
// progress state, screens registered anew, recording services with a fixed clock and a seeded
// random generator, the program's input layout EN, an empty clipboard and a display of a chosen
// size. Whatever it
// replaces is put back when it goes, so one process can hold many fresh runs one after another.
#pragma once

#include "platform/services.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;

namespace стенд {

struct Параметры {
    int ширина = 1024, высота = 768;   // the display, pixels
    QDateTime момент = QDateTime(QDate(2026, 12, 21), QTime(10, 0, 0));
    quint32 зерно = 1;
    // Registers the screens; every screen of the program when empty.
    std::function<void()> зарегистрировать;
};

class Стенд {
public:
    explicit Стенд(const Параметры& параметры = {});
    ~Стенд();
    Стенд(const Стенд&) = delete;
    Стенд& operator=(const Стенд&) = delete;

    // The program window shown with its layout indicator, and the first screen shown, as the
    // program starts.
    void Запустить(const QString& первый = QStringLiteral("Тит"));
    QLabel* Индикатор() const { return индикатор_; }

    // The services in place (owned by the program-wide set).
    формы::Записывающий_звук* звук = nullptr;
    формы::Заданные_часы* часы = nullptr;
    формы::Заданный_случай* случай = nullptr;
    формы::Записывающий_журнал* журнал = nullptr;
    формы::Записывающий_принтер* принтер = nullptr;

    // The end of the program and the messages for the pupil are recorded, not acted on.
    int завершений = 0;
    QStringList сообщения;
    // Called besides the recording (the runner notes the line the program ended at).
    std::function<void()> при_завершении;

private:
    Параметры параметры_;
    формы::Набор_служб прежние_;
    std::function<void()> прежнее_завершение_;
    std::function<void(const QString&)> прежний_приёмник_;
    std::function<void(const формы::Итог_печати&)> прежнее_о_печати_;
    bool окно_было_видно_ = false;
    QLabel* индикатор_ = nullptr;
};

}  // namespace стенд
