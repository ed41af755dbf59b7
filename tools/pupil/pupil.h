// The random pupil: a seeded generator of a pupil's actions over every screen the program
// registers (clicks on what the front screen offers, mouse moves, typed texts, keys and chords,
// layout switches, a log and a printer that fail), played through the scenario runner, with the
// invariants of the progress state and the result log checked after every action. A run that
// ends (only "Выход" may end it) is followed by a fresh one on the same log file.
//
// A failure names the seed and the shortest list of actions of its run that still shows it, as a
// scenario that ortivel-scenario replays.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace ученик {

struct Настройки {
    quint64 зерно = 1;
    long long действий = 3000;
    int длина_прогона = 4000;     // a run not ended by then is left, and a fresh one begins
    bool сжимать = true;          // shrink a failing run to its shortest action list
    bool каждый_экран = false;    // a registered screen never shown is a failure
    // Registers the screens; every screen of the program when empty.
    std::function<void()> зарегистрировать;
    // Progress lines (every 100,000 actions); none when empty.
    std::function<void(const QString&)> ход;
};

struct Итог {
    bool провал = false;
    QString сообщение;            // the failure with its seed and action list, or the figures
    long long действий = 0;
    int прогонов = 0;
    double секунд = 0;
    long long самое_долгое_мс = 0;
    QString самое_долгое_действие;
    int медленных = 0;            // actions that took more than a second (reported, never a failure)
    QStringList экраны;           // registered
    QStringList не_встречены;     // registered screens never shown
    long long последний_новый = 0;  // the action after which a screen was first shown for the last time
};

Итог Пройти(const Настройки& настройки);

}  // namespace ученик
