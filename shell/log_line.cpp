// The line the result screen's "Выход" appends to the teacher's log, and the lines of the page
// it prints on request.
#include "shell/shell.h"

#include "platform/cp1251.h"

namespace shell {

QString Дата_и_время(const QDateTime& момент) {
    return момент.toString(QStringLiteral("dd.MM.yyyy H:mm:ss"));
}

QString Число_с_пробелами(int число) {
    const QString цифры = QString::number(число < 0 ? -qint64(число) : qint64(число));
    return (число < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + цифры + QStringLiteral(" ");
}

QString Начало_строки(const QDateTime& момент, const QString& фамилия, int вопросов, int верных) {
    return Дата_и_время(момент) + фамилия + QStringLiteral(", вопросов") + Число_с_пробелами(вопросов) +
           QStringLiteral(", правильных ответов") + Число_с_пробелами(верных);
}

QByteArray Строка_журнала(const QDateTime& момент, const QString& фамилия, int вопросов, int верных,
                          const QString& верные, const QString& неверные) {
    QString строка = Начало_строки(момент, фамилия, вопросов, верных) +
                     QStringLiteral(", правильные ответы: ") + верные +
                     QStringLiteral(", неправильные ответы: ") + неверные;
    // One run is one line of the teacher's file, and the file holds only what a teacher can read:
    // a control character (a line break, a form feed, the DOS end of file, an escape, delete) that
    // reached the surname would split the line or stop its readers, so it is written as a blank.
    // The line's own CR LF is the only one the file gets.
    for (QChar& c : строка)
        if (c < u' ' || c == u'\x7F') c = u' ';
    return формы::В_1251(строка) + QByteArray("\r\n");
}

QStringList Нарезать(const QString& список, int длина) {
    // Every character is printed once, in order, however long the list is; the printer wraps a
    // line that is wider than the page.
    if (список.size() <= длина) return {список};
    QStringList строки;
    for (qsizetype начало = 0; начало < список.size(); начало += длина) строки << список.mid(начало, длина);
    return строки;
}

QStringList Строки_печати(const QDateTime& момент, const QString& фамилия, int вопросов, int верных,
                          const QString& верные, const QString& неверные) {
    QStringList строки;
    строки << QStringLiteral("Результаты работы на Ортивеле по информатике");
    строки << Начало_строки(момент, фамилия, вопросов, верных);
    строки << QStringLiteral("Правильные ответы:");
    строки << Нарезать(верные);
    строки << QStringLiteral("Неправильные ответы:");
    строки << Нарезать(неверные);
    return строки;
}

}  // namespace shell
