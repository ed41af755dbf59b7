// Ит10: the letters of the fragments that spell the http address of ftp.com on doc.net.
#include "sections/infotech/infotech.h"

namespace инфотех {

using namespace шаблоны;

Вопрос_ввода Ит10() {
    auto в = Информационные_технологии().Ввод(10);
    в.принятые = {"ГВЖЕДБА"};  // http :// doc .net / ftp .com
    // The letter table follows the statement in its caption; its first letter is a Latin A.
    в.элементы = {
        Условие("Ит10. Доступ к файлу ftp.com, находящемуся на сервере doc.net осуществляется по протоколу http. "
                "В таблице фрагменты адреса файла закодированы буквами от А до Ж. Запишите последовательность "
                "этих букв, кодирующую адрес указанного файла.\r\n"
                "A        .com\r\n"
                " Б        ftp\r\n"
                " В        ://\r\n"
                "Г        http\r\n"
                "Д        / \r\n"
                "Е        .net\r\n"
                " Ж        doc\r\n"
                " ",
                10884, 3192)
            .Слева(),
    };
    в.объяснения = Пара(8832, 1272, 8832, 1632,
        "URL — адрес файла — записывается так: протокол доступа к файлу (в данном случае http), доменное имя "
        "сервера (doc.net), имя файла (ftp.com).",
        "В результате получим: http://doc.net/ftp.com");
    return в;
}

}  // namespace инфотех
