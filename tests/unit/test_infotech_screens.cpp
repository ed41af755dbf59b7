// The information-technology screens as the pupil sees them: at 1024×768 and 1920×1080, in every
// state the gallery shows, what is visible lies on the screen, every text card shows its whole
// text and every wrapped label all its lines.
#include "screen_probe.h"

#include "platform/text_card.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

namespace {

QStringList Экраны_ИТ() {
    QStringList имена = {"ИТ"};
    for (int n = 1; n <= 14; ++n) имена << "Ит" + QString::number(n);
    return имена;
}

// The control's place on the screen, through the frames that hold it.
QRectF На_экране(const формы::Элемент& э) { return э.На_экране(); }

void Проверить_видимое(const формы::Экран& экран) {
    const QRectF экран_место(0, 0, формы::Экран::W(), формы::Экран::H());
    for (const auto& э : экран.Элементы()) {
        if (!э->Действительно_видим() || э->вид() == формы::Вид::Линия) continue;
        // A message left of the screen's edge: it sizes itself to its text.
        EXPECT_TRUE(экран_место.contains(На_экране(*э))) << qPrintable(э->Name()) << " leaves the screen";
        if (э->вид() == формы::Вид::Рисунок && э->Picture() &&
            формы::Кегль_изображения(*э->Picture(), QRectF(0, 0, э->Width() / 15, э->Height() / 15)) > 0) {
            EXPECT_TRUE(формы::Текст_поместился(*э->Picture(), QRectF(0, 0, э->Width() / 15, э->Height() / 15)))
                << qPrintable(э->Name()) << ": the card's text is cut off";
        }
        if (э->вид() == формы::Вид::Надпись && !э->AutoSize()) {
            QStringList строки = э->Строки_надписи();
            while (!строки.isEmpty() && строки.last().trimmed().isEmpty()) строки.removeLast();
            const QFontMetricsF fm(формы::В_шрифт(э->Font()));
            EXPECT_LE(fm.height() * 15 * строки.size(), э->Height() + 15) << qPrintable(э->Name()) << ": " << строки.size() << " lines";
            for (QString строка : строки) {
                while (строка.endsWith(' ')) строка.chop(1);
                EXPECT_LE(fm.horizontalAdvance(строка) * 15, э->Width()) << qPrintable(э->Name()) << ": " << qPrintable(строка);
            }
        }
    }
}

TEST(Экраны_ИТ, Всё_видимое_на_экране_и_читается) {
    for (const auto& [ширина, высота] : {std::pair{1024, 768}, std::pair{1920, 1080}})
        for (const QString& имя : Экраны_ИТ()) {
            SCOPED_TRACE(qPrintable(QStringLiteral("%1 at %2x%3").arg(имя).arg(ширина).arg(высота)));
            проба::Свежая_программа(ширина, высота);
            формы::Screens(имя).Show();
            Проверить_видимое(формы::Screens(имя));
            const size_t состояний = формы::Screens(имя).Состояния_для_галереи().size();
            for (size_t i = 0; i < состояний; ++i) {
                проба::Свежая_программа(ширина, высота);
                формы::Экран& э = формы::Screens(имя);
                э.Show();
                э.Состояния_для_галереи()[i].привести();
                SCOPED_TRACE(qPrintable(э.Состояния_для_галереи()[i].имя));
                Проверить_видимое(э);
            }
        }
}

}  // namespace

namespace {

// The pupil cannot press Command1 with nothing left to draw (the last Далее hides it, and ИТ
// puts the result screen in front of itself from then on); pressed all the same, it shows the
// results and opens nothing.
TEST(Экраны_ИТ, Розыгрыш_без_неоткрытых_показывает_итоги) {
    проба::Свежая_программа();
    формы::Screens("ИТ").Show();
    for (int n = 1; n <= 14; ++n) Модуль1::Был_Ит[size_t(n)] = 1;
    формы::Screens("ИТ")("Command1").Нажать();
    EXPECT_EQ(формы::Приложение::Текущее().Передний()->Имя(), "Рез");
    for (int n = 1; n <= 14; ++n)
        EXPECT_EQ(формы::Приложение::Текущее().Существующий("Ит" + QString::number(n)), nullptr) << n;
}

}  // namespace
