// Ит8: the letters of the fragments that spell the ftp address of http.doc on txt.ru.
#include "sections/infotech/infotech.h"

namespace инфотех {

using namespace шаблоны;

Вопрос_ввода Ит8() {
    auto в = Информационные_технологии().Ввод(8);
    в.принятые = {"ВАЖГЕБД"};  // ftp :// txt .ru / http .doc
    в.запись = Форма_записи::С_отступом;
    в.далее = Порядок_далее::Сначала_перейти;
    // The letter table follows the statement in its caption; its first letter is a Latin A.
    в.элементы = {
        Условие("Ит8. Доступ к файлу http.doc, находящемуся на сервере txt.ru осуществляется по протоколу ftp. "
                "В таблице фрагменты адреса файла закодированы буквами от А до Ж. Запишите последовательность "
                "этих букв, кодирующую адрес указанного файла.\r\n"
                "A        ://\r\n"
                " Б        http\r\n"
                " В        ftp\r\n"
                "Г        .ru\r\n"
                "Д        .doc \r\n"
                "Е        /\r\n"
                " Ж        txt\r\n"
                " ",
                10890, 3315)
            .Слева(),
    };
    в.объяснения = Пара(8832, 1272, 8832, 1632,
        "URL — адрес файла — записывается так: протокол доступа к файлу (в данном случае ftp), доменное имя "
        "сервера (txt.ru), имя файла (http.doc).",
        "В результате получим: ftp://txt.ru/http.doc");
    return в;
}

}  // namespace инфотех
