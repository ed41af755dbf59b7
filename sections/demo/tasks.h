// The demo tasks by number, as their files give them, and the list Дем09.
#pragma once

#include "sections/demo/demo.h"

#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace демо {

using Данные_задания = std::variant<шаблоны::Задание_ввода (*)(), шаблоны::Задание_номера (*)(), шаблоны::Задание_выбора (*)()>;

шаблоны::Задание_ввода Д1();
шаблоны::Задание_ввода Д2();
шаблоны::Задание_выбора Д3();
шаблоны::Задание_выбора Д4();
шаблоны::Задание_ввода Д5();
шаблоны::Задание_номера Д8();
шаблоны::Задание_ввода Д23();
шаблоны::Задание_ввода Д25();
шаблоны::Задание_ввода Д26();
шаблоны::Задание_ввода Д27();

// The tasks that are part of the program, in number order.
inline std::vector<std::pair<int, Данные_задания>> Задания() {
    return {{1, &Д1}, {2, &Д2}, {3, &Д3}, {4, &Д4}, {5, &Д5}, {8, &Д8}, {23, &Д23}, {25, &Д25}, {26, &Д26}, {27, &Д27}};
}

std::unique_ptr<формы::Экран> Создать_Дем09();

}  // namespace демо
