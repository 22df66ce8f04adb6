// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

namespace core {

// The product's name and version as the windows, the reports and --version show them; the
// version comes from the CMake project version.
inline constexpr const char* kProductName = "Quorvel";
inline constexpr const char* kVersion = QUORVEL_VERSION;                // "X.Y"
inline constexpr const char* kVersionTag = "v" QUORVEL_VERSION;         // "vX.Y"
inline constexpr const char* kVersionText = "Version " QUORVEL_VERSION; // "Version X.Y"

// The publisher's notice: under the main menu, in the About box and at the foot of every
// report.
inline constexpr const char* kPublisherNotice = "Copyright (c) 2026 Quorvel Software";
inline constexpr const char* kPublisherAddress = "https://quorvel.example";

} // namespace core
