// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The hidden labels of the five printing windows carry exactly the fonts of their reports'
// font tables: each role's label exists, is never seen, and holds the role's font.
#include "reports/report_fonts.h"
#include "shell/application.h"
#include "toolkit/fonts.h"
#include "toolkit/form.h"

#include <QLabel>
#include <QtTest>

class FontLabels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { shell::InitToolkit(); }
    void eachRoleIsCarriedByItsLabel();
};

void FontLabels::eachRoleIsCarriedByItsLabel() {
    shell::Application app;
    const struct {
        toolkit::TForm* window;
        const reports::ReportFonts& fonts;
    } windows[] = {
        {app.Windows().at(1), reports::NewMortgageFonts()},
        {app.Windows().at(2), reports::AmortizationFonts()},
        {app.Windows().at(3), reports::RefinanceFonts()},
        {app.Windows().at(4), reports::PayoffFonts()},
        {app.Windows().at(6), reports::BiWeeklyFonts()},
    };
    for (const auto& [window, fonts] : windows) {
        for (const reports::FontLabel* role :
             {&fonts.title, &fonts.fixed, &fonts.note, &fonts.versionTag, &fonts.publisher}) {
            const QString where = window->objectName() + "." + role->label;
            const auto* label = window->findChild<QLabel*>(role->label);
            QVERIFY2(label, qPrintable(where));
            QVERIFY2(label->isHidden() && label->text().isEmpty(), qPrintable(where));
            QVERIFY2(label->font() == toolkit::DesignFont(role->font), qPrintable(where));
        }
    }
}

QTEST_MAIN(FontLabels)
#include "test_font_labels.moc"
