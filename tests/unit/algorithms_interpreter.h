// A small interpreter for the programs the algorithms questions show: BASIC fragments (FOR … NEXT,
// IF … THEN, MOD and \, arrays), the school algorithmic language (пока … нц … кц, Длина, Извлечь,
// Склеить) and flowcharts walked block by block. The tests trace each statement with it and
// compare the outcome with the answer the screen accepts.
#pragma once

#include "templates/drawing/flowchart.h"

#include <QString>
#include <QStringList>
#include <map>
#include <stdexcept>
#include <variant>
#include <vector>

namespace трасса {

using Значение = std::variant<long long, QString>;

// Latin letters that look like Cyrillic ones, as the pupil reads them: "k" and "к", "c" and "с",
// 'A' and 'А' are the same letter on the screen.
QString По_виду(const QString& текст);

struct Машина {
    std::map<QString, Значение> переменные;
    std::map<QString, std::map<std::vector<long long>, long long>> массивы;   // elements start at 0
    long long шагов = 0;   // simple statements run: assignments and IF tests

    long long Число(const QString& имя) const;
    QString Строка(const QString& имя) const;
    long long Элемент(const QString& массив, std::vector<long long> индексы) const;

    // A BASIC fragment, one statement a line; comment lines begin with "'".
    void Бейсик(const QStringList& строки);
    // A fragment of the algorithmic language, one statement a line.
    void Алгоритм(const QStringList& строки);
    // Walks a flowchart from the arrow that comes in until an arrow leads out.
    void Пройти(const шаблоны::блок_схема::Схема& схема);

    Значение Вычислить(const QString& выражение);
};

}  // namespace трасса
