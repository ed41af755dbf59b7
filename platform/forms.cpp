// The forms layer's model: colours and fonts, control descriptions, controls with their
// properties, screens with their controls, and the program holding the stack of screens.
// Keys and focus are in forms_focus.cpp, the widgets and their painting in forms_widgets.cpp.
#include "platform/forms.h"

#include "platform/forms_internal.h"
#include "platform/wrap.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace формы {

// ---------------------------------------------------------------------------------------------
// Colours and fonts

QColor В_цвет(uint32_t цвет) {
    if (цвет & 0x80000000u) {
        switch (цвет & 0xFF) {
        case 0x05: return QColor(255, 255, 255);   // window
        case 0x06: return QColor(100, 100, 100);   // window frame
        case 0x08: return QColor(0, 0, 0);         // window text
        case 0x0F: return QColor(240, 240, 240);   // button face
        case 0x10: return QColor(160, 160, 160);   // button shadow
        case 0x11: return QColor(109, 109, 109);   // grey text
        case 0x12: return QColor(0, 0, 0);         // button text
        case 0x14: return QColor(255, 255, 255);   // button highlight
        case 0x0D: return QColor(0, 120, 215);     // highlight
        case 0x0E: return QColor(255, 255, 255);   // highlight text
        case 0x18: return QColor(255, 255, 225);   // tool tip
        default: return QColor(0, 0, 0);
        }
    }
    return QColor(цвет & 0xFF, (цвет >> 8) & 0xFF, (цвет >> 16) & 0xFF);
}

QFont В_шрифт(const Шрифт& шрифт) {
    // One Qt font for each font of the program, shared by every control that uses it.
    static QHash<QString, QFont> известные;
    const QString ключ = QStringLiteral("%1/%2/%3%4").arg(шрифт.Name).arg(шрифт.Size).arg(int(шрифт.Bold)).arg(int(шрифт.Underline));
    if (auto it = известные.constFind(ключ); it != известные.constEnd()) return *it;
    // Arial and MS Sans Serif both come out as Liberation Sans, which has Arial's metrics.
    QString семейство = QStringLiteral("Liberation Sans");
    if (шрифт.Name.contains(QStringLiteral("Times"), Qt::CaseInsensitive)) семейство = QStringLiteral("Liberation Serif");
    else if (шрифт.Name.contains(QStringLiteral("Courier"), Qt::CaseInsensitive)) семейство = QStringLiteral("Liberation Mono");
    QFont f(семейство);
    f.setPixelSize(std::max(1, int(std::lround(шрифт.Size * 96.0 / 72.0))));
    f.setBold(шрифт.Bold);
    f.setUnderline(шрифт.Underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    известные.insert(ключ, f);
    return f;
}

void Подготовить_шрифт(const Шрифт& шрифт) {
    static const QString знаки = QStringLiteral(
        "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:;!?\"'()[]-—–+=<>*/");
    Разбить_на_строки(знаки, 1e9, В_шрифт(шрифт));
}

double Ширина_текста(const QString& текст, const Шрифт& шрифт, bool по_пикселям) {
    QFont f = В_шрифт(шрифт);
    if (по_пикселям) f.setHintingPreference(QFont::PreferFullHinting);
    return std::ceil(QFontMetricsF(f).horizontalAdvance(текст)) * Твипов_в_пикселе;
}

double Высота_строки(const Шрифт& шрифт) { return внутри::Шаг_строк(QFontMetricsF(В_шрифт(шрифт))) * Твипов_в_пикселе; }

double Над_базовой(const Шрифт& шрифт) { return QFontMetricsF(В_шрифт(шрифт)).ascent() * Твипов_в_пикселе; }

namespace внутри {

// The font's own height: the lines of a label stand as close as the font's ascent and descent
// allow, at fractional pixels (a pitch of whole pixels would cut off the last line of some labels
// sized for the lines they show).
double Шаг_строк(const QFontMetricsF& fm) { return fm.height(); }

bool Строка_видна(double верх, double шаг, double высота) { return верх <= 0 || верх + шаг <= высота + 1; }

double Начало_строки(Выравнивание в, double ширина, double ширина_строки, double поля) {
    if (в == Выравнивание::По_центру) return (ширина - ширина_строки) / 2;
    const double отступ = std::clamp(ширина - ширина_строки, 0.0, поля);
    return в == Выравнивание::Справа ? ширина - ширина_строки - отступ : отступ;
}

}  // namespace внутри

QStringList Строки_надписи(const QString& текст, const Шрифт& шрифт, double ширина, bool перенос) {
    if (!перенос) return Строки_без_переноса(текст);
    // Lines break where the Windows label breaks them: by the whole-pixel widths of a hinted font
    // (a blank of Arial 9.75 pt bold is 4 pixels there, not 3.6), which decides where a long run
    // of blanks pushes the next word onto a new line; and a word that would run past the label's
    // edge as the letters are drawn starts the next line.
    return Разбить_на_строки(текст, ширина / Твипов_в_пикселе, В_шрифт(шрифт));
}

// ---------------------------------------------------------------------------------------------
// Descriptions with the toolkit's defaults

Описание Кнопка(const QString& имя, const QString& caption) {
    Описание о;
    о.вид = Вид::Кнопка;
    о.имя = имя;
    о.текст = caption;
    о.ширина = 1215;
    о.высота = 495;
    return о;
}
Описание Надпись(const QString& имя, const QString& caption) {
    Описание о;
    о.вид = Вид::Надпись;
    о.имя = имя;
    о.текст = caption;
    о.цвет = Цвет_текста_кнопки;
    о.фон = Цвет_кнопки;
    о.ширина = 1215;
    о.высота = 255;
    return о;
}
Описание Поле(const QString& имя, const QString& text) {
    Описание о;
    о.вид = Вид::Поле;
    о.имя = имя;
    о.текст = text;
    о.цвет = Цвет_текста_окна;
    о.фон = Цвет_окна;
    о.ширина = 1215;
    о.высота = 375;
    return о;
}
Описание Рисунок(const QString& имя, std::shared_ptr<Изображение> рисунок) {
    Описание о;
    о.вид = Вид::Рисунок;
    о.имя = имя;
    if (рисунок) {
        о.ширина = рисунок->Ширина();
        о.высота = рисунок->Высота();
    }
    о.рисунок = std::move(рисунок);
    return о;
}
Описание Рамка(const QString& имя, const QString& caption) {
    Описание о;
    о.вид = Вид::Рамка;
    о.имя = имя;
    о.текст = caption;
    о.обведён = true;
    о.ширина = 2000;
    о.высота = 1500;
    return о;
}
Описание Линия(const QString& имя, double x1, double y1, double x2, double y2) {
    Описание о;
    о.вид = Вид::Линия;
    о.имя = имя;
    о.слева = x1;
    о.сверху = y1;
    о.ширина = x2;
    о.высота = y2;
    о.цвет = Цвет_текста_окна;
    return о;
}
Описание Фигура(const QString& имя) {
    Описание о;
    о.вид = Вид::Фигура;
    о.имя = имя;
    о.цвет = Цвет_текста_окна;
    о.фон = Цвет_окна;
    о.ширина = 1000;
    о.высота = 1000;
    return о;
}

namespace внутри {

bool Завершено() { return Приложение::Текущее().Завершено(); }
bool Годен(const Элемент* э) { return э && э->Действительно_видим() && э->Действительно_доступен(); }

}  // namespace внутри

// ---------------------------------------------------------------------------------------------
// Элемент

namespace {

// Whether the control is drawn by its container rather than by a widget of its own. A button is:
// the layer keeps the focus and routes the keys itself, and its container shows it pressed. A
// picture is when it takes no focus and its artwork is kept drawn for good (a file's: its
// container then only copies its pixels) or lands the same wherever it is drawn (a text card). A
// picture drawn by code at every paint otherwise keeps its widget, on which its thinnest strokes
// come out as its drawing was made for.
bool Без_окна(Вид вид, int таб, const Изображение* рисунок) {
    if (вид == Вид::Рисунок)
        return таб < 0 && (!рисунок || рисунок->Хранить_растр() || рисунок->Рисуется_где_угодно());
    return вид == Вид::Кнопка || вид == Вид::Надпись || вид == Вид::Линия || вид == Вид::Фигура;
}

}  // namespace

Элемент::Элемент(Экран& экран, const Описание& о)
    : экран_(экран), вид_(о.вид), имя_(о.имя), индекс_(о.индекс), left_(о.слева), top_(о.сверху),
      width_(о.ширина), height_(о.высота), текст_(о.текст), visible_(о.видим), enabled_(о.доступен),
      tab_(о.таб), подсказка_(о.подсказка), fore_(о.цвет), back_(о.фон), opaque_(о.непрозрачный),
      шрифт_(о.шрифт), autosize_(о.авторазмер), wordwrap_(о.перенос), border_(о.обведён), поля_(о.поля), align_(о.выравнивание),
      рисунок_(о.рисунок), stretch_(о.растянуть), толщина_(о.толщина), форма_(о.форма), заливка_(о.заливка),
      рамка_фокуса_(о.рамка_фокуса),
      по_пикселям_(о.по_пикселям.value_or(false)) {
    if (!о.в_рамке.isEmpty()) {
        родитель_ = экран.Найти(о.в_рамке);
        if (!родитель_) throw std::logic_error(("no frame " + о.в_рамке + " for " + о.имя).toStdString());
    }
    if (!Без_окна(вид_, tab_, рисунок_.get())) виджет_ = внутри::Создать_виджет(*this, Виджет_контейнера());
    if (вид_ == Вид::Рисунок && рисунок_ && !stretch_) {
        width_ = рисунок_->Ширина();
        height_ = рисунок_->Высота();
    }
    if (виджет_ && !подсказка_.isEmpty()) виджет_->setToolTip(подсказка_);
    if (!о.свой_размер || !текст_.isEmpty()) Пересчитать_авторазмер();
    Обновить_виджет();
    Обновить_геометрию();
    Обновить_доступность();
    if (виджет_) виджет_->setVisible(visible_);
}

Элемент::~Элемент() = default;

QWidget* Элемент::Виджет_контейнера() const { return родитель_ ? родитель_->Виджет() : экран_.Виджет(); }

void Элемент::Перерисовать() const {
    if (виджет_) виджет_->update();
    else if (QWidget* к = Виджет_контейнера(); к && visible_ && !прямоугольник_.isEmpty()) к->update(прямоугольник_);
}

void Элемент::Создать_своё_окно() {
    if (виджет_) return;
    виджет_ = внутри::Создать_виджет(*this, Виджет_контейнера());
    if (!подсказка_.isEmpty()) виджет_->setToolTip(подсказка_);
    виджет_->setGeometry(прямоугольник_);
    Обновить_доступность();
    виджет_->setVisible(visible_);
    экран_.Упорядочить();
}

void Элемент::Обновить_геометрию() {
    QRect r;
    if (вид_ == Вид::Линия) {
        const int t = толщина_;
        const int x0 = int(std::floor(std::min(left_, width_) / Твипов_в_пикселе)) - t;
        const int y0 = int(std::floor(std::min(top_, height_) / Твипов_в_пикселе)) - t;
        const int x1 = int(std::ceil(std::max(left_, width_) / Твипов_в_пикселе)) + t;
        const int y1 = int(std::ceil(std::max(top_, height_) / Твипов_в_пикселе)) + t;
        r = QRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    } else {
        const int x = int(std::lround(left_ / Твипов_в_пикселе));
        const int y = int(std::lround(top_ / Твипов_в_пикселе));
        const int x2 = int(std::lround((left_ + width_) / Твипов_в_пикселе));
        const int y2 = int(std::lround((top_ + height_) / Твипов_в_пикселе));
        r = QRect(x, y, std::max(0, x2 - x), std::max(0, y2 - y));
    }
    if (r == прямоугольник_ && !виджет_) return;
    if (виджет_) {
        прямоугольник_ = r;
        виджет_->setGeometry(r);
    } else {
        Перерисовать();
        прямоугольник_ = r;
        Перерисовать();
    }
    экран_.Проверить_перекрытия(*this);
}

void Элемент::Обновить_виджет() {
    if (виджет_ && вид_ == Вид::Поле) внутри::Обновить_вид_поля(виджет_, *this);
    Перерисовать();
}

void Элемент::Обновить_доступность() {
    if (!виджет_) {
        Перерисовать();
        return;
    }
    виджет_->setEnabled(enabled_);
    // A disabled control lets mouse moves through to its container.
    if (вид_ != Вид::Линия) виджет_->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled_);
    виджет_->update();
}

void Элемент::Пересчитать_авторазмер() {
    if (!autosize_ || вид_ != Вид::Надпись) return;
    const Строки_рисунка& с = Строки_для_рисования(!wordwrap_);
    const QFontMetricsF fm(с.шрифт);
    if (!wordwrap_) {
        double w = 0;
        for (double ш : с.ширины) w = std::max(w, ш);
        if (!текст_.isEmpty()) width_ = std::ceil(w) * Твипов_в_пикселе;
    }
    height_ = std::ceil(внутри::Шаг_строк(fm) * с.строки.size()) * Твипов_в_пикселе;
}

QStringList Элемент::Строки_надписи() const {
    if (вид_ == Вид::Надпись) return Строки_для_рисования(false).строки;
    return формы::Строки_надписи(текст_, шрифт_, width_, wordwrap_);
}

QRectF Элемент::На_экране() const {
    QRectF место(left_, top_, width_, height_);
    for (const Элемент* р = родитель_; р; р = р->Parent()) место.translate(р->Left(), р->Top());
    return место;
}

Элемент::Место_в_надписи Элемент::Где_нарисовано(qsizetype от, qsizetype до) const {
    Место_в_надписи м;
    if (вид_ != Вид::Надпись || от < 0 || до < от || до > текст_.size()) return м;
    const Строки_рисунка& с = Строки_для_рисования(true);
    const QFontMetricsF fm(с.шрифт);
    const double шаг = внутри::Шаг_строк(fm);
    // The label draws in its rectangle of whole pixels; the places are given from its Left and Top.
    const double сдвиг_x = прямоугольник_.left() * Твипов_в_пикселе - left_;
    const double сдвиг_y = прямоугольник_.top() * Твипов_в_пикселе - top_;
    // Each drawn line is a piece of the caption: the blanks where a line breaks and the line
    // breaks themselves are not drawn.
    qsizetype позиция = 0;
    for (int i = 0; i < с.строки.size(); ++i) {
        const QString& линия = с.строки[i];
        const qsizetype начало = линия.isEmpty() ? позиция : текст_.indexOf(линия, позиция);
        if (начало < 0) break;
        const qsizetype конец = начало + линия.size();
        if (от >= начало && до <= конец) {
            if (!внутри::Строка_видна(i * шаг, шаг, прямоугольник_.height())) return м;
            const double x = внутри::Начало_строки(align_, прямоугольник_.width(), с.ширины[size_t(i)], Поля_надписи());
            м.строка = i;
            м.слева = сдвиг_x + (x + fm.horizontalAdvance(линия.left(от - начало))) * Твипов_в_пикселе;
            м.справа = сдвиг_x + (x + fm.horizontalAdvance(линия.left(до - начало))) * Твипов_в_пикселе;
            м.верх = сдвиг_y + i * шаг * Твипов_в_пикселе;
            м.базовая = м.верх + fm.ascent() * Твипов_в_пикселе;
            return м;
        }
        позиция = конец;
    }
    return м;
}

// From how many characters a text is long.
constexpr qsizetype Длинный_текст = 1000;

namespace {

void Сформировать(Элемент::Строки_рисунка& с) {
    с.готовые.clear();
    if (с.шрифт.underline()) return;
    с.готовые.reserve(std::size_t(с.строки.size()));
    for (const QString& строка : с.строки) {
        QStaticText готовая(строка);
        готовая.setTextFormat(Qt::PlainText);
        готовая.prepare(QTransform(), с.шрифт);
        с.готовые.push_back(std::move(готовая));
    }
}

}  // namespace

const Элемент::Строки_рисунка& Элемент::Строки_для_рисования(bool с_ширинами) const {
    if (!строки_) строки_ = std::make_unique<Строки_рисунка>();
    Строки_рисунка& с = *строки_;
    // A button wraps to its inside, so its lines hold for one size.
    const QSize размер = вид_ == Вид::Кнопка ? прямоугольник_.size() : QSize();
    if (!с.годны || с.для != размер) {
        с.шрифт = В_шрифт(шрифт_);
        if (по_пикселям_) с.шрифт.setHintingPreference(QFont::PreferFullHinting);
        const QFontMetricsF fm(с.шрифт);
        с.строки = вид_ == Вид::Надпись ? формы::Строки_надписи(текст_, шрифт_, width_, wordwrap_)
                                        : Строки_без_переноса(текст_);
        if (вид_ == Вид::Кнопка) {
            // A caption too wide for one line goes on two or more where the button is tall enough.
            const QSizeF внутри(размер.width() - 8, размер.height() - 6);
            if (с.строки.size() == 1 && fm.horizontalAdvance(с.строки[0]) > внутри.width() &&
                внутри.height() >= 2 * fm.height())
                с.строки = Разбить_на_строки(текст_, внутри.width(), с.шрифт);
        }
        с.ширины.clear();
        с.с_ширинами = false;
        // A long text (the help's) is shaped once, not at every paint; a short one costs less shaped
        // anew at its first paint than kept, and is kept shaped only while its screen is in front.
        if (текст_.size() >= Длинный_текст || с.держать) Сформировать(с);
        else с.готовые.clear();
        с.для = размер;
        с.годны = true;
    }
    if (с_ширинами && !с.с_ширинами) {
        const QFontMetricsF fm(с.шрифт);
        for (const QString& строка : с.строки) с.ширины.push_back(fm.horizontalAdvance(строка));
        с.с_ширинами = true;
    }
    return с;
}

void Элемент::Подготовить_рисунок() const {
    switch (вид_) {
    case Вид::Надпись: Строки_для_рисования(Поля_надписи() > 0 || align_ != Выравнивание::Слева); break;
    case Вид::Кнопка:
    case Вид::Рамка: Строки_для_рисования(); break;
    case Вид::Рисунок: внутри::Подготовить_рисунок(*this); break;
    default: break;
    }
}

void Элемент::Держать_для_перерисовки(bool держать) const {
    if (держать) Подготовить_рисунок();
    if (вид_ == Вид::Рисунок) {
        внутри::Держать_рисунок(*this, держать);
        if (!держать && рисунок_) рисунок_->Отпустить();
        return;
    }
    if (вид_ != Вид::Надпись && вид_ != Вид::Кнопка && вид_ != Вид::Рамка) return;
    if (!держать) {
        // A short text's lines are broken again at its next showing, cheaply; a long text's stay
        // laid out and shaped.
        if (!строки_) return;
        if (текст_.size() < Длинный_текст) строки_.reset();
        else строки_->держать = false;
        return;
    }
    if (текст_.isEmpty()) return;
    Строки_рисунка& с = *строки_;
    if (с.держать) return;
    с.держать = true;
    if (с.готовые.empty()) Сформировать(с);
}

void Элемент::SetLeft(double v) {
    if (v == left_) return;
    left_ = v;
    Обновить_геометрию();
}
void Элемент::SetTop(double v) {
    if (v == top_) return;
    top_ = v;
    Обновить_геометрию();
}
void Элемент::SetWidth(double v) {
    if (v == width_) return;
    width_ = v;
    if (wordwrap_) Забыть_строки();
    if (autosize_ && wordwrap_) Пересчитать_авторазмер();
    Обновить_геометрию();
}
void Элемент::SetHeight(double v) {
    if (v == height_) return;
    height_ = v;
    Обновить_геометрию();
}
void Элемент::Move(double left, double top) {
    if (left == left_ && top == top_) return;
    left_ = left;
    top_ = top;
    Обновить_геометрию();
}

const QString& Элемент::Caption() const {
    if (вид_ == Вид::Поле && виджет_) {
        // The box's text is its widget's; keep the copy current for callers holding a reference.
        const_cast<Элемент*>(this)->текст_ = внутри::Текст_поля(виджет_);
    }
    return текст_;
}

void Элемент::SetCaption(const QString& v) {
    if (вид_ == Вид::Поле) {
        внутри::Задать_текст_поля(виджет_, v);  // Change runs through the widget's signal
        return;
    }
    if (v == текст_) return;
    текст_ = v;
    Забыть_строки();
    Пересчитать_авторазмер();
    Обновить_геометрию();
    Перерисовать();
}

void Элемент::На_изменение_текста(const QString& новый) {
    if (новый == текст_) return;
    текст_ = новый;
    if (!Приложение::Текущее().Завершено() && Change) Change();
}

bool Элемент::Действительно_видим() const {
    if (!visible_) return false;
    return родитель_ ? родитель_->Действительно_видим() : true;
}
bool Элемент::Укрыт() const {
    const Элемент* п = передний_;
    return п && п->Parent() == родитель_ && п->Действительно_видим() && п->Left() <= left_ && п->Top() <= top_ &&
           п->Left() + п->Width() >= left_ + width_ && п->Top() + п->Height() >= top_ + height_;
}
bool Элемент::Действительно_доступен() const {
    if (!enabled_) return false;
    return родитель_ ? родитель_->Действительно_доступен() : true;
}

void Элемент::SetVisible(bool v) {
    if (visible_ == v) return;
    if (!v) Перерисовать();
    visible_ = v;
    if (виджет_) виджет_->setVisible(v);
    else Перерисовать();
    if (!v) экран_.Передать_фокус_дальше(this);
}

void Элемент::SetEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    Обновить_доступность();
    if (!v) экран_.Передать_фокус_дальше(this);
}

// A setter that does not change the value does nothing; one that does repaints the control alone.
void Элемент::SetToolTipText(const QString& v) {
    if (v == подсказка_) return;
    подсказка_ = v;
    if (виджет_) виджет_->setToolTip(v);
}
void Элемент::SetForeColor(uint32_t v) {
    if (v == fore_) return;
    fore_ = v;
    Обновить_виджет();
}
void Элемент::SetBackColor(uint32_t v) {
    if (v == back_) return;
    back_ = v;
    Обновить_виджет();
}
void Элемент::SetOpaque(bool v) {
    if (v == opaque_) return;
    opaque_ = v;
    Обновить_виджет();
}
void Элемент::SetFont(const Шрифт& v) {
    if (v.Name == шрифт_.Name && v.Size == шрифт_.Size && v.Bold == шрифт_.Bold && v.Underline == шрифт_.Underline) return;
    шрифт_ = v;
    Забыть_строки();
    Пересчитать_авторазмер();
    Обновить_геометрию();
    Обновить_виджет();
}
void Элемент::SetFontSize(double pt) { Шрифт ш = шрифт_; ш.Size = pt; SetFont(ш); }
void Элемент::SetFontBold(bool v) { Шрифт ш = шрифт_; ш.Bold = v; SetFont(ш); }

void Элемент::SetPicture(std::shared_ptr<Изображение> v) {
    if (v == рисунок_) return;
    рисунок_ = std::move(v);
    if (!виджет_ && !Без_окна(вид_, tab_, рисунок_.get())) Создать_своё_окно();
    if (рисунок_ && !stretch_) {
        width_ = рисунок_->Ширина();
        height_ = рисунок_->Высота();
        Обновить_геометрию();
    }
    Перерисовать();
}

void Элемент::Задать_рамку_фокуса(bool v) {
    if (рамка_фокуса_ == v) return;
    рамка_фокуса_ = v;
    Перерисовать();
}

// ---------------------------------------------------------------------------------------------
// Экран

Экран::Экран(const QString& имя) : имя_(имя) {
    Приложение& п = Приложение::Текущее();
    виджет_ = внутри::Создать_виджет_экрана(*this, п.Окно());
    виджет_->hide();
    SetBackColor(back_);
    виджет_->setGeometry(0, 0, int(width_ / Твипов_в_пикселе), int(height_ / Твипов_в_пикселе));
}

Экран::~Экран() {
    элементы_.clear();
    delete виджет_.data();
}

double Экран::W() { return Приложение::Текущее().Ширина_дисплея() * Твипов_в_пикселе; }
double Экран::H() { return Приложение::Текущее().Высота_дисплея() * Твипов_в_пикселе; }

void Экран::SetBackColor(uint32_t v) {
    back_ = v;
    QPalette pal = виджет_->palette();
    pal.setColor(QPalette::Window, В_цвет(v));
    виджет_->setPalette(pal);
}

static void Геометрия_экрана(QWidget* w, double l, double t, double ww, double hh) {
    const int x = int(std::lround(l / Твипов_в_пикселе));
    const int y = int(std::lround(t / Твипов_в_пикселе));
    w->setGeometry(x, y, int(std::lround((l + ww) / Твипов_в_пикселе)) - x,
                   int(std::lround((t + hh) / Твипов_в_пикселе)) - y);
}
void Экран::SetLeft(double v) { left_ = v; Геометрия_экрана(виджет_, left_, top_, width_, height_); }
void Экран::SetTop(double v) { top_ = v; Геометрия_экрана(виджет_, left_, top_, width_, height_); }
void Экран::SetWidth(double v) { width_ = v; Геометрия_экрана(виджет_, left_, top_, width_, height_); }
void Экран::SetHeight(double v) { height_ = v; Геометрия_экрана(виджет_, left_, top_, width_, height_); }
void Экран::Move(double left, double top) { left_ = left; top_ = top; Геометрия_экрана(виджет_, left_, top_, width_, height_); }

Элемент& Экран::Добавить(const Описание& описание) {
    if (Найти(описание.имя, описание.индекс))
        throw std::logic_error(("duplicate control " + описание.имя + " on " + имя_).toStdString());
    элементы_.push_back(std::make_unique<Элемент>(*this, описание));
    Проверить_перекрытия(*элементы_.back());
    Упорядочить();
    return *элементы_.back();
}

void Экран::Добавить(const std::vector<Описание>& описания) {
    for (const Описание& о : описания) Добавить(о);
}

Элемент* Экран::Найти(const QString& имя, int индекс) const {
    for (const auto& э : элементы_)
        if (э->Name() == имя && э->Index() == индекс) return э.get();
    return nullptr;
}

Элемент& Экран::operator()(const QString& имя, int индекс) const {
    if (Элемент* э = Найти(имя, индекс)) return *э;
    throw std::logic_error(("no control " + имя + " on " + имя_).toStdString());
}

void Экран::Упорядочить() {
    // Declared front to back: raise from the back so the first declared ends in front.
    for (auto it = элементы_.rbegin(); it != элементы_.rend(); ++it)
        if ((*it)->Виджет()) (*it)->Виджет()->raise();
}

void Экран::Проверить_перекрытия(Элемент& элемент) {
    auto где = std::find_if(элементы_.begin(), элементы_.end(), [&](const auto& э) { return э.get() == &элемент; });
    if (где == элементы_.end()) return;  // still being made: checked once it is added
    const Элемент* рамка = элемент.Parent();
    const QRect r = элемент.Прямоугольник();
    if (r.isEmpty()) return;
    const auto рядом = [&](const Элемент& э) { return &э != &элемент && э.Parent() == рамка && э.Прямоугольник().intersects(r); };
    if (!элемент.Виджет()) {
        // Behind it: a control with a widget would be drawn over it.
        for (auto it = где + 1; it != элементы_.end(); ++it)
            if ((*it)->Виджет() && рядом(**it)) {
                элемент.Создать_своё_окно();
                break;
            }
        if (!элемент.Виджет()) return;
    }
    // In front of it: the windowless controls it would be drawn over.
    for (auto it = элементы_.begin(); it != где; ++it)
        if (!(*it)->Виджет() && рядом(**it)) {
            (*it)->Создать_своё_окно();
            Проверить_перекрытия(**it);
        }
}

bool Экран::Впереди() const { return Приложение::Текущее().Передний() == this; }

bool Экран::Загрузить() {
    Приложение& п = Приложение::Текущее();
    if (п.Завершено()) return false;
    if (!загружен_) {
        загружен_ = true;
        if (Load) Load();
    }
    return !п.Завершено();
}

void Экран::Show() {
    Приложение& п = Приложение::Текущее();
    if (!Загрузить()) return;
    if (!показан_) {
        показан_ = true;
        виджет_->show();
        Первый_фокус();
    }
    п.На_передний(*this);
    // Laid out and in front: its kept pictures drawn on the drawing thread until it paints.
    внутри::Рисовать_в_потоках(*this);
}

void Экран::Нарисован() {
    if (!держать_после_кадра_ || !Впереди()) return;
    держать_после_кадра_ = false;
    Приложение& п = Приложение::Текущее();
    for (const auto& э : элементы_)
        п.В_простое([this, е = э.get()] {
            if (Впереди() && е->Действительно_видим()) е->Держать_для_перерисовки(true);
        });
    if (!заранее_.isEmpty()) п.Построить_по_одному(*this, заранее_);
}

void Экран::Разложить_заранее() {
    // Its lines broken, not shaped: shaped lines would be held by every screen made ahead that
    // the pupil does not open. Its pictures wait for its showing: its Load and Activate may
    // change them, and a picture drawn by code is kept only while its screen is in front.
    for (const auto& э : элементы_)
        if (э->вид() != Вид::Рисунок && э->Действительно_видим()) э->Подготовить_рисунок();
    // One paint where nobody sees it, the pictures it would keep drawn left out: the glyphs it
    // draws are rasterised, and a text card chooses its point size. What a picture then holds for
    // drawing it lets go of (a card keeps the size it chose), as when its screen leaves the front.
    внутри::Нарисовать_на_пробу(*this);
    for (const auto& э : элементы_)
        if (э->вид() == Вид::Рисунок && э->Picture()) э->Picture()->Отпустить();
}

void Экран::Загрузить_заранее() {
    if (!Загрузить()) return;
    for (const auto& э : элементы_)
        if (э->Действительно_видим()) э->Держать_для_перерисовки(true);
    внутри::Нарисовать_на_пробу(*this);
}

// ---------------------------------------------------------------------------------------------
// Приложение

Приложение::Приложение() {}

Приложение::~Приложение() {
    // At the program's very end Qt may already be gone: the widgets then go with the process.
    if (!QCoreApplication::instance())
        for (auto& [имя, экран] : экраны_) (void)экран.release();
}

Приложение& Приложение::Текущее() {
    static Приложение п;
    if (!п.окно_) п.Создать_окно();
    return п;
}

void Приложение::Создать_окно() {
    окно_ = внутри::Создать_окно_программы();
    окно_->resize(ширина_, высота_);
}

void Приложение::Задать_дисплей(int ширина, int высота) {
    ширина_ = ширина;
    высота_ = высота;
    if (окно_) окно_->resize(ширина_, высота_);
}

void Приложение::Зарегистрировать(const QString& имя, Фабрика фабрика) { фабрики_[имя] = std::move(фабрика); }
bool Приложение::Известен(const QString& имя) const { return фабрики_.count(имя) || экраны_.count(имя); }

QStringList Приложение::Известные() const {
    QStringList имена;
    for (const auto& [имя, ф] : фабрики_) имена << имя;
    return имена;
}

Экран* Приложение::Существующий(const QString& имя) const {
    auto it = экраны_.find(имя);
    return it == экраны_.end() ? nullptr : it->second.get();
}

Экран* Приложение::Найти(const QString& имя) {
    if (Экран* э = Существующий(имя)) return э;
    auto f = фабрики_.find(имя);
    if (f == фабрики_.end()) return nullptr;
    auto экран = f->second();
    Экран* указатель = экран.get();
    экраны_[имя] = std::move(экран);
    return указатель;
}

void Приложение::Построить_по_одному(const Экран& кто, QStringList имена) {
    В_простое([this, &кто, имена = std::move(имена)]() mutable {
        // The pupil has gone on: what is left waits until the screen is in front again.
        if (Передний() != &кто) return;
        while (!имена.isEmpty()) {
            const QString имя = имена.takeFirst();
            if (Существующий(имя) || !Известен(имя)) continue;
            Найти(имя)->Разложить_заранее();
            break;
        }
        if (!имена.isEmpty()) Построить_по_одному(кто, std::move(имена));
    });
}

Экран& Приложение::Получить(const QString& имя) {
    if (Экран* э = Найти(имя)) return *э;
    throw std::logic_error(("no screen " + имя).toStdString());
}

void Приложение::На_передний(Экран& экран) {
    if (завершено_ || !экран.показан_) return;
    if (Передний() == &экран) return;
    // Only the front screen (and a screen loaded ahead, until it has been in front) keeps its
    // lines shaped and its cheaper pictures drawn: the memory of the others stays as it was.
    Экран* прежний = Передний();
    if (прежний) {
        прежний->держать_после_кадра_ = false;
        for (const auto& э : прежний->элементы_) э->Держать_для_перерисовки(false);
    }
    стопка_.erase(std::remove(стопка_.begin(), стопка_.end(), &экран), стопка_.end());
    стопка_.push_back(&экран);
    экран.держать_после_кадра_ = true;
    экран.Виджет()->raise();
    if (поверх_) поверх_->raise();
    экран.Синхронизировать_фокус();
    if (прежний && прежний->Deactivate) прежний->Deactivate();
    if (экран.Activate) экран.Activate();
}

void Приложение::Завершить() {
    if (завершено_) return;
    завершено_ = true;
    if (При_завершении) {
        При_завершении();
        return;
    }
    if (окно_) окно_->hide();
    QCoreApplication::exit(0);
}

void Приложение::Сообщить(const QString& текст) {
    последнее_сообщение_ = текст;
    if (При_сообщении) При_сообщении(текст);
    else QMessageBox::information(окно_, QStringLiteral("Ортивел по информатике"), текст);
}

void Приложение::После_первого_кадра(std::function<void()> что) {
    if (кадр_был_ || !окно_ || !окно_->isVisible()) {
        что();
        return;
    }
    после_кадра_.push_back(std::move(что));
}

void Приложение::Кадр_нарисован() {
    if (кадр_был_) return;
    кадр_был_ = true;
    // After this paint, once the frame has gone out.
    QTimer::singleShot(0, [this] {
        auto ждут = std::move(после_кадра_);
        после_кадра_.clear();
        for (auto& что : ждут) что();
        auto в_простое = std::move(в_простое_);
        в_простое_.clear();
        for (auto& что : в_простое) В_простое(std::move(что));
    });
}

void Приложение::В_простое(std::function<void()> что) {
    if (!кадр_был_) {
        в_простое_.push_back(std::move(что));
        return;
    }
    QTimer::singleShot(0, [this, поколение = поколение_, что = std::move(что)] {
        if (поколение == поколение_ && !завершено_) что();
    });
}

void Приложение::Сбросить() {
    внутри::Остановить_рисование_в_потоках();
    ++поколение_;
    в_простое_.clear();
    последнее_сообщение_.clear();
    стопка_.clear();
    экраны_.clear();
    фабрики_.clear();
    завершено_ = false;
}

}  // namespace формы
