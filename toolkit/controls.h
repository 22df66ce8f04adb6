// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/colours.h"
#include "reports/report_fonts.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QStringList>
#include <span>

namespace toolkit {

// The screen colour behind each of the state colours: clWindow is the desktop palette's base
// colour, clBtnFace its window colour, clRed pure red.
QColor ColourOf(core::TColor colour);
// The text colour on a state colour, enabled or disabled: the desktop's text colour for the
// base, its window-text colour for the window colour, dark text on red; each kept at a
// contrast of at least 4.5:1 with its background.
QColor TextColourOf(core::TColor colour, bool enabled);

// The aqua of the decorative bars: red 0, green 255, blue 255.
inline const QColor clAqua(0, 255, 255);

// Every control is created with its designer name as objectName, so tests and screen readers
// find it, and placed at the designer's pixel rectangle.
void Place(QWidget* control, const char* name, const QRect& geometry);

// Tab order of a form: the stops in the given order.
void SetTabOrder(std::initializer_list<QWidget*> order);
// Takes `control` out of the tab order; it can still be clicked.
void RemoveTabStop(QWidget* control);

// An edit box whose colour carries its state. Setting the text by program raises the same
// change notification (textChanged) as typing.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    TEdit(QWidget* parent, const char* name, const QRect& geometry);

    void SetColour(core::TColor colour);
    core::TColor Colour() const { return colour_; }
    // A flat box without border, for figures that should read like labels.
    void SetBorderless();
    // The box's text keeps the enabled text colour while the box is disabled.
    void SetDisabledReadsAsEnabled();

protected:
    bool event(QEvent* event) override;
    // The box's own Undo, Cut, Copy, Paste..., then the commands of its window's menu.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    core::TColor colour_ = core::TColor::clWindow;
    bool disabledReadsAsEnabled_ = false;
    bool settingColour_ = false;
};

// One edit box of a form's design: where it is created, its designer name and place, and the
// name a screen reader announces for it (the label of its row).
struct EditPlace {
    TEdit** edit;
    const char* name;
    QRect place;
    const char* spoken;
};

// Creates a form's edit boxes from its design table.
void CreateEdits(QWidget* parent, std::span<const EditPlace> design);

// A push button whose hint shows as a tooltip; "&" marks its accelerator. Enter presses it
// while it has the focus: the focused button is the default then, and looks it, while the
// window's default button takes Enter from anywhere else.
class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(QWidget* parent, const char* name, const QRect& geometry, const QString& caption,
            const QString& hint = QString());

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool LooksDefault() const;
    void RepaintDefaultButtons() const;
};

// The OK button with the standard glyph, its window's default button.
class TBitBtn : public TButton {
    Q_OBJECT
public:
    TBitBtn(QWidget* parent, const char* name, const QRect& geometry);
};

// A radio button with its caption on the left of the indicator.
class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    TRadioButton(QWidget* parent, const char* name, const QRect& geometry, const QString& caption);
    // The indicator's rectangle, where a click toggles the button.
    QRect IndicatorRect() const;
};

// A static text. A label without caption that only carries a report's font stays hidden.
class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& caption);
    // A label sized to its caption, as the design table's auto-size labels are.
    TLabel(QWidget* parent, const char* name, int left, int top, const QString& caption);

    // Text in `colour`, or in a lighter or darker shade of it where the desktop's window colour
    // would leave it hard to read; it follows the desktop's palette.
    void SetTextColour(const QColor& colour);

protected:
    bool event(QEvent* event) override;

private:
    void ApplyTextColour();

    QColor textColour_;
    bool settingColour_ = false;
};

// A label without caption that only carries a font of a printed report, named and set in that
// font as the report's font table says; it is never seen.
TLabel* FontLabel(QWidget* parent, const reports::FontLabel& carried, QPoint place);

// A panel drawn as a coloured bar (or, with a bevel, as a frame around other controls).
class TPanel : public QFrame {
    Q_OBJECT
public:
    TPanel(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour);
    void SetBevel();
};

// A list box of text lines. Appending refuses lines beyond its capacity with the platform's
// "Unable to insert a line" error; the lines appended before stay.
class TListBox : public QListWidget {
    Q_OBJECT
public:
    static constexpr int kCapacity = 100000;

    TListBox(QWidget* parent, const char* name, const QRect& geometry);

    void Clear() { clear(); }
    // The most lines the list takes; kCapacity unless a test sets a smaller one.
    int Capacity() const { return capacity_; }
    void SetCapacity(int lines) { capacity_ = lines; }
    void AddLine(const QString& line);
    // Appends many lines in one batch, so that a long table appears at once.
    void AddLines(const QStringList& lines);
    QStringList Lines() const;

private:
    int capacity_ = kCapacity;
};

} // namespace toolkit
