// The coding sections: the lists КИ_1 (Ки1–Ки24) and КИ_2 (Ки25–Ки42), which share the
// opened-array Был_Ки, each with its own counter.
#pragma once

#include "templates/question/question.h"

namespace кодирование {

const шаблоны::Раздел& Кодирование1();   // Открыто_Ки1, Был_Ки; list КИ_1
const шаблоны::Раздел& Кодирование2();   // Открыто_Ки2, Был_Ки; list КИ_2

// The explanation panels of both sections: blue Arial text on pale yellow, curved corners, a red outline.
inline const шаблоны::Оформление_карточки Панель{
    .фон = 0x99FFFF, .цвет_текста = 0xFF0000, .цвет_рамки = 0x0000FF, .кегль = 14};

// A small base of a number in the statement frame Frame1 (Ки5, Ки16, Ки31, Ки39), laid right after
// its number as an overlay: MS Sans Serif 8.25 pt, bold unless asked otherwise, &HC00000.
inline формы::Описание Основание(const QString& имя, const QString& текст, bool жирное = true) {
    return формы::Надпись(имя, текст).В_рамке(QStringLiteral("Frame1")).Шрифт_(QStringLiteral("MS Sans Serif"), 8.25, жирное)
        .Цвет(0xC00000).Авторазмер();
}

// The choice questions of both sections start their statement lower than the template does.
inline void Условие_ниже(шаблоны::Вопрос& в) {
    if (в.вид == шаблоны::Вид_вопроса::Выбор) static_cast<шаблоны::Вопрос_выбора&>(в).верх_условия = QStringLiteral("(H-h)*0.07");
}

// Register КИ_1 and its questions, КИ_2 and its questions.
void Зарегистрировать_КИ_1();
void Зарегистрировать_КИ_2();

}  // namespace кодирование
