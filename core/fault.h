// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <exception>
#include <string>

namespace core {

// The five ways an arithmetic step can stop a running handler.
enum class FaultKind {
    InvalidOperation, // 0 / 0, the logarithm of a value <= 0, a whole-number cut beyond 32 bits
    ZeroDivide,       // a non-zero value divided by zero
    Overflow,         // beyond the extended range, or too large for a Real48 store
    RangeCheck,       // a whole number that does not fit a 16-bit signed integer
    IntegerOverflow,  // a 16-bit counter stepped past 32767
};

// Raised where the arithmetic would trap; the toolkit's guard shows it in the fault box.
class Fault : public std::exception {
public:
    explicit Fault(FaultKind kind) : kind_(kind) {}

    FaultKind kind() const { return kind_; }
    // The system's own text, without the full stop that the fault box adds.
    const char* what() const noexcept override;

private:
    FaultKind kind_;
};

// The text of the fault box: the message and a full stop.
std::string FaultBoxText(const Fault& fault);

} // namespace core
