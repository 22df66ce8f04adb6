// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "extra_payments.h"
#include "reports/report_writer.h"

namespace schedules {

// The Extra Payments window's report, in the amortization report's fonts and style, each
// page numbered at its top: the loan summary, the extras and the figures against the plain table,
// then the schedule with extras computed again from the loan and the plan, a fixed-font row a
// month. The table's heading never stands at the foot of a page without rows under it, and heads
// every page of the table again. The globals end holding the last row.
void WriteExtraPaymentsReport(reports::ReportWriter& out, const core::Loan& loan,
                              const ExtraPaymentPlan& plan, ExtraPaymentGlobals& globals);

} // namespace schedules
