// The demo tasks by number, as their files give them, and the list Дем09.
#pragma once

#include "sections/demo/demo.h"

#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace демо {

using Данные_задания = std::variant<шаблоны::Задание_ввода (*)(), шаблоны::Задание_номера (*)(), шаблоны::Задание_выбора (*)()>;

шаблоны::Задание_выбора Д3();
шаблоны::Задание_ввода Д5();
шаблоны::Задание_номера Д8();
шаблоны::Задание_ввода Д20();
шаблоны::Задание_ввода Д21();
шаблоны::Задание_ввода Д22();
шаблоны::Задание_ввода Д24();

// The tasks that are part of the program, in number order.
inline std::vector<std::pair<int, Данные_задания>> Задания() {
    return {{3, &Д3}, {5, &Д5}, {8, &Д8}, {20, &Д20}, {21, &Д21}, {22, &Д22}, {24, &Д24}};
}

std::unique_ptr<формы::Экран> Создать_Дем09();

}  // namespace демо
