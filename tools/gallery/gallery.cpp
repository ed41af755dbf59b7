// ortivel-gallery --size 1024x768 [--size 1280x1024 ...] --out DIR [--screen NAME ...]
//
// Renders every registered screen (or the named ones) to PNG, each from a fresh run of the
// program: Тит shown first with the surname "Иванов" typed, then the screen itself.
//   DIR/<NAME>-1-start.png   the program window as the screen first appears
//   DIR/<NAME>-<k>-<state>.png  each state the screen names (wrong once, right, ...), reached by
//                            the pupil's steps from a fresh program
// With several sizes each size gets its own folder DIR/<W>x<H>/. Each run is the tools' fresh
// program (stand.h): recording services stand in for sound, log and printer, so nothing plays
// or prints, and the window holds the layout indicator as the program's does.
#include "platform/forms.h"
#include "templates/demo/task.h"
#include "tools/common/stand.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QSize>
#include <cstdio>
#include <exception>

using namespace формы;

namespace {

void Вывести(FILE* куда, const QString& текст) { std::fprintf(куда, "%s\n", текст.toUtf8().constData()); }

// A fresh program at the given display size, registered and started on Тит.
std::unique_ptr<стенд::Стенд> Начать(const QSize& размер) {
    стенд::Параметры параметры;
    параметры.ширина = размер.width();
    параметры.высота = размер.height();
    auto с = std::make_unique<стенд::Стенд>(параметры);
    с->Запустить();
    return с;
}

// The surname typed key by key into the focused box of Тит, as the pupil would.
void Набрать(Экран& экран, const QString& текст) {
    for (QChar знак : текст) {
        const int клавиша = знак.toUpper().unicode();
        QKeyEvent e(QEvent::KeyPress, клавиша, знак.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(знак));
        QCoreApplication::sendEvent(экран.Виджет_для_клавиш(), &e);
    }
}

bool Сохранить(const QString& путь) {
    QCoreApplication::processEvents();
    if (!Приложение::Текущее().Окно()->grab().save(путь)) {
        Вывести(stderr, QStringLiteral("cannot write %1").arg(путь));
        return false;
    }
    Вывести(stdout, путь);
    return true;
}

// A demo task opens from its list, which stays beside a task of its own designed size.
void Показать(Экран& тит, Экран& экран) {
    if (&экран == &тит) return;
    if (шаблоны::Ход_экрана(экран)) Screens(шаблоны::кДем09).Show();
    экран.Show();
}

bool Снять(const QString& имя, const QSize& размер, const QDir& папка) {
    auto с = Начать(размер);
    Приложение& п = Приложение::Текущее();
    if (!п.Известен(имя)) {
        Вывести(stderr, QStringLiteral("no screen %1").arg(имя));
        return false;
    }
    Экран& тит = Screens(QStringLiteral("Тит"));
    Набрать(тит, QStringLiteral("Иванов"));
    if (тит.Найти(QStringLiteral("Text1")) && тит(QStringLiteral("Text1")).Text() != QStringLiteral("Иванов"))
        Вывести(stderr, QStringLiteral("%1: the surname box holds \"%2\"").arg(имя, тит(QStringLiteral("Text1")).Text()));
    Экран& экран = Screens(имя);
    Показать(тит, экран);
    if (п.Завершено()) {
        Вывести(stderr, QStringLiteral("%1: the program ended while the screen was shown").arg(имя));
        return false;
    }
    bool ok = Сохранить(папка.filePath(имя + QStringLiteral("-1-start.png")));
    // Each further state from a fresh program, reached by the pupil's own steps.
    const auto состояния = экран.Состояния_для_галереи();
    for (size_t i = 0; i < состояния.size(); ++i) {
        с.reset();
        с = Начать(размер);
        Экран& т = Screens(QStringLiteral("Тит"));
        Набрать(т, QStringLiteral("Иванов"));
        Экран& э = Screens(имя);
        Показать(т, э);
        э.Состояния_для_галереи()[i].привести();
        ok = Сохранить(папка.filePath(QStringLiteral("%1-%2-%3.png").arg(имя).arg(i + 2).arg(состояния[i].имя))) && ok;
    }
    return ok;
}

void Справка() {
    std::fprintf(stderr, "usage: ortivel-gallery [--size WxH ...] --out DIR [--screen NAME ...]\n"
                         "  --size defaults to 1024x768 and may be given several times (a folder per size)\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication приложение(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ortivel-gallery"));

    std::vector<QSize> размеры;
    QString выход;
    QStringList экраны;
    const QStringList а = QApplication::arguments();
    const QRegularExpression вид_размера(QStringLiteral("^(\\d+)x(\\d+)$"));
    for (qsizetype i = 1; i < а.size(); ++i) {
        if (а[i] == QLatin1String("--size") && i + 1 < а.size()) {
            const auto m = вид_размера.match(а[++i]);
            if (!m.hasMatch() || m.captured(1).toInt() < 100 || m.captured(2).toInt() < 100) {
                Вывести(stderr, QStringLiteral("bad size %1").arg(а[i]));
                return 2;
            }
            размеры.emplace_back(m.captured(1).toInt(), m.captured(2).toInt());
        } else if (а[i] == QLatin1String("--out") && i + 1 < а.size()) {
            выход = а[++i];
        } else if (а[i] == QLatin1String("--screen") && i + 1 < а.size()) {
            // --screen A B C and --screen A --screen B both name several screens.
            while (i + 1 < а.size() && !а[i + 1].startsWith(QLatin1String("--"))) экраны << а[++i];
        } else {
            Справка();
            return 2;
        }
    }
    if (выход.isEmpty()) {
        Справка();
        return 2;
    }
    if (размеры.empty()) размеры.emplace_back(1024, 768);

    if (экраны.isEmpty()) {
        const auto с = Начать(размеры.front());
        экраны = Приложение::Текущее().Известные();
    }

    bool всё_хорошо = true;
    for (const QSize& размер : размеры) {
        QDir папка(выход);
        if (размеры.size() > 1) папка.setPath(папка.filePath(QStringLiteral("%1x%2").arg(размер.width()).arg(размер.height())));
        if (!QDir().mkpath(папка.path())) {
            Вывести(stderr, QStringLiteral("cannot create %1").arg(папка.path()));
            return 1;
        }
        for (const QString& имя : экраны) {
            try {
                всё_хорошо = Снять(имя, размер, папка) && всё_хорошо;
            } catch (const std::exception& e) {
                Вывести(stderr, QStringLiteral("%1: %2").arg(имя, QString::fromUtf8(e.what())));
                всё_хорошо = false;
            }
        }
    }
    return всё_хорошо ? 0 : 1;
}
