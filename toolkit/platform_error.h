// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>
#include <string>

namespace toolkit {

// An error of the window or printing platform ("Printer selected is not valid", "Printing in
// progress", "Unable to insert a line"), reported like an arithmetic fault.
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace toolkit
