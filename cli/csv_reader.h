// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cli {

// Splits one CSV record into its fields: commas separate, a field in double quotes may hold
// commas and doubled quotes. Blanks are kept, since they are part of a box's text. Returns
// nullopt for a record whose quotes do not close.
std::optional<std::vector<std::string>> SplitCsvRecord(const std::string& record);

} // namespace cli
