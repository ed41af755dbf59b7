// The program shell: the title screen Тит, the help screen Справка and the result screen Рез,
// with the result log line and the printed page built from the progress state.
#pragma once

#include "platform/services.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace shell {

// Registers "Тит", "Справка" and "Рез" with the program.
void Зарегистрировать();

// ---- The result log and the printout ----

// The date and time as the log and the printout write them: "dd.MM.yyyy H:mm:ss".
QString Дата_и_время(const QDateTime& момент);
// A count as it is written after a literal: the place of the sign, the digits, a blank (" 5 ").
QString Число_с_пробелами(int число);
// Items 1 to 6 of the log line: date and time, surname, both counts.
QString Начало_строки(const QDateTime& момент, const QString& фамилия, int вопросов, int верных);
// The whole log line in Windows-1251, ending with CR LF.
QByteArray Строка_журнала(const QDateTime& момент, const QString& фамилия, int вопросов, int верных,
                          const QString& верные, const QString& неверные);
// A list cut into consecutive lines of `длина` characters; an empty list gives one empty line.
QStringList Нарезать(const QString& список, int длина = 143);
// The lines of the printed page.
QStringList Строки_печати(const QDateTime& момент, const QString& фамилия, int вопросов, int верных,
                          const QString& верные, const QString& неверные);

// Tells the pupil what the printer said (where a PDF went, or why nothing was printed), before the
// program ends; called only when there is something to say. By default the program's message to the
// pupil (Приложение::Сообщить).
extern std::function<void(const формы::Итог_печати&)> Сообщить_о_печати;

// ---- The help screen ----
QString Текст_справки();

}  // namespace shell
