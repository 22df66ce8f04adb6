// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The Extra Payments window as it is drawn, at the scale the test runs at (QT_SCALE_FACTOR):
// the list's headings over their columns, and a window that fits the screen, its list taking
// the room that is left.
#include "schedules/amortization_window.h"
#include "schedules/extra_payments_window.h"
#include "tests/support/dialog_script.h"
#include "toolkit/fonts.h"
#include "toolkit/opened_window.h"
#include "toolkit/printer.h"

#include <QScreen>
#include <QTest>
#include <vector>

using schedules::TExtraPayments;
using schedules::TForm2;

namespace {

bool Dark(QRgb pixel) {
    return qGray(pixel) < 128;
}

// The runs of ink across a rectangle of a window's picture, in the window's pixels: where
// each begins and ends, a run going on over gaps narrower than `gap`.
std::vector<std::pair<double, double>> InkRuns(const QImage& shot, const QRect& area, double gap) {
    const double ratio = shot.devicePixelRatio();
    const QRect device(
        QPoint(qRound(area.left() * ratio), qRound(area.top() * ratio)),
        QPoint(qRound((area.right() + 1) * ratio) - 1, qRound((area.bottom() + 1) * ratio) - 1));
    std::vector<std::pair<double, double>> runs;
    int last = -1;
    for (int x = device.left(); x <= device.right(); ++x) {
        bool ink = false;
        for (int y = device.top(); y <= device.bottom() && !ink; ++y) {
            ink = Dark(shot.pixel(x, y));
        }
        if (!ink) {
            continue;
        }
        if (last < 0 || (x - last) / ratio > gap) {
            runs.emplace_back(x / ratio, x / ratio);
        }
        runs.back().second = (x + 1) / ratio;
        last = x;
    }
    return runs;
}

} // namespace

class TestExtraPaymentsLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { toolkit::InstallFontSubstitutions(); }

    void init() {
        loan_ = {};
        loan_.Amount = 1000;
        loan_.Rate = 12;
        loan_.Payment = 100;
        loan_.Life = 1;
        loan_.SumOfPayments = 1200;
        form2_ = std::make_unique<TForm2>(loan_, schedule_, printer_);
        form2_->Show();
        form2_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form2_.get())); // the table reads the loan
        form2_->ShowExtraPayments();
        extra_ = form2_->ExtraPayments();
        QVERIFY(QTest::qWaitForWindowExposed(extra_));
    }
    void cleanup() {
        QCOMPARE(dialogs_.Texts(), QStringList());
        form2_.reset();
    }

    // Each heading's right end stands over the right end of its column's figures (they used
    // to drift right, 11 pixels at the last column at 100 % and more when scaled).
    void headingsStandOverTheirColumns() {
        extra_->OneTime[0].month->setText("2");
        extra_->OneTime[0].amount->setText("100");
        extra_->Compute();
        extra_->ListBox1->clearSelection();
        extra_->ListBox1->setCurrentRow(-1);
        const QImage shot = extra_->grab().toImage();
        const QFontMetricsF list(extra_->ListBox1->font());
        const double character = list.horizontalAdvance(QLatin1Char('0'));

        QWidget* viewport = extra_->ListBox1->viewport();
        const QRect line = extra_->ListBox1->visualItemRect(extra_->ListBox1->item(1));
        const QRect lineArea(viewport->mapTo(extra_, line.topLeft()), line.size());
        const auto columns = InkRuns(shot, lineArea, 0.9 * character);
        QCOMPARE(columns.size(), std::size_t{6});
        const char* const headings[2][6] = {
            {nullptr, "BeginningBalanceHeadingTop", "PrincipalHeadingTop", "ExtraHeadingTop",
             "InterestHeadingTop", "EndingBalanceHeadingTop"},
            {"MonthHeading", "BeginningBalanceHeadingBottom", "PrincipalHeadingBottom",
             "ExtraHeadingBottom", "InterestHeadingBottom", "EndingBalanceHeadingBottom"}};
        for (const auto& row : headings) {
            for (std::size_t column = 0; column < 6; ++column) {
                if (row[column] == nullptr) {
                    continue;
                }
                const auto* label = extra_->findChild<QWidget*>(QString::fromLatin1(row[column]));
                QVERIFY(label);
                // The labels overlap to the left; a heading's own text ends each.
                const auto ink =
                    InkRuns(shot, label->geometry().intersected(extra_->rect()), character);
                QVERIFY(!ink.empty());
                // A letter's ink ends up to a pixel or so before a digit's.
                const double drift = ink.back().second - columns[column].second;
                QVERIFY2(std::abs(drift) <= 2.0,
                         qPrintable(QStringLiteral("%1 ends %2 pixels right of its column")
                                        .arg(QString::fromLatin1(row[column]))
                                        .arg(drift)));
            }
        }
    }

    // The window fits the screen's room for windows, title bar and frame included: its list
    // gives up what is missing (down to a few lines), Exit and Print stay under the list.
    void theListTakesTheRoomThatIsLeft() {
        const QRect area = extra_->screen()->availableGeometry();
        const int room = toolkit::RoomOnScreen(*extra_).height();
        QCOMPARE(extra_->height(), std::clamp(room, 618 - 211 + 76, 618));
        QCOMPARE(extra_->ListBox1->height(), extra_->height() - (618 - 211));
        for (const QWidget* button :
             {static_cast<QWidget*>(extra_->Button1), static_cast<QWidget*>(extra_->Button2)}) {
            QVERIFY(button->geometry().top() > extra_->ListBox1->geometry().bottom());
            QVERIFY(button->geometry().bottom() < extra_->height());
        }
        if (room >= extra_->height()) {
            // Top to foot on the screen, with a window manager's frame once it has one.
            QTest::qWait(200);
            const QRect frame = extra_->frameGeometry();
            QVERIFY2(frame.top() >= area.top() && frame.bottom() <= area.bottom() &&
                         (frame.width() > area.width() || area.contains(frame)),
                     qPrintable(QStringLiteral("%1,%2 %3x%4 beyond the screen")
                                    .arg(frame.x())
                                    .arg(frame.y())
                                    .arg(frame.width())
                                    .arg(frame.height())));
        }
    }

private:
    test_support::DialogScript dialogs_;
    core::Loan loan_;
    schedules::ScheduleGlobals schedule_;
    toolkit::Printer printer_;
    std::unique_ptr<TForm2> form2_;
    TExtraPayments* extra_ = nullptr;
};

QTEST_MAIN(TestExtraPaymentsLayout)
#include "test_extra_payments_layout.moc"
