// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

// The sample loans' report lines as pdftotext reads them back from a printed report.
#include "tests/support/sample_loans.h"

#include <QString>
#include <QStringList>
#include <string>

namespace printing_test {

// A report line as pdftotext reads it back: each run of blanks is one blank.
inline QString AsRead(const std::string& line) {
    return QString::fromStdString(sample_loans::Squeezed(line));
}

// The lines of the refinance report of "9 % into 7 %, 30 years" that carry its figures, as read:
// the two payments, the net present value, the monthly and the total savings.
inline QStringList NineIntoSevenFigureLines() {
    const sample_loans::Refinance& sample = sample_loans::kNineIntoSeven;
    return {
        AsRead(std::string("Monthly payment ") + sample.reportCurrentPayment + " " +
               sample.reportProposedPayment),
        AsRead(std::string(">>> Net present value ") + sample.reportNetPresentValue + " <<<"),
        AsRead(std::string(">>> Savings in monthly payment ") + sample.reportMonthlySavings +
               " <<<"),
        AsRead(std::string(">>> Savings in total payments ") + sample.reportTotalSavings + " <<<")};
}

// The new-mortgage and amortization reports' payment line of "100 000 at 8 %, 30 years", as read.
inline QString EightPercentPaymentLine() {
    return AsRead(std::string("Payment per Period* ") +
                  sample_loans::kEightPercentThirtyYears.reportPayment);
}

} // namespace printing_test
