// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "extra_payments.h"

#include <optional>
#include <string>
#include <vector>

namespace schedules {

// The names of the boxes, as their labels read and as an error box names them.
inline constexpr const char* kMonthlyExtraName = "Monthly Extra";
inline constexpr const char* kYearlyExtraName = "Yearly Extra";
inline constexpr const char* kYearlyMonthName = "Month of Loan Year";
// A one-time payment's boxes are named by their row: "One-Time Payment 2 Month".
std::string OneTimeMonthName(int row);
std::string OneTimeAmountName(int row);

// The extras as the user typed them, one text a box.
struct ExtraPaymentTexts {
    struct OneTime {
        std::string month;
        std::string amount;
    };
    std::string monthly;
    std::string yearly;
    std::string yearlyMonth;
    std::vector<OneTime> oneTime; // the rows of the one-time payments, in order
};

// The box whose text was refused, and the message of the error box that names it.
struct ExtraPaymentRefusal {
    enum class Box { Monthly, Yearly, YearlyMonth, OneTimeMonth, OneTimeAmount };
    Box box = Box::Monthly;
    int row = 0; // for a one-time payment's box, its row from 1
    std::string message;
};

// Reads the boxes in order (monthly, yearly, its month, then each one-time payment's month and
// amount) into `plan`, each converted with TextToNumber and stored before it is checked, and
// stops at the first failure, returning which box it was and its message. A box that is empty or
// only blanks counts as 0; a one-time row with both boxes empty is no payment. Amounts may not be
// negative; a month is a whole number from 1 to `months` (the table's count), the month of the
// loan year one from 1 to 12, checked when it is typed or the yearly extra is not 0. A number
// beyond the stored range is the overflow fault of its store.
std::optional<ExtraPaymentRefusal> ReadExtraPayments(const ExtraPaymentTexts& texts, int months,
                                                     ExtraPaymentPlan& plan);

} // namespace schedules
