#include "platform/wrap.h"

namespace формы {

namespace {

bool Пробел(QChar c) { return c == u' ' || c == u'\t'; }

QStringList Абзацы(const QString& текст) {
    QStringList абзацы;
    QString текущий;
    for (int i = 0; i < текст.size(); ++i) {
        const QChar c = текст[i];
        if (c == u'\r' || c == u'\n') {
            абзацы << текущий;
            текущий.clear();
            if (c == u'\r' && i + 1 < текст.size() && текст[i + 1] == u'\n') ++i;
        } else {
            текущий += c;
        }
    }
    абзацы << текущий;
    return абзацы;
}

// Runs of blanks and runs of other characters, in order.
QStringList Куски(const QString& абзац) {
    QStringList куски;
    int начало = 0;
    for (int i = 1; i <= абзац.size(); ++i) {
        if (i == абзац.size() || Пробел(абзац[i]) != Пробел(абзац[i - 1])) {
            куски << абзац.mid(начало, i - начало);
            начало = i;
        }
    }
    return куски;
}

QString Без_хвоста(QString строка) {
    while (!строка.isEmpty() && Пробел(строка.back())) строка.chop(1);
    return строка;
}

}  // namespace

QStringList Строки_без_переноса(const QString& текст) { return Абзацы(текст); }

QStringList Разбить_на_строки(const QString& текст, double ширина,
                              const std::function<double(const QString&)>& ширина_текста) {
    QStringList строки;
    for (const QString& абзац : Абзацы(текст)) {
        QStringList куски = Куски(абзац);
        QString строка;
        bool после_переноса = false;  // the line was started by a wrap, not by the paragraph
        auto перенести = [&] {
            строки << Без_хвоста(строка);
            строка.clear();
            после_переноса = true;
        };
        for (int i = 0; i < куски.size(); ++i) {
            QString кусок = куски[i];
            const bool пробелы = Пробел(кусок[0]);
            if (пробелы && строка.isEmpty() && после_переноса) continue;  // swallowed at the break
            if (ширина_текста(строка + кусок) <= ширина) {
                строка += кусок;
                continue;
            }
            if (пробелы) {
                // Blanks that do not fit end the line and are swallowed, however many there are.
                if (!строка.isEmpty()) перенести();
                else после_переноса = true;
                continue;
            }
            if (!Без_хвоста(строка).isEmpty()) {
                перенести();
                --i;  // the word starts the next line
                continue;
            }
            // A word wider than the whole line is cut between characters.
            строка.clear();
            while (!кусок.isEmpty()) {
                int n = 1;
                while (n < кусок.size() && ширина_текста(кусок.left(n + 1)) <= ширина) ++n;
                if (n == кусок.size()) {
                    строка = кусок;
                    break;
                }
                строки << кусок.left(n);
                кусок = кусок.mid(n);
                после_переноса = true;
            }
        }
        строки << строка;
    }
    return строки;
}

}  // namespace формы
