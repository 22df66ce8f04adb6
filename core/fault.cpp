// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "fault.h"

namespace core {

// Maps each fault kind to a fixed message, to which FaultBoxText adds the full stop for the box.
// The messages are string literals, so the pointer from what() stays valid after the Fault is
// gone.
const char* Fault::what() const noexcept {
    switch (kind_) {
    case FaultKind::InvalidOperation:
        return "Invalid floating point operation";
    case FaultKind::ZeroDivide:
        return "Floating point division by zero";
    case FaultKind::Overflow:
        return "Floating point overflow";
    case FaultKind::RangeCheck:
        return "Range check error";
    case FaultKind::IntegerOverflow:
        return "Integer overflow";
    }
    return "Invalid floating point operation";
}

std::string FaultBoxText(const Fault& fault) {
    return std::string(fault.what()) + ".";
}

} // namespace core
