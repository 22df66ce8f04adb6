// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "controls.h"

#include "accessibility.h"
#include "context_menu.h"
#include "fonts.h"
#include "legible_colours.h"
#include "platform_error.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace toolkit {

QColor ColourOf(core::TColor colour) {
    const QPalette desktop = QApplication::palette();
    switch (colour) {
    case core::TColor::clRed:
        return QColor(255, 0, 0);
    case core::TColor::clWindow:
        return desktop.color(QPalette::Active, QPalette::Base);
    case core::TColor::clBtnFace:
        return desktop.color(QPalette::Active, QPalette::Window);
    }
    return desktop.color(QPalette::Active, QPalette::Base);
}

QColor TextColourOf(core::TColor colour, bool enabled) {
    const QColor background = ColourOf(colour);
    if (colour == core::TColor::clRed) {
        // Only dark text reads on pure red (black 5.3:1, white 4:1).
        return enabled ? QColor(0, 0, 0) : QColor(40, 0, 0);
    }
    const QPalette desktop = QApplication::palette();
    const QColor text = desktop.color(
        QPalette::Active, colour == core::TColor::clWindow ? QPalette::Text : QPalette::WindowText);
    // A disabled box is dimmer than an enabled one, but never too dim to read: the dark grey
    // of a light desktop, lightened as far as a dark one needs.
    return Legible(enabled ? text : QColor(60, 60, 60), background);
}

void Place(QWidget* control, const char* name, const QRect& geometry) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
}

void SetTabOrder(std::initializer_list<QWidget*> order) {
    QWidget* previous = nullptr;
    for (QWidget* control : order) {
        control->setFocusPolicy(Qt::StrongFocus);
        if (previous) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
}

void RemoveTabStop(QWidget* control) {
    control->setFocusPolicy(Qt::ClickFocus);
}

TEdit::TEdit(QWidget* parent, const char* name, const QRect& geometry) : QLineEdit(parent) {
    Place(this, name, geometry);
    SetColour(core::TColor::clWindow);
}

void TEdit::SetColour(core::TColor colour) {
    colour_ = colour;
    QPalette p = palette();
    const QColor base = ColourOf(colour);
    const QColor text = TextColourOf(colour, true);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::Text, text);
    }
    // A disabled box keeps its colour; its text stays legible on red as on the window colour.
    if (!disabledReadsAsEnabled_) {
        p.setColor(QPalette::Disabled, QPalette::Text, TextColourOf(colour, false));
    }
    settingColour_ = true;
    setPalette(p);
    settingColour_ = false;
}

void TEdit::SetDisabledReadsAsEnabled() {
    disabledReadsAsEnabled_ = true;
    SetColour(colour_);
}

bool TEdit::event(QEvent* event) {
    const bool handled = QLineEdit::event(event);
    // The desktop's colours changed (the box's own palette follows the application's for the
    // roles it does not set): the state colours follow them.
    if (event->type() == QEvent::PaletteChange && !settingColour_) {
        SetColour(colour_);
    }
    return handled;
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    const QList<QAction*> commands = WindowCommands(window());
    if (!commands.isEmpty()) {
        menu->addSeparator();
        menu->addActions(commands);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TEdit::SetBorderless() {
    setFrame(false);
    setReadOnly(true);
}

void CreateEdits(QWidget* parent, std::span<const EditPlace> design) {
    for (const EditPlace& box : design) {
        *box.edit = new TEdit(parent, box.name, box.place);
        (*box.edit)->setAccessibleName(QString::fromLatin1(box.spoken));
    }
}

TButton::TButton(QWidget* parent, const char* name, const QRect& geometry, const QString& caption,
                 const QString& hint)
    : QPushButton(caption, parent) {
    Place(this, name, geometry);
    // Enter presses a form's default button only; a dialog would make every button take
    // Enter while it has the focus, and the first of them the default when none is set.
    setAutoDefault(false);
    if (!hint.isEmpty()) {
        setToolTip(hint);
    }
    QString spoken = caption;
    setAccessibleName(spoken.remove(QLatin1Char('&')).trimmed());
}

void TButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = (event->key() == Qt::Key_Return && event->modifiers() == Qt::NoModifier) ||
                       (event->key() == Qt::Key_Enter && event->modifiers() == Qt::KeypadModifier);
    if (!enter) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    click();
}

bool TButton::LooksDefault() const {
    if (hasFocus()) {
        return true;
    }
    const auto* focused = qobject_cast<const QPushButton*>(QApplication::focusWidget());
    return isDefault() && !(focused && focused->window() == window());
}

void TButton::RepaintDefaultButtons() const {
    for (QPushButton* button : window()->findChildren<QPushButton*>()) {
        if (button->isDefault()) {
            button->update();
        }
    }
}

void TButton::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    RepaintDefaultButtons();
}

void TButton::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    RepaintDefaultButtons();
}

void TButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (LooksDefault()) {
        option.features |= QStyleOptionButton::DefaultButton;
    } else {
        option.features &= ~QStyleOptionButton::DefaultButton;
    }
    painter.drawControl(QStyle::CE_PushButton, option);
}

TBitBtn::TBitBtn(QWidget* parent, const char* name, const QRect& geometry)
    : TButton(parent, name, geometry, QStringLiteral("OK")) {
    setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    setDefault(true);
}

TRadioButton::TRadioButton(QWidget* parent, const char* name, const QRect& geometry,
                           const QString& caption)
    : QRadioButton(caption, parent) {
    Place(this, name, geometry);
    // Right to left puts the indicator at the right end, the caption to its left.
    setLayoutDirection(Qt::RightToLeft);
    QString spoken = caption;
    setAccessibleName(spoken.remove(QLatin1Char('&')).remove(QLatin1Char('*')).trimmed());
}

QRect TRadioButton::IndicatorRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
}

TLabel::TLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& caption)
    : QLabel(caption, parent) {
    Place(this, name, geometry);
    setTextFormat(Qt::PlainText);
    if (caption.isEmpty()) {
        hide();
    }
}

TLabel::TLabel(QWidget* parent, const char* name, int left, int top, const QString& caption)
    : TLabel(parent, name, QRect(left, top, 1, 1), caption) {
    adjustSize();
    move(left, top);
}

void TLabel::SetTextColour(const QColor& colour) {
    textColour_ = colour;
    ApplyTextColour();
}

void TLabel::ApplyTextColour() {
    QPalette p = palette();
    p.setColor(QPalette::WindowText,
               Legible(textColour_, QApplication::palette().color(QPalette::Window)));
    settingColour_ = true;
    setPalette(p);
    settingColour_ = false;
}

bool TLabel::event(QEvent* event) {
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::PaletteChange && !settingColour_ && textColour_.isValid()) {
        ApplyTextColour();
    }
    return handled;
}

TLabel* FontLabel(QWidget* parent, const reports::FontLabel& carried, QPoint place) {
    auto* label = new TLabel(parent, carried.label, QRect(place, QSize(1, 1)), QString());
    label->setFont(DesignFont(carried.font));
    HideFromAssistiveTechnology(label);
    return label;
}

TPanel::TPanel(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour)
    : QFrame(parent) {
    Place(this, name, geometry);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void TPanel::SetBevel() {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(false);
}

TListBox::TListBox(QWidget* parent, const char* name, const QRect& geometry) : QListWidget(parent) {
    Place(this, name, geometry);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void TListBox::AddLine(const QString& line) {
    AddLines(QStringList{line});
}

void TListBox::AddLines(const QStringList& lines) {
    const int first = count();
    const int room = capacity_ - first;
    if (lines.size() <= room) {
        addItems(lines);
        AnnounceNewLines(*this, first, static_cast<int>(lines.size()));
        return;
    }
    addItems(lines.mid(0, room));
    AnnounceNewLines(*this, first, room);
    throw PlatformError("Unable to insert a line");
}

QStringList TListBox::Lines() const {
    QStringList lines;
    lines.reserve(count());
    for (int i = 0; i < count(); ++i) {
        lines << item(i)->text();
    }
    return lines;
}

} // namespace toolkit
