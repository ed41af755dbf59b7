// Дем09: the list of the demo section, one button a task in a gapless column and "Результат". It
// keeps no counter and greys nothing: any task opens as often as the pupil likes.
#include "platform/services.h"
#include "sections/demo/tasks.h"
#include "shell/results.h"

#include <algorithm>

namespace демо {

using namespace формы;

namespace {

struct Кнопка_задания_списка {
    QString caption;
    double ширина;
};

// The captions as the list shows them, task 1 first; blanks and look-alike letters as they stand.
const Кнопка_задания_списка кКнопки[] = {
    {"Д1. Переход кодировки из Unicode в КОИ-8", 4275},
    {"Д2. Задача про участников велокросса", 3855},
    {"Д3. Выбрать ответ, где a<c<b", 2925},
    {"Д4. Сложить числа", 2025},
    {"Д5. Программирование на Бэйсике", 3465},
    {"Д6. Обмен элементов в массиве", 3225},
    {"Д7. Для какого значения Х истинно высказывание...", 4935},
    {"Д8. Какое логическое выражение равносильно выражению...", 5745},
    {"Д9. Таблица истинности", 2355},
    {"Д10. Время прилёта", 2025},
    {"Д11. Кодирование  букв АБВГ", 2955},
    {"Д12. Задача о бусинах, помеченных буквами", 4335},
    {"Д13. Маски файлов", 1935},
    {"Д14. Тестирование учеников", 2745},
    {"Д15. RGB-цвета", 1725},
    {"Д16. Формулы в электронной таблице", 3705},
    {"Д17. Призёры олимпиад на диаграммах", 3885},
    {"Д18. Задача о световом табло", 3045},
    {"Д19. Фрагмент алгоритма", 2655},
    {"Д20. Запись дес. чисел в с-ме с основанием 4", 4515},
    {"Д21.   (50<X*X) => (50>(X+1)(X+1))", 3225},
    {"Д22.   Исполнитель Калькулятор", 3165},
    {"Д23.  Логические задачи", 2565},
    {"Д24. Передача данных через ADSL", 3495},
    {"Д25. Цепочки символов", 2385},
    {"Д26. Обрывки IP-адреса", 2385},
    {"Д27.  Запрос к поисковому серверу", 3465},
};
constexpr int кЗаданий = int(std::size(кКнопки));

// A task button's designed height, and its caption's size.
constexpr double кРазмер_подписи = 9.75;
double Высота_кнопки(int номер) { return номер == 7 ? 255 : 285; }

// The tab order: Результат, then the tasks in order, but Д_14 before Д_13.
int Таб_задания(int номер) {
    if (номер == 13) return 14;
    if (номер == 14) return 13;
    return номер;
}

class Дем09 : public Экран {
public:
    Дем09() : Экран(шаблоны::кДем09) {
        SetCaption(QStringLiteral("Form1"));
        SetBackColor(0xC0FFFF);
        Добавить(Надпись(QStringLiteral("Заголовок"), QStringLiteral("Вопросы на основе Демоверсии ЕГЭ 2009г."))
                     .Место(2655, 240).Размер(4860, 270).Шрифт_(QStringLiteral("Arial"), 12).Цвет(Цвет_текста_окна)
                     .По_центру().Авторазмер());
        QStringList задания;
        for (int н = 1; н <= кЗаданий; ++н) {
            const auto& к = кКнопки[н - 1];
            Добавить(Кнопка(шаблоны::Кнопка_задания(н), к.caption)
                         .Размер(к.ширина, Высота_кнопки(н)).Фон(0xE0E0E0)
                         .Шрифт_(н == 15 ? QStringLiteral("MS Sans Serif") : QStringLiteral("Arial"), кРазмер_подписи)
                         .Таб(Таб_задания(н)));
            const QString экран = шаблоны::Экран_задания_N(н);
            задания << экран;
            (*this)(шаблоны::Кнопка_задания(н)).Click = [экран] {
                if (Экран* э = Приложение::Текущее().Найти(экран)) э->Show();
            };
        }
        Добавить(Кнопка(QStringLiteral("Результат"), QStringLiteral("Результат"))
                     .Место(5160, 9840).Размер(1425, 420).Фон(0x80FFFF).Шрифт_(QStringLiteral("Arial"), 12)
                     .Подсказка(QStringLiteral("Выход")).Таб(0));
        // An opaque label in the screen's own colour: it shows nothing.
        Добавить(Надпись(QStringLiteral("Label1"), {}).Место(30, 2010).Размер(465, 1005).Непрозрачный().Фон(0xC0FFFF));
        Добавить(Линия(QStringLiteral("Line1"), 960, 2610, 1080, 2610));

        (*this)(QStringLiteral("Результат")).Click = [] {
            Звук(QStringLiteral("click2"));
            итоги::Показать_результат();
            итоги::Оценка_кнопки();
            итоги::Показать_итоги(итоги::Порядок::Сначала_показ);
        };
        Activate = [this] { Разложить(); };
        Строить_заранее(задания);
    }

private:
    // The whole display, the title and Результат centred, the task buttons in one column.
    void Разложить() {
        const double SW = W(), SH = H();
        SetHeight(SH);
        SetWidth(SW);
        Move(0, 0);
        Элемент& заголовок = (*this)(QStringLiteral("Заголовок"));
        заголовок.Move((SW - заголовок.Width()) / 2, SH * 0.01);
        Элемент& результат = (*this)(QStringLiteral("Результат"));
        результат.Move((SW - результат.Width()) / 2, SH * 0.92);
        // The column of buttons, gapless from 0.08 of the height. On a display too low for it above
        // Результат it starts right under the title and, where even that is too low, every button is
        // made lower alike, so that each can still be clicked, and its caption smaller alike, so that
        // it stays whole inside it.
        double колонна = 0;
        for (int н = 1; н <= кЗаданий; ++н) колонна += Высота_кнопки(н);
        double верх = SH * 0.08, масштаб = 1;
        const double низ = результат.Top() - 30;
        if (верх + колонна > низ) {
            верх = std::max(заголовок.Top() + заголовок.Height() + 30, низ - колонна);
            if (верх + колонна > низ) масштаб = (низ - верх) / колонна;
        }
        for (int н = 1; н <= кЗаданий; ++н) {
            Элемент& кнопка = (*this)(шаблоны::Кнопка_задания(н));
            кнопка.SetHeight(Высота_кнопки(н) * масштаб);
            кнопка.SetFontSize(кРазмер_подписи * масштаб);
            кнопка.Move(SW * 0.08, верх);
            верх += кнопка.Height();
        }
        (*this)(QStringLiteral("Label1")).SetLeft(SW * 0.04);
    }
};

}  // namespace

std::unique_ptr<Экран> Создать_Дем09() { return std::make_unique<Дем09>(); }

}  // namespace демо
