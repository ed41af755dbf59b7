// The property table of the forms layer: each name reads and writes the property it names.
#include "platform/properties.h"

#include <gtest/gtest.h>

using namespace формы;

namespace {

// Checks the property tables of controls and of screens by writing through an entry and reading
// back through the same entry. Each test starts from a newly registered screen "A" with one label.
// For controls the whole table is read before each write and compared after it, so a write that
// spills into another property shows. For screens only the written property is read back, and
// entries without a writer are looked up but not written.
class Свойства : public ::testing::Test {
protected:
    void SetUp() override {
        Приложение::Текущее().Сбросить();
        Приложение::Текущее().Задать_дисплей(1024, 768);
        Приложение::Текущее().Зарегистрировать("A", [] {
            auto э = std::make_unique<Экран>("A");
            э->Добавить({Надпись("Label1", "x").Размер(1500, 300).Шрифт_("Arial", 10)});
            return э;
        });
    }
    void TearDown() override { Приложение::Текущее().Сбросить(); }
};

// A value unlike the control's own for each kind, so a name wired to another property shows.
Значение_свойства Другое(const Свойство_элемента& с, int k) {
    // The index k keeps texts, numbers and colours apart between entries: k = 3 gives "t3", 2045
    // and 0x102033. A logical value has no such room and is true for every k.
    switch (с.тип) {
    case Тип_свойства::Текст: return Значение_свойства::Текстом(QStringLiteral("t%1").arg(k));
    case Тип_свойства::Число: return Значение_свойства::Числом(2000 + 15 * k);
    case Тип_свойства::Цвет: return Значение_свойства::Цветом(0x102030 + k);
    case Тип_свойства::Логическое: return Значение_свойства::Логическим(true);
    }
    return {};
}

bool Равны(const Значение_свойства& a, const Значение_свойства& b) {
    return a.тип == b.тип && a.текст == b.текст && a.число == b.число && a.цвет == b.цвет && a.логическое == b.логическое;
}

TEST_F(Свойства, Записанное_по_имени_читается_по_имени_и_не_трогает_другие) {
    Экран& экран = Screens("A");
    Элемент& метка = экран("Label1");
    // Другое writes true to each logical property, so these two must start false; otherwise a
    // writer that did nothing would still pass.
    метка.SetVisible(false);
    метка.SetEnabled(false);
    const auto таблица = Свойства_элементов();
    for (size_t i = 0; i < таблица.size(); ++i) {
        const Свойство_элемента& с = таблица[i];
        SCOPED_TRACE(с.имя);
        // Addresses are compared, so the lookup has to return the table's own entry, and таблица
        // has to view that storage rather than copy it.
        ASSERT_EQ(Найти_свойство_элемента(QString::fromLatin1(с.имя)), &с);
        const Значение_свойства новое = Другое(с, int(i));
        std::vector<Значение_свойства> прочие;
        for (const Свойство_элемента& другое : таблица) прочие.push_back(другое.прочитать(метка));
        с.записать(метка, новое);
        EXPECT_TRUE(Равны(с.прочитать(метка), новое));
        // caption and text are one property; the others change only themselves.
        const bool текст = QLatin1String(с.имя) == QLatin1String("caption") || QLatin1String(с.имя) == QLatin1String("text");
        for (size_t j = 0; j < таблица.size(); ++j) {
            const bool пара = текст && (QLatin1String(таблица[j].имя) == QLatin1String("caption") ||
                                        QLatin1String(таблица[j].имя) == QLatin1String("text"));
            if (j != i && !пара) {
                EXPECT_TRUE(Равны(таблица[j].прочитать(метка), прочие[j])) << "changed " << таблица[j].имя;
            }
        }
    }
    // Lookup is case-sensitive, and an unknown name gives null.
    EXPECT_EQ(Найти_свойство_элемента("Caption"), nullptr);
}

TEST_F(Свойства, Экрана) {
    Экран& экран = Screens("A");
    for (const Свойство_экрана& с : Свойства_экранов()) {
        SCOPED_TRACE(с.имя);
        ASSERT_EQ(Найти_свойство_экрана(QString::fromLatin1(с.имя)), &с);
        if (!с.записать) continue;
        const Значение_свойства новое = с.тип == Тип_свойства::Текст   ? Значение_свойства::Текстом("Окно")
                                         : с.тип == Тип_свойства::Цвет ? Значение_свойства::Цветом(0x405060)
                                                                       : Значение_свойства::Числом(3015);
        с.записать(экран, новое);
        EXPECT_TRUE(Равны(с.прочитать(экран), новое));
    }
    EXPECT_EQ(Найти_свойство_экрана("loaded")->записать, nullptr);
}

}  // namespace
