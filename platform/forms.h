// The forms layer: screens and controls as the program's screens expect them, on Qt Widgets.
//
// Geometry is in twips (15 twips to a pixel at 96 dpi) and kept as floating-point values exactly
// as set; only the drawn widgets are rounded to whole pixels. Colours are &HBBGGRR values,
// including the system colours &H800000xx. One top-level window holds every screen; the layer
// decides which screen is in front and when Load and Activate run.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QStaticText>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace формы {

constexpr double Твипов_в_пикселе = 15.0;

// Key codes of KeyDown that the screens test (Windows' virtual-key codes): Ctrl, and Alt or AltGr.
constexpr int Клавиша_Ctrl = 17, Клавиша_Alt = 18;

// ---- Colours ----
constexpr uint32_t Цвет_окна = 0x80000005;          // window background
constexpr uint32_t Цвет_рамки_окна = 0x80000006;    // window frame
constexpr uint32_t Цвет_текста_окна = 0x80000008;   // window text
constexpr uint32_t Цвет_кнопки = 0x8000000F;        // button face
constexpr uint32_t Цвет_текста_кнопки = 0x80000012; // button text
QColor В_цвет(uint32_t цвет_BGR);

// ---- Fonts ----
struct Шрифт {
    QString Name = QStringLiteral("MS Sans Serif");
    double Size = 8.25;  // points
    bool Bold = false;
    bool Underline = false;
};
// The Qt font that stands for a font of the program at 96 dpi (Arial -> Liberation Sans, ...).
QFont В_шрифт(const Шрифт& шрифт);
// Loads a font ahead and measures the characters of Russian and English text in it, as breaking a
// label's lines would at its first showing.
void Подготовить_шрифт(const Шрифт& шрифт);
// Measured as the controls draw, in twips: a one-line text's width (whole pixels, as the screen
// measures it), one line's height.
// `по_пикселям`: as a label that places its glyphs on whole pixels draws it (Описание::По_пикселям).
double Ширина_текста(const QString& текст, const Шрифт& шрифт, bool по_пикселям = false);
double Высота_строки(const Шрифт& шрифт);
// How far a line's baseline lies below its top, in twips (the font's ascent).
double Над_базовой(const Шрифт& шрифт);
// The lines a label of `ширина` twips draws of `текст`: wrapped as the label wraps, or broken only
// at its line breaks.
QStringList Строки_надписи(const QString& текст, const Шрифт& шрифт, double ширина, bool перенос);

// ---- Pictures ----
// Artwork of a picture control: drawn into any rectangle; has a natural size in twips.
class Изображение {
public:
    virtual ~Изображение() = default;
    virtual double Ширина() const = 0;   // natural size, twips
    virtual double Высота() const = 0;
    virtual void Нарисовать(QPainter& p, const QRectF& куда) const = 0;
    // Whether a control keeps the picture drawn once at its shown size for good (a costly drawing,
    // such as an SVG file) rather than drawing it at every paint. What else a control keeps drawn
    // it keeps only while its screen is in front: whether a picture is kept never depends on how
    // long a drawing took, which the machine's load would decide.
    virtual bool Хранить_растр() const { return false; }
    // Whether its drawing comes out the same pixels wherever on a widget it is drawn (text, fills,
    // simple outlines): its container may then draw it. A drawing of hairline strokes of many
    // segments, which the rasteriser places relative to the widget it draws on, keeps a widget of
    // its own.
    virtual bool Рисуется_где_угодно() const { return false; }
    // Whether it may be drawn on another thread than the program's, onto an image: its drawing
    // reads nothing but the picture itself (a file's picture: its file).
    virtual bool Рисуется_в_потоке() const { return false; }
    // The picture already drawn at `размер` pixels (an image made with the assets), or a null
    // image: a control shows that as it is.
    virtual QImage Готовый_растр(QSize) const { return {}; }
    // Its control's screen has left the front: what the picture keeps for drawing and can make
    // again cheaply it may let go of now (a text card its laid-out lines, keeping the size it chose).
    virtual void Отпустить() const {}
};
// An SVG or PNG file from the program's resources (":/...") or the file system.
std::shared_ptr<Изображение> Картинка_из_файла(const QString& путь);
// Artwork drawn by code at a fixed natural size.
std::shared_ptr<Изображение> Нарисованная(double ширина, double высота,
                                         std::function<void(QPainter&, const QRectF&)> рисунок);
// The same, drawn in the picture's own twips: (0, 0)–(ширина, высота) covers whatever rectangle it is drawn into.
std::shared_ptr<Изображение> Рисунок_в_твипах(double ширина, double высота, std::function<void(QPainter&)> рисунок);
// Text drawn by a picture's code, one line or several separated by "\n", in the painter's pen
// colour, aligned in `где` by `выравнивание` (Qt::AlignLeft | Qt::AlignVCenter, ...): as
// QPainter::drawText, but the logic signs ∧ ∨ ⇒ ⇔ ⊕ come out at the size and weight of the text
// around them.
void Нарисовать_текст(QPainter& p, const QRectF& где, int выравнивание, const QString& текст, const QFont& шрифт);

enum class Вид { Кнопка, Надпись, Поле, Рисунок, Рамка, Линия, Фигура };
enum class Выравнивание { Слева, По_центру, Справа };
enum class Форма_фигуры { Прямоугольник, Овал, Скруглённый_прямоугольник };

class Экран;
class Элемент;
namespace внутри { struct Хранимый_растр; }

// ---- A control as data: what a screen's file declares ----
// Setters return the description itself, so a control reads as one chain:
//   Кнопка("Отв1", "ЕЛЕНА").Размер(1332, 492).Фон(0xFFC0FF).Шрифт_("Arial", 10.5).Таб(4)
struct Описание {
    Вид вид = Вид::Надпись;
    QString имя;
    int индекс = -1;          // element of a control array, -1 for a single control
    QString текст;            // Caption, or Text of a text box
    double слева = 0, сверху = 0, ширина = 0, высота = 0;  // for a line: x1, y1, x2, y2
    bool видим = true, доступен = true;
    int таб = -1;             // TabIndex; -1: the control takes no focus
    uint32_t цвет = Цвет_текста_кнопки;   // ForeColor
    uint32_t фон = Цвет_кнопки;           // BackColor
    bool фон_задан = false;
    Шрифт шрифт;
    bool авторазмер = false, перенос = false, непрозрачный = false, обведён = false;
    Выравнивание выравнивание = Выравнивание::Слева;
    std::shared_ptr<Изображение> рисунок;
    bool растянуть = false;   // the picture stretched to the control
    QString в_рамке;          // name of the frame that holds it; empty: the screen
    QString подсказка;        // ToolTipText
    int толщина = 1;          // line or shape border width, pixels
    Форма_фигуры форма = Форма_фигуры::Прямоугольник;
    bool заливка = false;     // shape filled with its back colour
    bool рамка_фокуса = true; // a button draws the dotted focus rectangle while it holds the focus
    // A label's glyphs on whole pixels, as Windows places them; unset: as its container draws its
    // labels (a demo task's on whole pixels, every other screen's not).
    std::optional<bool> по_пикселям;
    bool свой_размер = false; // a label that sizes itself keeps its stated size while it has no caption
    int поля = -1;            // a label's text kept this many pixels off its left and right edges; -1: a
                              // bordered label's inset, none for a label without a border

    Описание& Имя(const QString& v, int i = -1) { имя = v; индекс = i; return *this; }
    Описание& Текст(const QString& v) { текст = v; return *this; }
    Описание& Место(double l, double t) { слева = l; сверху = t; return *this; }
    Описание& Размер(double w, double h) { ширина = w; высота = h; return *this; }
    Описание& Скрыт(bool v = true) { видим = !v; return *this; }
    Описание& Недоступен(bool v = true) { доступен = !v; return *this; }
    Описание& Таб(int v) { таб = v; return *this; }
    Описание& Цвет(uint32_t v) { цвет = v; return *this; }
    Описание& Фон(uint32_t v) { фон = v; фон_задан = true; return *this; }
    Описание& Шрифт_(const QString& имя_, double размер, bool жирный = false, bool подчёркнутый = false) {
        шрифт = {имя_, размер, жирный, подчёркнутый}; return *this;
    }
    Описание& Авторазмер(bool v = true) { авторазмер = v; return *this; }
    Описание& Перенос(bool v = true) { перенос = v; return *this; }
    Описание& Непрозрачный(bool v = true) { непрозрачный = v; return *this; }
    Описание& Рамочка(bool v = true) { обведён = v; return *this; }
    Описание& Слева() { выравнивание = Выравнивание::Слева; return *this; }
    Описание& По_центру() { выравнивание = Выравнивание::По_центру; return *this; }
    Описание& Справа() { выравнивание = Выравнивание::Справа; return *this; }
    Описание& Картинка(std::shared_ptr<Изображение> v, bool растянуть = false) { рисунок = std::move(v); this->растянуть = растянуть; return *this; }
    Описание& В_рамке(const QString& v) { в_рамке = v; return *this; }
    Описание& Подсказка(const QString& v) { подсказка = v; return *this; }
    Описание& Толщина(int v) { толщина = v; return *this; }
    Описание& Фигура_(Форма_фигуры v, bool залить = false) { форма = v; заливка = залить; return *this; }
    // The control never shows that it holds the focus (an answer button: the cue that the focus
    // passed on to it must not point at the right answer).
    Описание& Без_рамки_фокуса(bool v = true) { рамка_фокуса = !v; return *this; }
    // The label's text drawn in the font hinted onto whole pixels, each glyph where Windows puts it:
    // for a caption whose gaps of blanks other controls fill (a sign, a red word), which must land
    // where the design placed them.
    Описание& По_пикселям(bool v = true) { по_пикселям = v; return *this; }
    // A label that sizes itself keeps the size stated here until it first has a caption: an empty
    // message stands where its screen's design put it.
    Описание& Размер_пустой(double w, double h) { ширина = w; высота = h; свой_размер = true; return *this; }
    // A label's text kept off its side edges as a bordered label's is (a block of colour).
    Описание& Поля_надписи(int пикселей) { поля = пикселей; return *this; }
};
// Starting points with the toolkit's defaults for each kind.
Описание Кнопка(const QString& имя, const QString& caption);
Описание Надпись(const QString& имя, const QString& caption);
Описание Поле(const QString& имя, const QString& text = {});
Описание Рисунок(const QString& имя, std::shared_ptr<Изображение> рисунок = {});
Описание Рамка(const QString& имя, const QString& caption = {});
Описание Линия(const QString& имя, double x1, double y1, double x2, double y2);
Описание Фигура(const QString& имя);

// A control's event handler, assigned and called as a std::function is. Most controls handle few
// of their events or none: an unset handler takes one pointer, not a whole std::function.
template <class... Аргументы>
class Обработчик {
public:
    using Функция = std::function<void(Аргументы...)>;
    Обработчик() = default;
    Обработчик(const Обработчик& о) : ф_(о.ф_ ? std::make_unique<Функция>(*о.ф_) : nullptr) {}
    Обработчик(Обработчик&&) noexcept = default;
    Обработчик& operator=(const Обработчик& о) {
        if (this != &о) ф_ = о.ф_ ? std::make_unique<Функция>(*о.ф_) : nullptr;
        return *this;
    }
    Обработчик& operator=(Обработчик&&) noexcept = default;
    Обработчик& operator=(std::nullptr_t) {
        ф_.reset();
        return *this;
    }
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Обработчик> &&
                                                std::is_invocable_v<F&, Аргументы...>>>
    Обработчик& operator=(F&& f) {
        Функция ф(std::forward<F>(f));
        ф_ = ф ? std::make_unique<Функция>(std::move(ф)) : nullptr;
        return *this;
    }
    explicit operator bool() const { return ф_ != nullptr; }
    void operator()(Аргументы... а) const { (*ф_)(std::forward<Аргументы>(а)...); }

private:
    std::unique_ptr<Функция> ф_;
};

// ---- A control ----
class Элемент {
public:
    Элемент(Экран& экран, const Описание& описание);
    ~Элемент();
    Элемент(const Элемент&) = delete;
    Элемент& operator=(const Элемент&) = delete;

    Вид вид() const { return вид_; }
    const QString& Name() const { return имя_; }
    int Index() const { return индекс_; }
    Экран& Screen() const { return экран_; }
    Элемент* Parent() const { return родитель_; }  // the frame, or nullptr for the screen

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double v);
    void SetTop(double v);
    void SetWidth(double v);
    void SetHeight(double v);
    void Move(double left, double top);
    // Where it stands on its screen, in twips: its place with its frames' places added.
    QRectF На_экране() const;

    // Caption of buttons, labels and frames; Text of a text box.
    const QString& Caption() const;
    void SetCaption(const QString& v);
    const QString& Text() const { return Caption(); }
    void SetText(const QString& v) { SetCaption(v); }

    bool Visible() const { return visible_; }
    bool Enabled() const { return enabled_; }
    void SetVisible(bool v);
    void SetEnabled(bool v);
    // Shown and enabled here and in every frame above it.
    bool Действительно_видим() const;
    bool Действительно_доступен() const;

    int TabIndex() const { return tab_; }
    const QString& ToolTipText() const { return подсказка_; }
    void SetToolTipText(const QString& v);

    uint32_t ForeColor() const { return fore_; }
    uint32_t BackColor() const { return back_; }
    void SetForeColor(uint32_t v);
    void SetBackColor(uint32_t v);
    bool Opaque() const { return opaque_; }
    void SetOpaque(bool v);  // BackStyle: opaque or transparent

    const Шрифт& Font() const { return шрифт_; }
    void SetFont(const Шрифт& v);
    void SetFontSize(double pt);
    void SetFontBold(bool v);

    bool AutoSize() const { return autosize_; }
    bool WordWrap() const { return wordwrap_; }
    Выравнивание Alignment() const { return align_; }

    bool BorderStyle() const { return border_; }   // a fixed single border
    // How far a label's text stands off its left and right edges, in pixels, where its lines leave
    // room: a bordered label's stands inside its border with a pixel clear of it, so that no letter
    // touches the line.
    int Поля_надписи() const { return вид_ != Вид::Надпись ? 0 : поля_ >= 0 ? поля_ : border_ ? 2 : 0; }
    bool Stretch() const { return stretch_; }
    // A picture that another one, in front of it in the same container, may cover whole (the second
    // card of a pair over the first): while that one is shown over all of it, it is not drawn, so
    // that nothing of it (an antialiased corner) shows through the other's transparent corners.
    void Укрывается(const Элемент* передний) { передний_ = передний; }
    bool Укрыт() const;
    int Толщина() const { return толщина_; }
    Форма_фигуры Форма() const { return форма_; }
    bool Залита() const { return заливка_; }

    std::shared_ptr<Изображение> Picture() const { return рисунок_; }
    void SetPicture(std::shared_ptr<Изображение> v);

    // Whether the control draws a focus cue while it holds the focus.
    bool Рамка_фокуса() const { return рамка_фокуса_; }
    void Задать_рамку_фокуса(bool v);

    // Focus and pressing from code. Buttons, text boxes and picture boxes (a picture with a tab
    // index) take the focus.
    bool Может_принять_фокус() const;
    void SetFocus();
    // Pressing a button from code: the focus first (which brings its screen to the front and
    // runs its Activate), then the value, which runs its Click at once.
    void Нажать();

    // Events. KeyPress gets a writable Windows-1251 character code (0 drops the key);
    // KeyDown a writable key code (0 swallows the key: Клавиша_Ctrl, …) and the shift state
    // (1 Shift, 2 Ctrl, 4 Alt).
    Обработчик<> Click;
    Обработчик<> Change;
    Обработчик<int& /*код*/> KeyPress;
    Обработчик<int& /*код*/, int /*shift*/> KeyDown;
    Обработчик<> MouseMove;

    // Its own widget, or null: a button, a label, a line, a shape and a picture that takes no focus
    // and lands the same drawn anywhere are drawn by the widget of their container (the screen's, or
    // the frame's), which also finds them under the mouse. Such a control has a widget of its own
    // only where it overlaps a control with a widget that lies behind it, so that it is still drawn
    // in front of that one.
    QWidget* Виджет() const { return виджет_; }
    // The widget of its screen, or of the frame that holds it.
    QWidget* Виджет_контейнера() const;
    // Its rectangle on that widget, in pixels (a line's: the box it is drawn in).
    QRect Прямоугольник() const { return прямоугольник_; }
    // Repaints the control: its widget, or its rectangle on its container.
    void Перерисовать() const;
    // Lines of the caption as they are drawn (labels), for tests.
    QStringList Строки_надписи() const;
    // Where a label draws the characters [от, до) of its caption, as its paint lays them out (its
    // lines, alignment, insets and line pitch): in twips from its Left and Top, the two ends of the
    // piece and the top and the baseline of its line. `строка` is that line's number; -1 where the
    // piece is not drawn (blanks swallowed where a line breaks, a line the label leaves out, a
    // piece across two lines).
    struct Место_в_надписи {
        int строка = -1;
        double слева = 0, справа = 0, верх = 0, базовая = 0;
    };
    Место_в_надписи Где_нарисовано(qsizetype от, qsizetype до) const;
    // Whether its lines are laid out and kept, without laying them out (for tests).
    bool Строки_разложены() const { return строки_ && строки_->годны; }

    // What a label or button draws, laid out when its text, font or size change and kept, so that
    // a paint only draws: the lines, each line's width in pixels (measured only when asked for:
    // a label aligned left draws without them), the font.
    struct Строки_рисунка {
        QStringList строки;
        std::vector<double> ширины;
        bool с_ширинами = false;
        std::vector<QStaticText> готовые;  // the lines shaped once: a long text's, or any while held
        QFont шрифт;
        bool годны = false;
        bool держать = false;  // keep the lines shaped (the control's screen is in front)
        QSize для;  // a button's lines are for this widget size
    };
    const Строки_рисунка& Строки_для_рисования(bool с_ширинами = true) const;
    // Lays out now what the control's next paint draws.
    void Подготовить_рисунок() const;
    // While its screen is in front, a label's, button's or frame's lines are laid out and kept
    // shaped and a picture kept drawn, so that a repaint only copies glyphs and pixels; `false`
    // (its screen has left the front) lets go of what it can make again cheaply: a short text's
    // lines, a picture drawn by code or read ready (a long text's lines and a costly picture stay).
    void Держать_для_перерисовки(bool держать) const;

    // Called by the widgets.
    void На_изменение_текста(const QString& новый);
    void Обновить_виджет();

private:
    friend class Экран;
    void Забыть_строки() {
        if (строки_) строки_->годны = false;
    }
    void Пересчитать_авторазмер();
    void Обновить_геометрию();
    void Обновить_доступность();
    // Gives a windowless control a widget of its own (it overlaps one that lies behind it).
    void Создать_своё_окно();

    Экран& экран_;
    Вид вид_;
    QString имя_;
    int индекс_;
    Элемент* родитель_ = nullptr;
    double left_, top_, width_, height_;
    QString текст_;
    bool visible_, enabled_;
    int tab_;
    QString подсказка_;
    uint32_t fore_, back_;
    bool opaque_;
    Шрифт шрифт_;
    bool autosize_, wordwrap_, border_;
    int поля_;
    Выравнивание align_;
    std::shared_ptr<Изображение> рисунок_;
    bool stretch_;
    int толщина_;
    Форма_фигуры форма_;
    bool заливка_;
    bool рамка_фокуса_;
    bool по_пикселям_;
    const Элемент* передний_ = nullptr;
    QPointer<QWidget> виджет_;
    QRect прямоугольник_;
    mutable std::unique_ptr<Строки_рисунка> строки_;  // made when first drawn or measured

public:
    // A picture kept drawn (for the layer's painting).
    std::unique_ptr<внутри::Хранимый_растр>& Растр_рисунка() const { return растр_; }

private:
    mutable std::unique_ptr<внутри::Хранимый_растр> растр_;
};

// ---- A screen ----
class Экран {
public:
    explicit Экран(const QString& имя);
    virtual ~Экран();
    Экран(const Экран&) = delete;
    Экран& operator=(const Экран&) = delete;

    const QString& Имя() const { return имя_; }

    QString Caption() const { return caption_; }
    void SetCaption(const QString& v) { caption_ = v; }
    uint32_t BackColor() const { return back_; }
    void SetBackColor(uint32_t v);
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double v);
    void SetTop(double v);
    void SetWidth(double v);
    void SetHeight(double v);
    void Move(double left, double top);
    // The display's width and height in twips (Screen.Width / Screen.Height).
    static double W();
    static double H();
    // The corner of the display that the layout indicator covers (platform/layout_indicator.h), in
    // twips from the display's top left: what the pupil needs is kept clear of it.
    static QRectF Угол_индикатора();

    // Controls, declared front to back: the first one declared lies in front of all others.
    Элемент& Добавить(const Описание& описание);
    void Добавить(const std::vector<Описание>& описания);
    Элемент& operator()(const QString& имя, int индекс = -1) const;
    Элемент* Найти(const QString& имя, int индекс = -1) const;
    const std::vector<std::unique_ptr<Элемент>>& Элементы() const { return элементы_; }

    // Modeless, synchronous showing: Load on the first showing only, then Activate when the
    // screen comes to the front; both run before Show returns.
    void Show();
    // Loads the screen without showing it, as a form is loaded before it is first shown, and lays
    // out what its first showing draws (its visible labels' and buttons' lines, shaped, and its
    // pictures) and paints it once where nobody sees it, so that the glyphs it draws are
    // rasterised: showing it later only paints, with glyphs ready.
    void Загрузить_заранее();
    bool Загружен() const { return загружен_; }
    // The screens a pupil opens from this one (a list's questions). Once it has drawn its first
    // frame in front, those not made yet are made while the program waits, one at a time and only
    // while it stays in front, the lines of their visible controls broken and each painted once
    // where nobody sees it (its kept pictures left out), but not loaded: a screen's Load runs at
    // its first showing, which then only loads and paints, with glyphs ready.
    void Строить_заранее(QStringList имена) { заранее_ = std::move(имена); }
    bool Впереди() const;

    Элемент* Фокус() const { return фокус_; }
    // The widget a key reaches on this screen, as the keyboard delivers it: the focused control's
    // own (a text box), or the screen's, which hands the key to the control holding the focus.
    QWidget* Виджет_для_клавиш() const { return фокус_ && фокус_->Виджет() ? фокус_->Виджет() : виджет_.data(); }
    // Focus goes to the screen itself (no control holds it); keys then reach KeyDown of the screen.
    void Фокус_на_себя();

    // Default and Cancel buttons (Enter and Esc); a hidden or disabled one never reacts.
    Элемент* Default = nullptr;
    Элемент* Cancel = nullptr;

    std::function<void()> Load;
    std::function<void()> Activate;
    // Another screen has come to the front over this one (it runs before that one's Activate).
    std::function<void()> Deactivate;
    std::function<void()> MouseMove;
    std::function<void(int& код, int shift)> KeyDown;  // while the screen itself holds the focus

    // The states a pupil sees on this screen besides its first showing, for the gallery: each a
    // name ("wrong-once", "right", ...) and the pupil's steps that lead there from the first
    // showing, taken through the screen's own handlers.
    struct Состояние_для_галереи {
        QString имя;
        std::function<void()> привести;
    };
    virtual std::vector<Состояние_для_галереи> Состояния_для_галереи() { return {}; }

    QWidget* Виджет() const { return виджет_; }

    // Called by the layer.
    void Передать_фокус_дальше(Элемент* от, int направление = 1);
    void Установить_фокус(Элемент* элемент);
    void Синхронизировать_фокус();
    void Первый_фокус();
    void Упорядочить();
    // A control's widget stands in front of every control drawn by their container: a windowless
    // control that overlaps one with a widget behind it gets a widget of its own (and so on for
    // those in front of it), whatever is shown at the time.
    void Проверить_перекрытия(Элемент& элемент);
    // The screen's widget has painted: after its first frame in front, what its visible controls'
    // repaints need (shaped lines, cheaper pictures drawn) is made while the program waits, and
    // kept until it leaves the front.
    void Нарисован();

private:
    friend class Приложение;
    friend class Элемент;
    // Load, on the first call only; false once the program has ended.
    bool Загрузить();
    // What the first showing of a screen made ahead draws of its visible controls: their lines,
    // the glyphs they draw, a text card's point size.
    void Разложить_заранее();
    QString имя_;
    QString caption_;
    uint32_t back_ = Цвет_кнопки;
    double left_ = 0, top_ = 0, width_ = 7200, height_ = 5400;
    bool загружен_ = false;
    bool показан_ = false;
    bool держать_после_кадра_ = false;  // came to the front: hold what its repaints need once it has painted
    std::vector<std::unique_ptr<Элемент>> элементы_;
    QStringList заранее_;
    Элемент* фокус_ = nullptr;
    QPointer<QWidget> виджет_;
};

// ---- The program: one window holding the stack of screens ----
class Приложение {
public:
    static Приложение& Текущее();

    // The display size in pixels; the main program takes the primary screen's, tests choose one.
    void Задать_дисплей(int ширина_пикселей, int высота_пикселей);
    int Ширина_дисплея() const { return ширина_; }
    int Высота_дисплея() const { return высота_; }
    QWidget* Окно() const { return окно_; }

    // Screens are created by name on their first use and live until the program ends.
    using Фабрика = std::function<std::unique_ptr<Экран>()>;
    void Зарегистрировать(const QString& имя, Фабрика фабрика);
    bool Известен(const QString& имя) const;
    Экран* Найти(const QString& имя);            // creates it if registered, else nullptr
    Экран& Получить(const QString& имя);         // the same, a missing screen is a program error
    Экран* Существующий(const QString& имя) const;  // only if already created
    QStringList Известные() const;

    // Back to front.
    const std::vector<Экран*>& Стопка() const { return стопка_; }
    Экран* Передний() const { return стопка_.empty() ? nullptr : стопка_.back(); }
    void На_передний(Экран& экран);

    // Ending the program closes everything at once; no handler runs after it.
    void Завершить();
    bool Завершено() const { return завершено_; }
    std::function<void()> При_завершении;

    // A message for the pupil: a modal box in the program; the scenario runner and tests record it.
    void Сообщить(const QString& текст);
    std::function<void(const QString&)> При_сообщении;
    QString Последнее_сообщение() const { return последнее_сообщение_; }

    // Drops every screen and registration (tests start each case afresh).
    void Сбросить();

    // A widget of the window kept in front of every screen (the layout indicator).
    void Держать_поверх(QWidget* виджет) { поверх_ = виджет; }

    // Runs `что` once the program's window has drawn its first frame, so that the start pays
    // only for what the first screen shows; at once when no frame is awaited (the window is not
    // shown, or has drawn already).
    void После_первого_кадра(std::function<void()> что);
    // Runs `что` when the program has nothing else to do, once its window has drawn its first
    // frame; never where the window draws none. A reset of the program drops what still waits.
    void В_простое(std::function<void()> что);
    // Called by the widgets when they have drawn.
    void Кадр_нарисован();

private:
    friend class Экран;
    Приложение();
    ~Приложение();
    void Создать_окно();
    // Makes the screens of `имена` not made yet, one per idle call, while `кто` is in front.
    void Построить_по_одному(const Экран& кто, QStringList имена);
    int ширина_ = 1024, высота_ = 768;
    QWidget* окно_ = nullptr;
    std::map<QString, Фабрика> фабрики_;
    std::map<QString, std::unique_ptr<Экран>> экраны_;
    std::vector<Экран*> стопка_;
    bool завершено_ = false;
    QString последнее_сообщение_;
    QPointer<QWidget> поверх_;
    bool кадр_был_ = false;
    std::vector<std::function<void()>> после_кадра_;
    std::vector<std::function<void()>> в_простое_;
    int поколение_ = 0;  // counts the resets: work queued before one does not run after it
};

// The control a pupil's mouse acts on at `точка` of `виджет` (a widget of the program, in its own
// coordinates): the control whose widget it is, or, on a screen's or frame's widget, the windowless
// control drawn front-most there that takes the mouse (shown, enabled, not a line); null for a
// bare screen or frame, or a widget of no control.
Элемент* Элемент_под_мышью(QWidget* виджет, QPoint точка);
// The front-most windowless control that a screen's or frame's widget draws at `точка` (shown, and
// one for which `учесть` holds); null where there is none or `контейнер` draws none.
Элемент* Нарисованный_в_точке(QWidget* контейнер, QPoint точка, const std::function<bool(const Элемент&)>& учесть);
// The control drawn alone on a transparent image of its size, as its own widget would grab it.
QImage Снимок(const Элемент& элемент);

// Shorthand for the screens: Screens("ЛО") is the screen of that name.
inline Экран& Screens(const QString& имя) { return Приложение::Текущее().Получить(имя); }

}  // namespace формы
