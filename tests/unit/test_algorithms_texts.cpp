// The texts of the algorithms screens that are one caption of parts parted by runs of blanks:
// every part begins a line of its label, as the pupil reads it.
#include "screen_probe.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// The parts of a caption: what the runs of three blanks or more part.
QStringList Части(const QString& caption) {
    QStringList части;
    for (const QString& ч : caption.split(QRegularExpression(" {3,}"), Qt::SkipEmptyParts))
        if (!ч.trimmed().isEmpty()) части << ч.trimmed();
    return части;
}

TEST(Тексты_алгоритмов, Каждая_часть_с_новой_строки) {
    struct Надпись { const char* экран; const char* элемент; };
    for (const auto& [экран, элемент] : {Надпись{"Ап4", "Вопрос"}, Надпись{"Ап6", "Вопрос2"}, Надпись{"Ап7", "Вопрос2"},
                                          Надпись{"Ап8", "Вопрос2"}, Надпись{"Ап9", "Вопрос2"}, Надпись{"Ап10", "Вопрос2"},
                                          Надпись{"Ап11", "Вопрос2"}, Надпись{"Ап12", "Вопрос"}, Надпись{"Ап15", "Вопрос2"},
                                          Надпись{"Ап16", "Вопрос2"}}) {
        формы::Экран& э = проба::Показанный(экран);
        const формы::Элемент& н = э(элемент);
        QStringList строки;
        for (const QString& с : н.Строки_надписи()) строки << с.trimmed();
        for (const QString& часть : Части(н.Caption())) {
            const QString начало = часть.section(' ', 0, 0);
            const bool с_новой = std::any_of(строки.begin(), строки.end(), [&](const QString& с) {
                return !с.isEmpty() && часть.startsWith(с.left(std::min(с.size(), часть.size()))) ;
            });
            EXPECT_TRUE(с_новой) << экран << "." << элемент << ": \"" << qPrintable(часть) << "\" in\n"
                                 << qPrintable(строки.join("\n"));
        }
    }
}

}  // namespace

// Every text card and table of the algorithms screens holds its whole text at a readable size.
TEST(Тексты_алгоритмов, Карточки_вмещают_текст) { проба::Карточки_вмещают_текст("Ап", 16, 9.0); }
