#include "sections/sections.h"

#include "sections/algorithms/algorithms.h"
#include "sections/coding/coding.h"
#include "sections/demo/demo.h"
#include "sections/infotech/infotech.h"
#include "sections/logic/logic.h"
#include "shell/shell.h"

namespace разделы {

std::vector<формы::Шрифт> Шрифты_экранов() {
    std::vector<формы::Шрифт> шрифты;
    for (const bool жирный : {false, true})
        for (const double кегль : {8.25, 9.0, 9.75, 10.5, 11.25, 12.0}) шрифты.push_back({"Arial", кегль, жирный});
    for (const double кегль : {13.5, 14.0, 16.5, 18.0}) шрифты.push_back({"Arial", кегль});
    return шрифты;
}

void Зарегистрировать_все_экраны() {
    shell::Зарегистрировать();
    логика::Зарегистрировать();
    кодирование::Зарегистрировать_КИ_1();
    кодирование::Зарегистрировать_КИ_2();
    инфотех::Зарегистрировать();
    алгоритмы::Зарегистрировать();
    демо::Зарегистрировать();
    // A font's first use loads it and measures its characters: done ahead, one font at a time, the
    // first showing of a screen only lays out and paints.
    for (const формы::Шрифт& шрифт : Шрифты_экранов())
        формы::Приложение::Текущее().В_простое([шрифт] { формы::Подготовить_шрифт(шрифт); });
}

}  // namespace разделы
