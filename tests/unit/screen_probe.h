// Asking the program's screens as a pupil would: a fresh program with every screen registered,
// the screen shown, an answer pressed or typed, and what the screen says read back.
#pragma once

#include <gtest/gtest.h>

#include "platform/forms.h"
#include "platform/services.h"
#include "sections/sections.h"
#include "shell/state.h"
#include "templates/drawing/card_detail.h"
#include "templates/question/question.h"

#include <vector>

namespace проба {

inline void Свежая_программа(int ширина = 1024, int высота = 768) {
    Модуль1::Сбросить();
    auto& п = формы::Приложение::Текущее();
    п.Сбросить();
    auto& с = формы::Службы();
    с.звук = std::make_unique<формы::Записывающий_звук>();
    с.журнал = std::make_unique<формы::Записывающий_журнал>();
    с.принтер = std::make_unique<формы::Записывающий_принтер>();
    с.случай = std::make_unique<формы::Заданный_случай>(1);
    п.При_завершении = [] {};
    п.Задать_дисплей(ширина, высота);
    разделы::Зарегистрировать_все_экраны();
}

// The screen of a fresh program, shown (its Load has run).
inline формы::Экран& Показанный(const QString& имя) {
    Свежая_программа();
    формы::Экран& э = формы::Screens(имя);
    э.Show();
    return э;
}

inline QString Подпись(const QString& экран, const QString& элемент, int индекс = -1) {
    Свежая_программа();
    const формы::Элемент* э = формы::Screens(экран).Найти(элемент, индекс);
    EXPECT_NE(э, nullptr) << qPrintable(экран) << ": no control " << qPrintable(элемент);
    return э ? э->Caption() : QString();
}

inline QStringList Подписи_ответов(const QString& экран) {
    QStringList п;
    for (int k = 1; k <= 4; ++k) п << Подпись(экран, "Отв" + QString::number(k));
    return п;
}

// Whether pressing Отв<k> first thing on a fresh screen is taken as the right answer.
inline bool Верна_кнопка(const QString& экран, int k) {
    формы::Экран& э = Показанный(экран);
    э("Отв" + QString::number(k)).Нажать();
    return э("Какой_ответ").Caption() == шаблоны::тексты::Верно_сразу;
}

// The numbers of the answer buttons the screen accepts.
inline std::vector<int> Верные_кнопки(const QString& экран) {
    std::vector<int> верные;
    for (int k = 1; k <= 4; ++k)
        if (Верна_кнопка(экран, k)) верные.push_back(k);
    return верные;
}

// The caption of the one answer the screen accepts (empty when it accepts none or several).
inline QString Верная_подпись(const QString& экран) {
    const auto верные = Верные_кнопки(экран);
    EXPECT_EQ(верные.size(), 1u) << qPrintable(экран);
    return верные.size() == 1 ? Подпись(экран, "Отв" + QString::number(верные[0])) : QString();
}

// Whether a typed screen takes `текст`, typed first thing and confirmed with ОК, as right.
inline bool Принимает(const QString& экран, const QString& текст) {
    формы::Экран& э = Показанный(экран);
    э("Ответ").SetText(текст);
    э("ОК").Нажать();
    return э("Какой_ответ").Caption() == шаблоны::тексты::Верно_сразу;
}

// Every text card and table of the screens `префикс``первый` … `префикс``последний` holds its whole
// text at `кегль` points or more (pictures drawn in code are passed over).
inline void Карточки_вмещают_текст(const QString& префикс, int последний, double кегль, int первый = 1) {
    Свежая_программа();
    for (int n = первый; n <= последний; ++n) {
        const QString имя = префикс + QString::number(n);
        for (const auto& э : формы::Screens(имя).Элементы()) {
            if (э->вид() != формы::Вид::Рисунок || !э->Picture()) continue;
            const auto& рисунок = *э->Picture();
            const QRectF куда(0, 0, рисунок.Ширина() / формы::Твипов_в_пикселе, рисунок.Высота() / формы::Твипов_в_пикселе);
            if (шаблоны::Кегль_изображения(рисунок, куда) == 0) continue;
            EXPECT_TRUE(шаблоны::Текст_поместился(рисунок, куда)) << qPrintable(имя) << " " << qPrintable(э->Name());
            EXPECT_GE(шаблоны::Кегль_изображения(рисунок, куда), кегль) << qPrintable(имя) << " " << qPrintable(э->Name());
        }
    }
}

// The number (1-based) of the only true element, or 0 when none or several are true.
inline int Единственный(const std::vector<bool>& подходит) {
    int номер = 0;
    for (size_t i = 0; i < подходит.size(); ++i)
        if (подходит[i]) {
            if (номер) return 0;
            номер = int(i) + 1;
        }
    return номер;
}

// On screens whose buttons carry the option numbers, the right button names option `номер`.
inline void Ожидать_вариант(const QString& экран, int номер) {
    ASSERT_NE(номер, 0) << qPrintable(экран) << ": the statement has no single answer";
    EXPECT_EQ(Подписи_ответов(экран), (QStringList{"1", "2", "3", "4"})) << qPrintable(экран);
    EXPECT_EQ(Верная_подпись(экран), QString::number(номер)) << qPrintable(экран);
}

}  // namespace проба
