// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// Every window under the desktop's palette, light or dark: what the boxes show must read, as
// the pixels on the screen say. Run on a real X server, and once more with a desktop theme
// (qt6ct) that gives the application a dark palette before any window exists.
#include "new_mortgage/new_mortgage_window.h"
#include "payoff/payoff_window.h"
#include "refinance/refinance_window.h"
#include "shell/application.h"
#include "shell/main_menu_window.h"
#include "tests/support/dialog_script.h"
#include "tests/support/sample_loans.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

using core::TColor;

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double Luminance(QRgb rgb) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The dark scheme "darker" of qt6ct, as a desktop would hand it to the application.
QPalette DarkPalette() {
    QPalette dark;
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::WindowText, QColor(0xffffff)}, {QPalette::Button, QColor(0x424245)},
        {QPalette::Light, QColor(0x979797)},      {QPalette::Midlight, QColor(0x5e5c5b)},
        {QPalette::Dark, QColor(0x302f2e)},       {QPalette::Mid, QColor(0x4a4947)},
        {QPalette::Text, QColor(0xffffff)},       {QPalette::BrightText, QColor(0xffffff)},
        {QPalette::ButtonText, QColor(0xffffff)}, {QPalette::Base, QColor(0x3d3d3d)},
        {QPalette::Window, QColor(0x222020)},     {QPalette::Shadow, QColor(0xe7e4e0)},
        {QPalette::Highlight, QColor(0x12608a)},  {QPalette::HighlightedText, QColor(0xf9f9f9)},
    };
    for (const auto& [role, colour] : roles) {
        dark.setColor(role, colour);
    }
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x808080));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x808080));
    return dark;
}

// What the screen shows of one box: its background (the colour of most of its pixels) and
// the contrast of the pixel of its text that stands out most.
struct Seen {
    QRgb background = 0;
    double textContrast = 1;
};

Seen Look(QWidget* box) {
    const QImage image = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    // Inside the frame, where only the background and the text are.
    const QRect inner = image.rect().adjusted(3, 3, -3, -3);
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            ++counts[image.pixel(x, y) & 0xffffff];
        }
    }
    Seen seen;
    seen.background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    for (const auto& [rgb, count] : counts) {
        seen.textContrast = std::max(seen.textContrast, Contrast(rgb, seen.background));
    }
    return seen;
}

QRgb Rgb(const QColor& colour) {
    return colour.rgb() & 0xffffff;
}

} // namespace

class TestPalettes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        shell::InitToolkit();
        desktop_ = QApplication::palette();
        // The run under a dark desktop theme must really have one.
        if (qEnvironmentVariableIsSet("QUORVEL_EXPECT_DARK_DESKTOP")) {
            QVERIFY2(Luminance(Rgb(desktop_.color(QPalette::Base))) < 0.5,
                     "the desktop theme gave no dark palette");
        }
    }
    void init() { QApplication::setPalette(desktop_); }
    void cleanup() {
        application_.reset();
        QCOMPARE(dialogs_.Unexpected(), 0);
        dialogs_.Clear();
    }

    // On the palette the desktop gives (light on a bare X server, dark under the qt6ct
    // theme) and on a dark one set before the windows exist: every box, red, window-coloured
    // or button-faced, enabled or not, shows its text at 4.5:1 or more on the colour its state
    // asks for.
    void everyBoxReads_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("the desktop's palette") << false;
        QTest::newRow("a dark palette") << true;
    }
    void everyBoxReads() {
        QFETCH(bool, dark);
        if (dark) {
            QApplication::setPalette(DarkPalette());
        }
        OpenEveryWindow();
        CheckEveryBox();
    }

    // The desktop switches to a dark palette while the windows are open: the boxes follow.
    void thePaletteChangesWhileTheWindowsAreOpen() {
        OpenEveryWindow();
        QApplication::setPalette(DarkPalette());
        QCoreApplication::processEvents();
        CheckEveryBox();
    }

    // The light palette of a desktop without a theme gives the colours the windows always
    // had: white boxes with black text, pure red, the window grey for button-faced boxes,
    // and disabled text in dark grey (dark red on red).
    void theLightPaletteKeepsTheColoursOfOld() {
        if (Luminance(Rgb(desktop_.color(QPalette::Base))) < 0.5) {
            QSKIP("the desktop's palette is dark");
        }
        QCOMPARE(toolkit::ColourOf(TColor::clWindow), QColor(255, 255, 255));
        QCOMPARE(toolkit::ColourOf(TColor::clRed), QColor(255, 0, 0));
        QCOMPARE(toolkit::ColourOf(TColor::clBtnFace), desktop_.color(QPalette::Window));
        QCOMPARE(toolkit::TextColourOf(TColor::clWindow, true), QColor(0, 0, 0));
        QCOMPARE(toolkit::TextColourOf(TColor::clWindow, false), QColor(60, 60, 60));
        QCOMPARE(toolkit::TextColourOf(TColor::clBtnFace, false), QColor(60, 60, 60));
        QCOMPARE(toolkit::TextColourOf(TColor::clRed, true), QColor(0, 0, 0));
        QCOMPARE(toolkit::TextColourOf(TColor::clRed, false), QColor(40, 0, 0));
    }

private:
    // Every window shown in the states that use every colour: red empty boxes, computed
    // figures, the button-faced derived figures, disabled results; a box without text gets
    // one, so that there is text to see.
    void OpenEveryWindow() {
        application_ = std::make_unique<shell::Application>();
        shell::Application& app = *application_;
        app.Form1->Show();
        app.Form1->RadioButton1->click();
        app.Form1->Edit2->setText("100000");
        app.Form1->Edit3->setText("8.5");
        app.Form1->Edit4->setText("30");
        app.Form1->Button8Click();
        app.Form4->Show();
        const auto& refinance = sample_loans::kNineIntoSeven.typed; // Edit1..Edit7, Edit13
        for (int box = 1; box <= 7; ++box) {
            app.Form4->Box(box)->setText(refinance[box - 1]);
        }
        app.Form4->Edit13->setText(refinance[7]);
        app.Form5->Show();
        app.Form5->Edit3->setText("8");
        app.Form5->Edit5->setText("28");
        app.Form5->Edit6->setText("20");
        app.Form5->Button3Click();
        for (toolkit::TForm* window : app.Windows()) {
            window->Show();
        }
        for (toolkit::TForm* window : app.Windows()) {
            QVERIFY(QTest::qWaitForWindowExposed(window));
            for (toolkit::TEdit* box : window->findChildren<toolkit::TEdit*>()) {
                if (box->text().isEmpty()) {
                    box->setText("1234.56");
                }
            }
        }
        QCOMPARE(dialogs_.Texts(), QStringList());
    }

    void CheckEveryBox() {
        QSet<TColor> colours;
        QSet<bool> enabledStates;
        for (toolkit::TForm* window : application_->Windows()) {
            for (toolkit::TEdit* box : window->findChildren<toolkit::TEdit*>()) {
                if (!box->isVisible()) {
                    continue;
                }
                const QString where = window->objectName() + "." + box->objectName();
                const Seen seen = Look(box);
                QVERIFY2(seen.background == Rgb(toolkit::ColourOf(box->Colour())),
                         qPrintable(where + " is not in its state's colour"));
                QVERIFY2(seen.textContrast >= 4.5,
                         qPrintable(QString("%1: contrast %2").arg(where).arg(seen.textContrast)));
                colours.insert(box->Colour());
                enabledStates.insert(box->isEnabled());
            }
        }
        // The windows did show every colour, enabled and disabled.
        QCOMPARE(colours.size(), 3);
        QCOMPARE(enabledStates.size(), 2);
        const QLabel* title = application_->Form3->Label1;
        QVERIFY(Contrast(Rgb(title->palette().color(QPalette::WindowText)),
                         Rgb(title->palette().color(QPalette::Window))) >= 4.5);
    }

    QPalette desktop_;
    test_support::DialogScript dialogs_;
    std::unique_ptr<shell::Application> application_;
};

QTEST_MAIN(TestPalettes)
#include "test_palettes.moc"
