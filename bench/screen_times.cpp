// ortivel-bench-screens: one run of the program on a real X server, reporting on stdout
//   show <screen> <ms>      the first showing of every screen: its showing begun → its frame
//                           arrived at the X server (X DAMAGE on the program's window)
//   built <screen> <ms>     of that, the time until its showing returned (made, loaded, laid out)
//   heap-kb <screen> <KiB>  the heap the showing took and kept; heap-built-kb: of that, before its
//                           first paint
//   repaint <screen> <ms>   the screen in front repainted whole, every control of it (median of 5)
//   rss-title <KiB>         memory with the title screen up
//   rss-all <KiB>           memory with every screen opened and used: shown, every control hovered,
//                           answered wrong twice (a question's or task's "wrong-twice" steps; the
//                           results screen's last steps)
//   rss-end <KiB>           the same after every screen has also been brought back and repainted
//   rss-printed <KiB>       after the page has been printed (the program's last step)
//   questions <n>           how many of the screens are questions
// The program's own services: its sound plugin plays the cues (ORTIVEL_SILENT unset; the bench
// gives it a silent sound server where there is none), its log goes to ORTIVEL_LOG and its
// printing plugin prints (a PDF in ORTIVEL_PDF_DIR where there is no printer). "--only NAME …"
// shows only those screens (for a profiler).
#include "platform/forms.h"
#include "platform/layout_indicator.h"
#include "platform/services.h"
#include "platform/startup.h"
#include "sections/sections.h"
#include "shell/state.h"
#include "measure.h"
#include "print.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <malloc.h>
#include <algorithm>
#include <cstdio>

using namespace формы;
using замер::Мс;
using замер::Память_кб;
using namespace std::chrono_literals;

namespace {

void Вывести(const char* что, const QString& имя, double мс) {
    замер::Печатать("%s %s %.3f\n", что, имя.toUtf8().constData(), мс);
    std::fflush(stdout);
}

// The screen a pupil shows a screen from: a question from its list, a list and the shell screens
// from the title.
QString Откуда(const QString& имя, const QStringList& списки, const QStringList& известные) {
    if (имя == QStringLiteral("Тит") || списки.contains(имя) || !известные.contains(имя)) return QStringLiteral("Тит");
    // A demo task (Д1 … Д27, Де7) opens from the demo list.
    if (имя.startsWith(u'Д') && списки.contains(QStringLiteral("Дем09"))) return QStringLiteral("Дем09");
    for (const QString& список : списки)
        if (Приложение::Текущее().Существующий(список)) {
            // A question's list is the one with the question's prefix: ЛО for Ло…, КИ_1 for Ки…
            if (имя.left(2).compare(список.left(2), Qt::CaseInsensitive) == 0) return список;
        }
    return QStringLiteral("Тит");
}

// The mouse over every control of the screen in front, one after another, and then over its
// free area, as a pupil moves it: each hover colour painted.
void Навести(Экран& экран) {
    const auto навести = [](QWidget* w, QPointF где) {
        QMouseEvent e(QEvent::MouseMove, где, w->mapToGlobal(где), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
        QCoreApplication::processEvents();
    };
    for (const auto& э : экран.Элементы()) {
        if (!экран.Впереди()) return;
        // A control with a widget of its own, or one its screen or frame draws (at its rectangle there).
        QWidget* w = э->Виджет() ? э->Виджет() : э->Виджет_контейнера();
        const QRectF где = э->Виджет() ? QRectF(w->rect()) : QRectF(э->Прямоугольник());
        if (w && w->isVisible() && э->Visible() && э->Действительно_доступен()) навести(w, где.center());
    }
    if (экран.Впереди()) навести(экран.Виджет(), QPointF(1, 1));
}

// A pupil's wrong answer, twice (the results screen: its last steps, up to the printing question).
void Ответить(Экран& экран) {
    auto состояния = экран.Состояния_для_галереи();
    if (состояния.empty()) return;
    for (auto& с : состояния)
        if (с.имя == QStringLiteral("wrong-twice")) {
            с.привести();
            return;
        }
    состояния.back().привести();
}

}  // namespace

int main(int argc, char** argv) {
    формы::Начало_программы начало;  // as the program begins
    QApplication приложение(argc, argv);
    начало.Дождаться();
    замер::Наблюдатель наблюдатель;
    if (!наблюдатель.Готов()) {
        std::fprintf(stderr, "no X server with the DAMAGE extension\n");
        return 1;
    }
    Установить_настоящие_службы();
    auto& п = Приложение::Текущее();
    п.При_сообщении = [](const QString&) {};
    п.При_завершении = [] {};
    const QSize дисплей = QGuiApplication::primaryScreen()->size();
    п.Задать_дисплей(дисплей.width(), дисплей.height());
    QWidget* окно = п.Окно();
    QLabel* индикатор = Индикатор_раскладки(окно, дисплей.width(), дисплей.height());
    Модуль1::Сбросить();
    разделы::Зарегистрировать_все_экраны();
    окно->showFullScreen();
    наблюдатель.Следить(uint32_t(окно->winId()));
    Screens(QStringLiteral("Тит")).Show();
    индикатор->raise();

    const auto события = [] { QCoreApplication::processEvents(); };
    наблюдатель.Следующая_отрисовка(5000ms, события);
    наблюдатель.Дождаться_тишины(150ms, 3000ms, события);

    // The surname, typed into the title's box.
    Экран& тит = Screens(QStringLiteral("Тит"));
    for (QChar знак : QStringLiteral("Иванов")) {
        QKeyEvent e(QEvent::KeyPress, знак.toUpper().unicode(), знак.isUpper() ? Qt::ShiftModifier : Qt::NoModifier,
                    QString(знак));
        QCoreApplication::sendEvent(тит.Виджет_для_клавиш(), &e);
    }
    наблюдатель.Дождаться_тишины(100ms, 3000ms, события);
    замер::Печатать("rss-title %ld\n", Память_кб());

    const QStringList известные = п.Известные();
    QStringList списки, вопросы, прочие;
    for (const QString& имя : известные) {
        if (имя == QStringLiteral("Тит")) continue;
        // A demo task's name (Д5, Де7) has no lower-case letter either, but it is a question. (No
        // regular expression here: its library would count in the memory measured.)
        const QString номер = имя.mid(имя.startsWith(QStringLiteral("Де")) ? 2 : 1);
        const bool задание = имя.startsWith(u'Д') && !номер.isEmpty() &&
                             std::all_of(номер.begin(), номер.end(), [](QChar c) { return c.isDigit(); });
        if (!задание && (имя == имя.toUpper() || имя.contains(u'_') || имя == QStringLiteral("Дем09"))) списки << имя;  // ЛО, КИ_1, АП, Дем09 …
        else if (имя == QStringLiteral("Справка") || имя == QStringLiteral("Рез")) прочие << имя;
        else вопросы << имя;
    }
    // Lists first (questions are shown from them), then the questions, the help and the results;
    // "--only NAME …" keeps to those screens (and their lists), for a profiler.
    QStringList порядок = списки + вопросы + прочие;
    const QStringList аргументы = QCoreApplication::arguments();
    if (аргументы.size() > 2 && аргументы[1] == QLatin1String("--only")) {
        const QStringList только = аргументы.mid(2);
        порядок.removeIf([&](const QString& имя) { return !только.contains(имя) && !(списки.contains(имя)); });
    }
    for (const QString& имя : порядок) {
        Экран& откуда = Screens(Откуда(имя, списки, известные));
        if (!откуда.Впереди()) {
            откуда.Show();
            наблюдатель.Дождаться_тишины(60ms, 3000ms, события);
        }
        наблюдатель.Сбросить();
        const size_t куча = mallinfo2().uordblks;
        const auto начало = замер::Часы::now();
        Screens(имя).Show();
        const auto показан = замер::Часы::now();
        const size_t куча_построена = mallinfo2().uordblks;
        const auto конец = наблюдатель.Следующая_отрисовка(3000ms, события);
        Вывести("show", имя, конец ? Мс(*конец - начало) : -1);
        Вывести("built", имя, Мс(показан - начало));
        наблюдатель.Дождаться_тишины(60ms, 3000ms, события);
        Экран& экран = Screens(имя);
        if (экран.Впереди()) {
            Навести(экран);
            Ответить(экран);
        }
        наблюдатель.Дождаться_тишины(60ms, 3000ms, события);
        Вывести("heap-kb", имя, (double(mallinfo2().uordblks) - double(куча)) / 1024);
        Вывести("heap-built-kb", имя, (double(куча_построена) - double(куча)) / 1024);
    }
    замер::Печатать("rss-all %ld\n", Память_кб());
    замер::Печатать("questions %lld\n", static_cast<long long>(вопросы.size()));

    for (const QString& имя : QStringList{QStringLiteral("Тит")} + порядок) {
        Screens(имя).Show();
        наблюдатель.Дождаться_тишины(60ms, 3000ms, события);
        // A list whose questions are all opened sends the pupil on to the results: nothing to repaint.
        if (!Screens(имя).Впереди()) continue;
        Вывести("repaint", имя, замер::Перерисовка(наблюдатель, Screens(имя).Виджет()));
    }
    замер::Печатать("rss-end %ld\n", Память_кб());
    // The page printed, as the pupil's last step.
    Экран& рез = Screens(QStringLiteral("Рез"));
    рез.Show();
    if (Элемент* печать = рез.Найти(QStringLiteral("Command3")); печать && печать->Действительно_видим()) {
        печать->Нажать();
        наблюдатель.Дождаться_тишины(60ms, 3000ms, события);
        замер::Печатать("rss-printed %ld\n", Память_кб());
    }
    std::fflush(stdout);
    п.Сбросить();
    return 0;
}
