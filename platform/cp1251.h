// The Windows-1251 code page: key codes delivered to KeyPress handlers and the text of the result log.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

namespace формы {

// The code of a character in Windows-1251, or -1 when the code page has no such character.
int Код_1251(QChar символ);
// The character of a Windows-1251 code (0..255).
QChar Символ_1251(int код);
// Encodes a text; characters outside the code page become '?'.
QByteArray В_1251(const QString& текст);
QString Из_1251(const QByteArray& байты);

}  // namespace формы
