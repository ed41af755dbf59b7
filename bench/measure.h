// What both benchmarked programs measure the same way: their memory, times in milliseconds, and a
// whole repaint of a widget as the X server receives it.
#pragma once

#include "x_damage.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace замер {

// The resident memory of this process, KiB (-1 where /proc cannot be read).
inline long Память_кб() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& строка : f.readAll().split('\n'))
        if (строка.startsWith("VmRSS:")) return строка.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

inline double Мс(Часы::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// `виджет` repainted whole, every visible widget of it, not only what changed: the median of five
// times from the request to the drawing's arrival at the X server (-1 for one that never came).
inline double Перерисовка(Наблюдатель& наблюдатель, QWidget* виджет) {
    using namespace std::chrono_literals;
    const auto события = [] { QCoreApplication::processEvents(); };
    std::vector<double> разы;
    for (int i = 0; i < 5; ++i) {
        наблюдатель.Сбросить();
        const auto начало = Часы::now();
        виджет->update();
        for (QWidget* w : виджет->findChildren<QWidget*>())
            if (w->isVisible()) w->update();
        const auto конец = наблюдатель.Следующая_отрисовка(3000ms, события);
        разы.push_back(конец ? Мс(*конец - начало) : -1);
        наблюдатель.Дождаться_тишины(20ms, 1000ms, события);
    }
    std::sort(разы.begin(), разы.end());
    return разы[разы.size() / 2];
}

}  // namespace замер
