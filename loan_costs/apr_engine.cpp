// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "apr_engine.h"

#include "core/number_to_text.h"

#include <cmath>

namespace loan_costs {

namespace {

struct UnitShape {
    UnitPeriod unit;
    const char* name;
    int months; // a month-based unit: its months; 0 otherwise
    int weeks;  // a week-based unit: its weeks; 0 otherwise
    int perYear;
};

constexpr UnitShape kUnits[] = {
    {UnitPeriod::Month, "month", 1, 0, 12},       {UnitPeriod::Semimonth, "semimonth", 0, 0, 24},
    {UnitPeriod::Week, "week", 0, 1, 52},         {UnitPeriod::TwoWeeks, "2-weeks", 0, 2, 26},
    {UnitPeriod::FourWeeks, "4-weeks", 0, 4, 13}, {UnitPeriod::TwoMonths, "2-months", 2, 0, 6},
    {UnitPeriod::Quarter, "quarter", 3, 0, 4},    {UnitPeriod::HalfYear, "half-year", 6, 0, 2},
    {UnitPeriod::Year, "year", 12, 0, 1},         {UnitPeriod::SingleTerm, "", 0, 0, 0},
};

const UnitShape& ShapeOf(UnitPeriod unit) {
    return kUnits[static_cast<int>(unit)];
}

// The interpolation's limits.
constexpr int kMaxInterpolationSteps = 100;
constexpr core::Extended kStep = 0.1L;         // percentage points
constexpr core::Extended kSettled = 1e-7L;     // percentage points
constexpr core::Extended kBisectionTop = 1200; // percent

int PaymentCount(const AprEquation& equation) {
    int count = 0;
    for (const PaymentStream& stream : equation.payments) {
        count += stream.count;
    }
    return count;
}

Cents PaymentTotal(const AprEquation& equation) {
    Cents total = 0;
    for (const PaymentStream& stream : equation.payments) {
        total += stream.amount * stream.count;
    }
    return total;
}

} // namespace

std::string UnitPeriodName(UnitPeriod unit) {
    return ShapeOf(unit).name;
}

std::optional<UnitPeriod> UnitPeriodNamed(std::string_view name) {
    for (const UnitShape& shape : kUnits) {
        if (shape.unit != UnitPeriod::SingleTerm && name == shape.name) {
            return shape.unit;
        }
    }
    return std::nullopt;
}

int DaysInUnit(UnitPeriod unit) {
    const UnitShape& shape = ShapeOf(unit);
    if (shape.months > 0) {
        return 30 * shape.months;
    }
    if (shape.weeks > 0) {
        return 7 * shape.weeks;
    }
    return unit == UnitPeriod::Semimonth ? 15 : 0;
}

core::Extended UnitPeriodsPerYear(UnitPeriod unit, int termDays) {
    if (unit == UnitPeriod::SingleTerm) {
        return static_cast<core::Extended>(365) / termDays;
    }
    return ShapeOf(unit).perYear;
}

FirstPeriod OddFirstPeriod(const CivilDate& advance, const CivilDate& firstPayment,
                           UnitPeriod unit) {
    const UnitShape& shape = ShapeOf(unit);
    FirstPeriod first;
    first.daysInUnit = DaysInUnit(unit);
    if (shape.weeks > 0) {
        const int days = DaysBetween(advance, firstPayment);
        first.unitPeriods = days / first.daysInUnit;
        first.days = days % first.daysInUnit;
        return first;
    }
    // Months are counted back from the first payment date itself each time, so that a day
    // the shorter month lacks is that month's last day without shifting the later counts.
    const auto monthsBack = [&](int months) { return AddMonths(firstPayment, -months); };
    const auto fullMonthsWithin = [&](int step, int limit) {
        int months = 0;
        while (months + step <= limit && monthsBack(months + step) >= advance) {
            months += step;
        }
        return months;
    };
    constexpr int kNoLimit = 1 << 30;
    if (unit == UnitPeriod::Year) {
        // Whole years back; what is left is months over 12 when it is whole months, else
        // days over 365.
        const int years = fullMonthsWithin(12, kNoLimit) / 12;
        const int months = fullMonthsWithin(1, 12 * years + 11) - 12 * years;
        const int days = DaysBetween(advance, monthsBack(12 * years + months));
        first.unitPeriods = years;
        if (days == 0) {
            first.days = 30 * months;
        } else {
            first.days = DaysBetween(advance, monthsBack(12 * years));
            first.daysInUnit = 365;
        }
        return first;
    }
    // 30 days a whole month back, plus the days left over, counted out in units: a month
    // keeps its odd days (up to 30) as the fraction, a semimonth or a multiple of a month
    // divides the sum by its 15 or 30 x months days.
    const int months = fullMonthsWithin(1, kNoLimit);
    const int days = DaysBetween(advance, monthsBack(months));
    if (unit == UnitPeriod::Month) {
        first.unitPeriods = months;
        first.days = days;
        return first;
    }
    const int total = 30 * months + days;
    first.unitPeriods = total / first.daysInUnit;
    first.days = total % first.daysInUnit;
    return first;
}

core::Extended PresentValue(const AprEquation& equation, core::Extended apr) {
    const core::Extended i = apr / 100 / equation.unitPeriodsPerYear;
    const core::Extended logGrowth = std::log1p(i);
    const core::Extended fraction = static_cast<core::Extended>(equation.first.days) /
                                    static_cast<core::Extended>(equation.first.daysInUnit);
    const core::Extended oddFactor = 1 + fraction * i;
    core::Extended sum = 0;
    int periods = equation.first.unitPeriods;
    for (const PaymentStream& stream : equation.payments) {
        const core::Extended amount = static_cast<core::Extended>(stream.amount) / 100;
        for (int k = 0; k < stream.count; ++k, ++periods) {
            sum += amount / (oddFactor * std::exp(periods * logGrowth));
        }
    }
    return sum;
}

AprSolution SolveApr(const AprEquation& equation, core::Extended start) {
    AprSolution solution;
    const core::Extended financed = static_cast<core::Extended>(equation.amountFinanced) / 100;
    if (PaymentTotal(equation) == equation.amountFinanced || PaymentCount(equation) == 0) {
        return solution;
    }
    core::Extended estimate = start;
    for (int step = 1; step <= kMaxInterpolationSteps; ++step) {
        const core::Extended at = PresentValue(equation, estimate);
        const core::Extended above = PresentValue(equation, estimate + kStep);
        const core::Extended next = estimate + kStep * ((financed - at) / (above - at));
        if (!std::isfinite(next) || next <= -100 * equation.unitPeriodsPerYear) {
            break;
        }
        if (std::fabs(next - estimate) < kSettled) {
            solution.apr = next;
            solution.iterations = step;
            return solution;
        }
        estimate = next;
    }
    // The present value falls as the rate rises: halve the bracket [low, high] around the
    // amount financed. A rate above 1200 % widens the bracket until it holds the answer.
    solution.bisection = true;
    core::Extended low = 0;
    core::Extended high = kBisectionTop;
    while (PresentValue(equation, high) > financed && high < 1e9L) {
        low = high;
        high *= 2;
    }
    while (high - low >= kSettled) {
        const core::Extended middle = (low + high) / 2;
        (PresentValue(equation, middle) > financed ? low : high) = middle;
        ++solution.iterations;
    }
    solution.apr = (low + high) / 2;
    return solution;
}

std::string AprText(core::Extended apr) {
    std::string text = core::NumberToText(apr, 0, 3);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

bool IsIrregular(const std::vector<PaymentStream>& payments) {
    std::vector<Cents> amounts;
    for (const PaymentStream& stream : payments) {
        for (int k = 0; k < stream.count; ++k) {
            amounts.push_back(stream.amount);
        }
    }
    for (std::size_t k = 2; k + 1 < amounts.size(); ++k) {
        if (amounts[k] != amounts[1]) {
            return true;
        }
    }
    return false;
}

AprTolerance CheckDisclosedApr(Decimal disclosed, core::Extended computed, bool irregular) {
    AprTolerance tolerance;
    tolerance.allowed = irregular ? 0.25L : 0.125L;
    tolerance.difference = disclosed.ToExtended() - computed;
    tolerance.accurate = std::fabs(tolerance.difference) <= tolerance.allowed;
    return tolerance;
}

} // namespace loan_costs
