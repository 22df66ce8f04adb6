// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "loan.h"

#include "number_to_text.h"

namespace core {

Real48 SumOfPaymentsOf(const Loan& loan) {
    return loan.Payment * (loan.Life * 12);
}

const std::string& ToBox(WorkCells& cells, Real48 value) {
    cells.NumText = BoxText(value);
    return cells.NumText;
}

} // namespace core
