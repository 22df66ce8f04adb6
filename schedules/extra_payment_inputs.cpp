// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "extra_payment_inputs.h"

#include "core/text_to_number.h"

namespace schedules {

namespace {

bool Blank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

// A box's value: 0 for an empty box, else the converted text, stored as a Real48 (the overflow
// fault for a number beyond the stored range). False when the text does not convert.
bool Read(const std::string& text, core::Real48& stored) {
    if (Blank(text)) {
        stored = 0;
        return true;
    }
    const core::Conversion conversion = core::TextToNumber(text);
    stored = conversion.value;
    return conversion.code == 0;
}

std::optional<std::string> ReadAmount(const std::string& text, const std::string& name,
                                      core::Real48& stored) {
    if (!Read(text, stored)) {
        return name + " must be a number";
    }
    if (stored.value() < 0) {
        return name + " cannot be negative";
    }
    return std::nullopt;
}

// A month from 1 to `last`, whole; its message names the box and the range.
std::optional<std::string> ReadMonth(const std::string& text, const std::string& name, int last,
                                     int& month) {
    core::Real48 stored;
    const bool converted = Read(text, stored);
    const core::Extended value = stored.value();
    if (!converted || value < 1 || value > last || value != static_cast<int>(value)) {
        if (last < 1) {
            return name + " cannot be given: the table has no months";
        }
        return name + " must be a whole number from 1 to " + std::to_string(last);
    }
    month = static_cast<int>(value);
    return std::nullopt;
}

} // namespace

std::string OneTimeMonthName(int row) {
    return "One-Time Payment " + std::to_string(row) + " Month";
}

std::string OneTimeAmountName(int row) {
    return "One-Time Payment " + std::to_string(row) + " Amount";
}

std::optional<ExtraPaymentRefusal> ReadExtraPayments(const ExtraPaymentTexts& texts, int months,
                                                     ExtraPaymentPlan& plan) {
    using Box = ExtraPaymentRefusal::Box;
    plan = {};
    if (auto refusal = ReadAmount(texts.monthly, kMonthlyExtraName, plan.MonthlyExtra)) {
        return ExtraPaymentRefusal{Box::Monthly, 0, *refusal};
    }
    if (auto refusal = ReadAmount(texts.yearly, kYearlyExtraName, plan.YearlyExtra)) {
        return ExtraPaymentRefusal{Box::Yearly, 0, *refusal};
    }
    // Without a yearly extra an empty month box is no mistake.
    if (!Blank(texts.yearlyMonth) || plan.YearlyExtra.value() != 0) {
        if (auto refusal = ReadMonth(texts.yearlyMonth, kYearlyMonthName, 12, plan.YearlyMonth)) {
            return ExtraPaymentRefusal{Box::YearlyMonth, 0, *refusal};
        }
    }
    for (std::size_t i = 0; i < texts.oneTime.size(); ++i) {
        const ExtraPaymentTexts::OneTime& row = texts.oneTime[i];
        if (Blank(row.month) && Blank(row.amount)) {
            continue;
        }
        const int number = static_cast<int>(i) + 1;
        ExtraPaymentPlan::OneTime payment;
        if (auto refusal = ReadMonth(row.month, OneTimeMonthName(number), months, payment.month)) {
            return ExtraPaymentRefusal{Box::OneTimeMonth, number, *refusal};
        }
        if (auto refusal = ReadAmount(row.amount, OneTimeAmountName(number), payment.amount)) {
            return ExtraPaymentRefusal{Box::OneTimeAmount, number, *refusal};
        }
        plan.OneTimePayments.push_back(payment);
    }
    return std::nullopt;
}

} // namespace schedules
