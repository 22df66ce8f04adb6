// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "general_apr.h"

#include <limits>

namespace loan_costs {

namespace {

// The largest amount of money any input may take, and the most payments.
constexpr Decimal kMaxAmount = Decimal::Whole(100000000);
constexpr int kMaxPayments = 10000;
constexpr Decimal kMaxDisclosedApr = Decimal::Whole(10000);

const char* const kAmountFinancedMessage =
    "Amount Financed must be more than $0 and at most $100,000,000";
const char* const kPaymentMessage =
    "Each Payment must be AMOUNTxCOUNT: an amount from $0 to $100,000,000 and a whole count "
    "from 1";
const char* const kNoPaymentMessage = "Give at least one Payment as AMOUNTxCOUNT";
const char* const kTooManyPaymentsMessage = "There can be at most 10,000 payments";
const char* const kPeriodMessage =
    "Period must be month, semimonth, week, 2-weeks, 4-weeks, 2-months, quarter, half-year or "
    "year";
const char* const kAdvanceDateMessage = "Advance Date must be a date written YYYY-MM-DD";
const char* const kFirstPaymentDateMessage = "First Payment Date must be a date written YYYY-MM-DD";
const char* const kBothDatesMessage =
    "Give both the Advance Date and the First Payment Date, or neither";
const char* const kDateOrderMessage = "First Payment Date must be after the Advance Date";
const char* const kDisclosedAprMessage = "Disclosed APR must be from 0% to 10,000%";
const char* const kNotRepaidMessage = "The payments do not repay the amount financed";

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

// A decimal read from the text that lies in [low, high] (low excluded when `aboveLow`).
std::optional<Decimal> ReadWithin(const std::string& text, Decimal low, Decimal high,
                                  bool aboveLow) {
    const DecimalReading reading = ReadDecimal(text);
    if (!reading.read || reading.beyond || reading.value > high ||
        (aboveLow ? reading.value <= low : reading.value < low)) {
        return std::nullopt;
    }
    return reading.value;
}

// "AMOUNTxCOUNT" as a payment stream.
std::optional<PaymentStream> ReadStream(const std::string& text) {
    const std::size_t times = text.find_first_of("xX");
    if (times == std::string::npos) {
        return std::nullopt;
    }
    const auto amount = ReadWithin(text.substr(0, times), Decimal(), kMaxAmount, false);
    const auto count =
        ReadWithin(text.substr(times + 1), Decimal(), Decimal::Whole(kMaxPayments), true);
    if (!amount || !count || !count->IsWhole()) {
        return std::nullopt;
    }
    return PaymentStream{CentsOf(*amount), static_cast<int>(count->Units() / Decimal::kOne)};
}

} // namespace

std::variant<GeneralAprError, GeneralApr> ComputeGeneralApr(const GeneralAprTexts& texts) {
    using Input = GeneralAprInput;
    GeneralApr result;
    const auto financed = ReadWithin(texts.amountFinanced, Decimal(), kMaxAmount, true);
    if (!financed || CentsOf(*financed) == 0) {
        return GeneralAprError{Input::AmountFinanced, kAmountFinancedMessage};
    }
    result.equation.amountFinanced = CentsOf(*financed);
    if (texts.payments.empty()) {
        return GeneralAprError{Input::Payment, kNoPaymentMessage};
    }
    int count = 0;
    for (const std::string& text : texts.payments) {
        const auto stream = ReadStream(text);
        if (!stream) {
            return GeneralAprError{Input::Payment, kPaymentMessage};
        }
        count += stream->count;
        if (count > kMaxPayments) {
            return GeneralAprError{Input::Payment, kTooManyPaymentsMessage};
        }
        result.totalOfPayments += stream->amount * stream->count;
        result.equation.payments.push_back(*stream);
    }
    const auto unit = UnitPeriodNamed(texts.period);
    if (!unit) {
        return GeneralAprError{Input::Period, kPeriodMessage};
    }
    result.unit = *unit;
    std::optional<CivilDate> advance;
    std::optional<CivilDate> firstPayment;
    if (!IsBlank(texts.advanceDate) && !(advance = ParseDate(texts.advanceDate))) {
        return GeneralAprError{Input::AdvanceDate, kAdvanceDateMessage};
    }
    if (!IsBlank(texts.firstPaymentDate) && !(firstPayment = ParseDate(texts.firstPaymentDate))) {
        return GeneralAprError{Input::FirstPaymentDate, kFirstPaymentDateMessage};
    }
    if (advance.has_value() != firstPayment.has_value()) {
        return GeneralAprError{advance ? Input::FirstPaymentDate : Input::AdvanceDate,
                               kBothDatesMessage};
    }
    if (advance && *firstPayment <= *advance) {
        return GeneralAprError{Input::FirstPaymentDate, kDateOrderMessage};
    }
    std::optional<Decimal> disclosed;
    if (!IsBlank(texts.disclosedApr) &&
        !(disclosed = ReadWithin(texts.disclosedApr, Decimal(), kMaxDisclosedApr, false))) {
        return GeneralAprError{Input::DisclosedApr, kDisclosedAprMessage};
    }
    if (result.totalOfPayments < result.equation.amountFinanced) {
        return GeneralAprError{Input::Payment, kNotRepaidMessage};
    }

    result.equation.unitPeriodsPerYear = UnitPeriodsPerYear(result.unit);
    result.equation.first = FirstPeriod{1, 0, DaysInUnit(result.unit)};
    if (advance) {
        const int termDays = DaysBetween(*advance, *firstPayment);
        if (count == 1 && termDays <= 365) {
            // A single payment: its term is the unit-period.
            result.unit = UnitPeriod::SingleTerm;
            result.equation.unitPeriodsPerYear = UnitPeriodsPerYear(result.unit, termDays);
            result.equation.first = FirstPeriod{1, 0, termDays};
        } else {
            // A single payment more than a year away counts in years.
            if (count == 1) {
                result.unit = UnitPeriod::Year;
                result.equation.unitPeriodsPerYear = UnitPeriodsPerYear(result.unit);
            }
            result.equation.first = OddFirstPeriod(*advance, *firstPayment, result.unit);
        }
        result.firstPeriod = result.equation.first;
    }
    result.financeCharge = result.totalOfPayments - result.equation.amountFinanced;
    result.solution = SolveApr(result.equation, 12);
    if (disclosed) {
        result.tolerance = CheckDisclosedApr(*disclosed, result.solution.apr,
                                             IsIrregular(result.equation.payments));
    }
    return result;
}

} // namespace loan_costs
