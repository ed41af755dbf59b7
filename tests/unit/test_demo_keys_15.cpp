// Д15: for every variant and place, the colour a code gives (or its inverse code) worked out from the
// code the screen shows, and only the label that says it is taken as right.
#include "tests/unit/demo_probe.h"

namespace {

// The name of a colour whose channels are each 00 or FF, or all the same (a grey).
QString Название(int r, int g, int b) {
    if (r == g && g == b && r != 0 && r != 255) return "серый";
    const bool к = r == 255, з = g == 255, с = b == 255;
    if (к && з && с) return "белый";
    if (!к && !з && !с) return "чёрный";
    if (к && з) return "жёлтый";
    if (з && с) return "голубой";
    if (к && с) return "пурпурный";
    return к ? "красный" : з ? "зелёный" : "синий";
}

TEST(Демо_Д15, Цвет_и_инверсный_код_по_коду_экрана) {
    for (int в = 1; в <= 16; ++в) {
        for (int место = 1; место <= 4; ++место) {
            SCOPED_TRACE(QString("variant %1 place %2").arg(в).arg(место).toStdString());
            auto& з = проба::Задание("Д15", в, место);
            const bool инверсный = з("Вопрос1").Visible();
            EXPECT_NE(з("Вопрос").Visible(), инверсный);
            const QString код = з(инверсный ? "зад21" : "зад2").Caption();
            ASSERT_EQ(код.size(), 6);
            const int r = код.mid(0, 2).toInt(nullptr, 16), g = код.mid(2, 2).toInt(nullptr, 16),
                      b = код.mid(4, 2).toInt(nullptr, 16);
            const QString ответ = инверсный ? QString("%1%2%3")
                                                  .arg(255 - r, 2, 16, QChar('0'))
                                                  .arg(255 - g, 2, 16, QChar('0'))
                                                  .arg(255 - b, 2, 16, QChar('0'))
                                                  .toUpper()
                                            : Название(r, g, b);
            int совпало = 0;
            for (int k = 1; k <= 4; ++k)
                if (з(QString("Отв%1").arg(k)).Caption().trimmed() == ответ) {
                    ++совпало;
                    EXPECT_EQ(k, место);
                }
            EXPECT_EQ(совпало, 1) << qPrintable(ответ);
            // The right label takes it; a wrong one first gives the group's second explanation later.
            з(QString("Отв%1").arg(место % 4 + 1)).Нажать();
            з("Не_знаю").Нажать();
            EXPECT_TRUE(з(в <= 8 ? "Пояснение2" : "Пояснение21").Visible());
            EXPECT_FALSE(з(в <= 8 ? "Пояснение21" : "Пояснение2").Visible());
            з(QString("Отв%1").arg(место)).Нажать();
            EXPECT_EQ(з("Какой_ответ").Caption(), "Ответ правильный с 3-й попытки. Продолжим?");
        }
    }
}

}  // namespace
