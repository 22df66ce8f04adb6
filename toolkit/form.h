// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>
#include <QString>

namespace toolkit {

// A modeless window of fixed client size that lives for the whole run. Showing a visible
// form changes nothing; closing only hides it (after FormCloseQuery agrees and FormClose has
// run); its activation runs FormActivate, except when the keyboard only comes back from a
// message box or dialog the form opened. Enter presses the focused button, or else the default
// button while it is enabled; Escape does nothing; Shift+F10 and the Menu key open the context
// menu of the control that has the keyboard, the form's own where the control has none. While
// FormCloseQuery waits for an answer, further requests to close the form are refused. The
// window the user was in when it is shown is its opener: it gets the keyboard back when the
// form goes away.
class TForm : public QDialog {
    Q_OBJECT
public:
    enum class Border { Single, Dialog };
    enum class Placement { ScreenCenter, Designed };

    explicit TForm(const char* name, QWidget* parent = nullptr);

    // The design table's settings: caption, client size, border, where the form first appears.
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    void SetClientSize(int width, int height) { setFixedSize(width, height); }
    void SetBorder(Border border, bool minimizeBox = true, bool maximizeBox = false);
    void SetPlacement(Placement placement, int left = 0, int top = 0);

    // Make visible; a visible form is left as it is (not raised, not rebuilt). A form placed
    // at the centre stays clear of the screen's edges.
    void Show();
    // Close: ask FormCloseQuery, run FormClose, hide. The desktop's close request (the title
    // bar's close box) does the same.
    void Close();

protected:
    virtual void FormActivate() {}
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose() {}
    // Before each showing: `room` is what the screen leaves for the window, title bar and
    // frame aside. A form taller than that may give up some of its list.
    virtual void FitToRoom(QSize room) { static_cast<void>(room); }

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Placement placement_ = Placement::ScreenCenter;
    int left_ = 0;
    int top_ = 0;
    bool placed_ = false;
    bool askingToClose_ = false;
};

} // namespace toolkit
