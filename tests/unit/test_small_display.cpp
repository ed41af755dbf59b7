// The smallest display the program supports, 640×480: on every screen, in every state the
// gallery shows, each control a pupil acts on (a button, a text box, a list entry that opens a
// question) can be clicked: it lies on the display and something of it shows.
#include <gtest/gtest.h>

#include "platform/forms.h"
#include "tools/scenario/runner.h"

#include <set>

using namespace формы;

namespace {

// A pupil's action on the runner, which must be made.
void Сделать(сценарий::Прогон& прогон, const QString& строка, bool начато = true) {
    сценарий::Команда к;
    QString ошибка;
    ASSERT_TRUE(сценарий::Разобрать_строку(строка, начато, к, ошибка)) << qPrintable(ошибка);
    const сценарий::Исход и = прогон.Сделать(к);
    ASSERT_TRUE(и.Удался()) << qPrintable(строка + ": " + и.причина);
}

bool Виден_и_доступен(const Элемент& э) { return э.Действительно_видим() && э.Действительно_доступен(); }

// The controls of the screen a pupil acts on: shown and enabled buttons, boxes, and whatever
// answers a click.
QStringList Нужные(const Экран& экран) {
    QStringList имена;
    for (const auto& э : экран.Элементы()) {
        if (!Виден_и_доступен(*э)) continue;
        if (э->вид() != Вид::Кнопка && э->вид() != Вид::Поле && !э->Click) continue;
        QString имя = экран.Имя() + u'.' + э->Name();
        if (э->Index() >= 0) имя += QStringLiteral("(%1)").arg(э->Index());
        имена << имя;
    }
    return имена;
}

}  // namespace

class Малый_дисплей : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(Малый_дисплей, Каждый_нужный_элемент_можно_нажать) {
    const auto [ширина, высота] = GetParam();
    QStringList экраны;
    {
        сценарий::Прогон прогон({}, ширина, высота);
        экраны = Приложение::Текущее().Известные();
    }
    for (const QString& имя : экраны) {
        for (int состояние = -1;; ++состояние) {
            сценарий::Прогон прогон({}, ширина, высота);
            Сделать(прогон, QStringLiteral("start"), false);
            Сделать(прогон, QStringLiteral("type \"Иванов\""));
            Экран& э = Screens(имя);
            if (Приложение::Текущее().Передний() != &э) э.Show();
            const auto состояния = э.Состояния_для_галереи();
            if (состояние >= int(состояния.size())) break;
            const QString где = состояние < 0 ? QStringLiteral("start") : состояния[size_t(состояние)].имя;
            if (состояние >= 0) состояния[size_t(состояние)].привести();
            ASSERT_EQ(Приложение::Текущее().Передний(), &э) << qPrintable(имя + " " + где);
            const QStringList доступные = прогон.Доступные();
            for (const QString& нужный : Нужные(э))
                EXPECT_TRUE(доступные.contains(нужный)) << qPrintable(нужный + " in state " + где + " cannot be clicked");
        }
    }
}

// The smallest display, and the next a school computer may have.
INSTANTIATE_TEST_SUITE_P(Дисплеи, Малый_дисплей, ::testing::Values(std::pair{640, 480}, std::pair{800, 600}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& i) {
                             return std::to_string(i.param.first) + "x" + std::to_string(i.param.second);
                         });
