// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "civil_date.h"
#include "core/extended.h"
#include "money.h"

#include <optional>
#include <string>
#include <vector>

namespace loan_costs {

// The actuarial method of the US Truth in Lending rules: the annual percentage rate is the
// unit-period rate times the unit-periods in a year, the unit-period rate the one at which the
// payments, each discounted over the time from the advance, add up to the amount financed.

// The period between payments. SingleTerm is a single payment's whole term in days (at most
// a year), which a single-advance, single-payment loan with dates takes as its unit-period.
enum class UnitPeriod {
    Month,
    Semimonth,
    Week,
    TwoWeeks,
    FourWeeks,
    TwoMonths,
    Quarter,
    HalfYear,
    Year,
    SingleTerm,
};

// The names of the command line ("month", "2-weeks", "half-year"...); empty for SingleTerm.
std::string UnitPeriodName(UnitPeriod unit);
std::optional<UnitPeriod> UnitPeriodNamed(std::string_view name);

// The time from the advance to the first payment: `unitPeriods` whole unit-periods and the
// fraction days / daysInUnit of one more. A regular first period is {1, 0, daysInUnit}.
struct FirstPeriod {
    int unitPeriods = 1;
    int days = 0;
    int daysInUnit = 30;

    friend bool operator==(const FirstPeriod&, const FirstPeriod&) = default;
};

// The days one unit-period counts for the odd days of a first period: 30 a month (a year 360,
// as 12 months of 30 days), 15 a semimonth, 7 a week. SingleTerm has none (0).
int DaysInUnit(UnitPeriod unit);
// Unit-periods in a year: 12, 24, 52, 26, 13, 6, 4, 2, 1; SingleTerm: 365 / the term's days.
core::Extended UnitPeriodsPerYear(UnitPeriod unit, int termDays = 0);

// The odd first period (advance < first payment): whole months counted back from the first
// payment date while the date stays on or after the advance, and the days left over. A month
// is then that many unit-periods and days over 30; a semimonth or a multiple of a month
// counts 30 days a whole month plus the days left over and divides them by its 15 or 30 x
// months days; a year counts whole years back, then the months left over 12 when they are
// whole months, or else the days left over 365. Week-based units divide the days between the
// dates by 7 x the unit's weeks.
FirstPeriod OddFirstPeriod(const CivilDate& advance, const CivilDate& firstPayment,
                           UnitPeriod unit);

// A run of `count` equal payments, one a unit-period.
struct PaymentStream {
    Cents amount = 0;
    int count = 0;
};

// The equation: amountFinanced = sum of S_k / ((1 + f i) (1 + i)^(t + k - 1)), i the
// unit-period rate, t and f the first period's.
struct AprEquation {
    Cents amountFinanced = 0;
    std::vector<PaymentStream> payments;
    FirstPeriod first;
    core::Extended unitPeriodsPerYear = 12;
};

// The present value of the payments at the annual percentage rate `apr` (percent): the
// equation's right-hand side.
core::Extended PresentValue(const AprEquation& equation, core::Extended apr);

struct AprSolution {
    core::Extended apr = 0; // percent a year, unrounded
    int iterations = 0;     // interpolation steps, or bisection steps after the fallback
    bool bisection = false; // the interpolation did not settle in 100 steps
};

// Solves the equation by the regulation's interpolation: from `start` (percent), each step
// takes the rate 0.1 point higher and interpolates linearly, until two estimates differ by
// less than 1e-7; when that does not settle in 100 steps, bisection on [0, 1200] instead (the
// bracket doubled until it holds a rate above 1200 %), to the same 1e-7. The payments must add
// up to at least the amount financed; equal to it gives 0 in 0 steps.
AprSolution SolveApr(const AprEquation& equation, core::Extended start);

// The rate as a disclosure shows it: three decimals (half up), trailing zeros dropped, no
// percent sign: "4.274", "9.69", "12".
std::string AprText(core::Extended apr);

// Whether the payments change amount other than at the first or the last payment, which
// makes a transaction irregular for the APR tolerance.
bool IsIrregular(const std::vector<PaymentStream>& payments);

// A disclosed APR is accurate within 0.125 percentage point of the computed one, or 0.25 for
// an irregular transaction.
struct AprTolerance {
    bool accurate = false;
    core::Extended difference = 0; // disclosed - computed, percentage points
    core::Extended allowed = 0;    // 0.125 or 0.25
};
AprTolerance CheckDisclosedApr(Decimal disclosed, core::Extended computed, bool irregular);

} // namespace loan_costs
