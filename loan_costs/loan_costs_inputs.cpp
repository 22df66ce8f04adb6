// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "loan_costs_inputs.h"

namespace loan_costs {

namespace {

using Box = LoanCostsBox;

constexpr Decimal kMaxAmount = Decimal::Whole(100000000);
constexpr Decimal kMaxDisclosedFinanceCharge = Decimal::Whole(10000000000);

// Each box's message: one for the box whatever is wrong with its text.
const char* MessageOf(Box box) {
    switch (box) {
    case Box::LoanAmount:
        return "Loan Amount must be more than $0 and at most $100,000,000";
    case Box::InterestRate:
        return "Interest Rate must be from 0% to 100%";
    case Box::Life:
        return "Life of Loan must be more than 0 and at most 50 years, in whole months";
    case Box::Points:
        return "Points must be from 0% to 10% of the loan amount";
    case Box::Fees:
        return "Finance Charge Fees must be from $0 to $100,000,000";
    case Box::OtherCosts:
        return "Other Loan Costs must be from $0 to $100,000,000";
    case Box::PrepaidInterestDays:
        return "Prepaid Interest Days must be a whole number from 0 to 60";
    case Box::DayBasis:
        return "Day Basis must be 365 or 360";
    case Box::ClosingDate:
        return "Closing Date must be a date written YYYY-MM-DD";
    case Box::FirstPaymentDate:
        return "First Payment Date must be a date written YYYY-MM-DD";
    case Box::PropertyValue:
        return "Property Value must be more than $0 and at most $100,000,000";
    case Box::MortgageInsurance:
        return "Mortgage Insurance must be from $0 to $100,000,000 a month";
    case Box::MortgageInsuranceRate:
        return "Mortgage Insurance Rate must be from 0% to 5% of the loan amount";
    case Box::PropertyTax:
        return "Property Tax must be from $0 to $100,000,000";
    case Box::HomeInsurance:
        return "Homeowner's Insurance must be from $0 to $100,000,000";
    case Box::Dues:
        return "Dues must be from $0 to $100,000,000";
    case Box::DisclosedApr:
        return "Disclosed APR must be from 0% to 100%";
    case Box::DisclosedFinanceCharge:
        return "Disclosed Finance Charge must be from $0 to $10,000,000,000";
    }
    return "";
}

const char* const kBothDatesMessage =
    "Give both the Closing Date and the First Payment Date, or neither";
const char* const kDateOrderMessage =
    "First Payment Date must be after the Closing Date and at most 12 months after it";
const char* const kInsuranceTwiceMessage =
    "Type the Mortgage Insurance premium or its rate, not both";

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

// Reads the boxes one after the other; the first failure stops the rest.
class Reader {
public:
    explicit Reader(const LoanCostsTexts& texts) : texts_(texts) {}

    std::optional<LoanCostsError> error;

    bool Blank(Box box) const { return IsBlank(texts_[box]); }

    // The box's decimal within [low, high]; `aboveLow` excludes low. A blank optional box is
    // 0. Fails the box otherwise.
    Decimal Within(Box box, Decimal low, Decimal high, bool aboveLow = false,
                   bool optional = true) {
        if (error) {
            return {};
        }
        if (optional && Blank(box)) {
            if (aboveLow || low > Decimal()) {
                Fail(box);
            }
            return {};
        }
        const DecimalReading reading = ReadDecimal(texts_[box]);
        if (!reading.read || reading.beyond || reading.value > high ||
            (aboveLow ? reading.value <= low : reading.value < low)) {
            Fail(box);
            return {};
        }
        return reading.value;
    }

    Cents Money(Box box) { return CentsOf(Within(box, Decimal(), kMaxAmount)); }

    // Whether the box holds a number other than 0 (a text that does not read counts as one:
    // its own check will refuse it).
    bool NonZero(Box box) const {
        if (Blank(box)) {
            return false;
        }
        const DecimalReading reading = ReadDecimal(texts_[box]);
        return !reading.read || reading.beyond || reading.value != Decimal();
    }

    void Fail(Box box) { Fail(box, MessageOf(box)); }
    void Fail(Box box, const char* message) {
        if (!error) {
            error = LoanCostsError{box, message};
        }
    }

    const std::string& Text(Box box) const { return texts_[box]; }

private:
    const LoanCostsTexts& texts_;
};

int WholeOf(Decimal value) {
    return static_cast<int>(value.Units() / Decimal::kOne);
}

} // namespace

const char* BoxCaption(LoanCostsBox box) {
    static constexpr const char* kCaptions[] = {
        "Loan Amount",
        "Interest Rate",
        "Life of Loan",
        "Points",
        "Finance Charge Fees",
        "Other Loan Costs",
        "Prepaid Interest Days",
        "Day Basis",
        "Closing Date",
        "First Payment Date",
        "Property Value",
        "Mortgage Insurance",
        "Mortgage Insurance Rate",
        "Property Tax",
        "Homeowner's Insurance",
        "Dues",
        "Disclosed APR",
        "Disclosed Finance Charge",
    };
    return kCaptions[static_cast<int>(box)];
}

std::variant<LoanCostsError, LoanCostsInputs> ReadLoanCostsInputs(const LoanCostsTexts& texts) {
    Reader read(texts);
    LoanCostsInputs in;
    const Decimal amount = read.Within(Box::LoanAmount, Decimal(), kMaxAmount, true, false);
    in.loanAmount = CentsOf(amount);
    if (!read.error && in.loanAmount == 0) {
        read.Fail(Box::LoanAmount); // less than half a cent
    }
    in.rate = read.Within(Box::InterestRate, Decimal(), Decimal::Whole(100), false, false);
    in.life = read.Within(Box::Life, Decimal(), Decimal::Whole(50), true, false);
    // Life x 12 must be whole: the units of 12 x life are a whole number of 10^18.
    const Decimal months = Decimal::FromUnits(in.life.Units() * 12);
    if (!read.error && !months.IsWhole()) {
        read.Fail(Box::Life);
    }
    in.months = WholeOf(months);
    in.points = read.Within(Box::Points, Decimal(), Decimal::Whole(10));
    in.fees = read.Money(Box::Fees);
    in.otherCosts = read.Money(Box::OtherCosts);
    const Decimal days = read.Within(Box::PrepaidInterestDays, Decimal(), Decimal::Whole(60));
    if (!read.error && !days.IsWhole()) {
        read.Fail(Box::PrepaidInterestDays);
    }
    in.prepaidInterestDays = WholeOf(days);
    if (!read.error && !read.Blank(Box::DayBasis)) {
        const DecimalReading basis = ReadDecimal(read.Text(Box::DayBasis));
        if (basis.read && !basis.beyond && basis.value == Decimal::Whole(360)) {
            in.dayBasis = 360;
        } else if (!basis.read || basis.beyond || basis.value != Decimal::Whole(365)) {
            read.Fail(Box::DayBasis);
        }
    }
    if (!read.error && !read.Blank(Box::ClosingDate) &&
        !(in.closingDate = ParseDate(read.Text(Box::ClosingDate)))) {
        read.Fail(Box::ClosingDate);
    }
    if (!read.error && !read.Blank(Box::FirstPaymentDate) &&
        !(in.firstPaymentDate = ParseDate(read.Text(Box::FirstPaymentDate)))) {
        read.Fail(Box::FirstPaymentDate);
    }
    if (!read.error && in.closingDate.has_value() != in.firstPaymentDate.has_value()) {
        read.Fail(in.closingDate ? Box::FirstPaymentDate : Box::ClosingDate, kBothDatesMessage);
    }
    if (!read.error && in.closingDate &&
        (*in.firstPaymentDate <= *in.closingDate ||
         *in.firstPaymentDate > AddMonths(*in.closingDate, 12))) {
        read.Fail(Box::FirstPaymentDate, kDateOrderMessage);
    }
    // The value is needed only for mortgage insurance; typed, it must be valid all the same.
    const bool insured =
        read.NonZero(Box::MortgageInsurance) || read.NonZero(Box::MortgageInsuranceRate);
    if (insured || !read.Blank(Box::PropertyValue)) {
        const Decimal value = read.Within(Box::PropertyValue, Decimal(), kMaxAmount, true, false);
        if (!read.error && CentsOf(value) == 0) {
            read.Fail(Box::PropertyValue);
        }
        in.propertyValue = CentsOf(value);
    }
    in.insurancePremium = read.Money(Box::MortgageInsurance);
    const Decimal rate = read.Within(Box::MortgageInsuranceRate, Decimal(), Decimal::Whole(5));
    if (!read.error && in.insurancePremium > 0 && rate > Decimal()) {
        read.Fail(Box::MortgageInsuranceRate, kInsuranceTwiceMessage);
    }
    if (!read.error && rate > Decimal()) {
        in.insuranceRate = rate;
        // M = cents(L x m / 1200), L in cents and m in units of 10^-18.
        in.insurancePremium = static_cast<Cents>(
            RoundHalfUp(static_cast<Int128>(in.loanAmount) * rate.Units(), Decimal::kOne * 1200));
    }
    in.propertyTax = read.Money(Box::PropertyTax);
    in.homeInsurance = read.Money(Box::HomeInsurance);
    in.dues = read.Money(Box::Dues);
    if (!read.Blank(Box::DisclosedApr)) {
        in.disclosedApr = read.Within(Box::DisclosedApr, Decimal(), Decimal::Whole(100));
    }
    if (!read.Blank(Box::DisclosedFinanceCharge)) {
        in.disclosedFinanceCharge = CentsOf(
            read.Within(Box::DisclosedFinanceCharge, Decimal(), kMaxDisclosedFinanceCharge));
    }
    if (read.error) {
        return *read.error;
    }
    return in;
}

} // namespace loan_costs
