// Ки42: the size in kilobytes of a file sent for 5 seconds over ADSL at 1024000 bit/s, typed; its
// explanations are two bordered text labels.
#include "sections/coding/coding.h"

namespace кодирование {

using namespace шаблоны;

Вопрос_ввода Ки42() {
    auto в = Кодирование2().Ввод(42);
    в.принятые = {"625"};
    в.объяснение1 = "Label1";
    в.объяснение2 = "Label2";  // takes the place of the prompt, which this screen has not
    в.элементы = {
        Условие("Ки42. Скорость передачи данных через ADSL-соединение равна 1024000 бит/c. Передача файла "
                "через данное соединение заняла 5 секунд. Определите размер файла в килобайтах. Впишите "
                "ответ и нажмите ОК",
                10884, 1272),
        Пояснение("Label1", 7935, 465, "Вычислим размер файла в битах: 1024000*5=5120000 бит"),
        Пояснение("Label2", 7935, 735,
                  "Вычислим размер файла в битах: 1024000*5=5120000 бит. Для перевода в килобайты нужно "
                  "разделить на 1024 и на 8"),
    };
    в.порядок = {"Label2", "Label1"};  // the second explanation lies over the first
    в.раскладка = {{"Label2", "(W-w)/2", "(H-h)/2"}};
    return в;
}

}  // namespace кодирование
