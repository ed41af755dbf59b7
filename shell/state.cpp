// Модуль1: the progress state of the run and the mapping of the surname keys.
#include "shell/state.h"

#include "platform/cp1251.h"

#include <QStringView>

namespace Модуль1 {

QString Фамилия;
int16_t Кол_вопросов = 0;
int16_t Кол_верных = 0;
float Доля_верных = 0;
QString Список_верных;
QString Список_неверных;
QString Буква_о;
int16_t Открыто_Ло = 0, Открыто_Ки1 = 0, Открыто_Ки2 = 0, Открыто_Ит = 0, Открыто_Ап = 0;
std::array<int16_t, Вопросов_Ло + 1> Был_Ло{};
std::array<int16_t, Вопросов_Ки + 1> Был_Ки{};
std::array<int16_t, Вопросов_Ит + 1> Был_Ит{};
std::array<int16_t, Вопросов_Ап + 1> Был_Ап{};
int16_t Символ = 0;

namespace {

// The 68 characters the surname box maps, and at the same place what each becomes: the
// character of the same key on the Russian layout. The backslash, the underscore and "ї" stay
// as they are, but they still count as mapped (the layout is switched after them too).
constexpr QStringView набранные =
    u"abcdefghijklmnopqrstuvwxyz"
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    u"[{];:'\",<.>"
    u"`^\\_"
    u"ї";
constexpr QStringView русские =
    u"фисвуапршолдьтщзйкыегмцчня"
    u"ФИСВУАПРШОЛДЬТЩЗЙКЫЕГМЦЧНЯ"
    u"хХъжЖэЭбБюЮ"
    u"ёЖ\\_"
    u"ї";
static_assert(набранные.size() == 68);
static_assert(русские.size() == 68);

qsizetype Место(int код) {
    if (код < 0 || код > 255) return -1;
    return набранные.indexOf(формы::Символ_1251(код));
}

}  // namespace

bool Переводится(int код) { return Место(код) >= 0; }

void Перевод_символа() {
    const qsizetype место = Место(Символ);
    if (место >= 0) Символ = static_cast<int16_t>(формы::Код_1251(русские[место]));
}

void Сбросить() {
    Фамилия.clear();
    Кол_вопросов = 0;
    Кол_верных = 0;
    Доля_верных = 0;
    Список_верных.clear();
    Список_неверных.clear();
    Буква_о.clear();
    Открыто_Ло = Открыто_Ки1 = Открыто_Ки2 = Открыто_Ит = Открыто_Ап = 0;
    Был_Ло.fill(0);
    Был_Ки.fill(0);
    Был_Ит.fill(0);
    Был_Ап.fill(0);
    Символ = 0;
}

}  // namespace Модуль1
