// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

namespace core {

// The product's name and version as the windows and the reports show them.
inline constexpr const char* kProductName = "Quorvel";
inline constexpr const char* kVersionTag = "v2.6";
inline constexpr const char* kVersionText = "Version 2.6";

// The publisher's notice: under the main menu, in the About box and at the foot of every
// report.
inline constexpr const char* kPublisherNotice = "Copyright (c) 2026 Quorvel Software";
inline constexpr const char* kPublisherAddress = "https://quorvel.example";

} // namespace core
