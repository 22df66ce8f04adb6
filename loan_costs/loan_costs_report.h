// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "loan_costs.h"
#include "reports/report_writer.h"

#include <string>

namespace loan_costs {

// The report of every figure, in the amortization report's fonts and frame: the inputs, the payment
// and its parts, the insurance's dates, the disclosure figures and the check of a lender's figures,
// then the lender's schedule a month a line. Printed and saved to PDF through the report machinery
// like every report.
void WriteLoanCostsReport(reports::ReportWriter& out, const LoanCosts& costs);

// The lender's schedule as comma-separated values: a heading row (Month, Payment, Interest,
// Principal, Insurance, Escrow, Total, Balance) and a row a month, 2 decimals, "." as the
// point, no separators, each row ending in "\n".
std::string LenderScheduleCsv(const std::vector<LenderRow>& rows);

} // namespace loan_costs
