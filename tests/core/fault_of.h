// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/fault.h"

#include <string>

namespace core_test {

// The fault texts, as the fault box shows them without the full stop.
inline const std::string kInvalid = "Invalid floating point operation";
inline const std::string kZeroDivide = "Floating point division by zero";
inline const std::string kOverflow = "Floating point overflow";
inline const std::string kRangeCheck = "Range check error";
inline const std::string kIntegerOverflow = "Integer overflow";
inline const std::string kNoFault;

// Runs `step` and returns the message of the Fault it raised, or an empty text when it raised
// none, so a table can name the expected fault and a failure shows which one came instead.
template <typename Step> std::string FaultOf(Step&& step) {
    try {
        step();
    } catch (const core::Fault& fault) {
        return fault.what();
    }
    return kNoFault;
}

} // namespace core_test
