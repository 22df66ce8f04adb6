// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "core/new_mortgage_solver.h"

#include <array>
#include <optional>
#include <string>

namespace cli {

// One Compute of the new-mortgage window on a fresh start-up.
struct SolveCase {
    core::Unknown unknown = core::Unknown::None;
    std::array<std::string, 5> boxes; // Edit1..Edit5 as typed
};

struct SolveRun {
    core::SolveOutcome outcome;
    std::array<std::string, 5> boxes; // Edit1..Edit5 after the Compute
    core::Loan loan;
    core::WorkCells cells;
    std::string message;              // the error box's text, when one was shown
    std::optional<std::string> fault; // the fault box's text, when a fault stopped it
};

SolveRun RunSolveCase(const SolveCase& input);

// The same Compute in place, for a caller that runs many: `run.boxes` hold the texts as typed
// on entry and the texts after the Compute on return; the rest of `run` starts afresh.
void RunSolveCase(core::Unknown unknown, SolveRun& run);

// The option whose box a rejected run refused ("amount"), or nullptr.
const char* RefusedOption(const SolveRun& run);

// "payment", "amount", "rate" or "life"; nullopt for anything else.
std::optional<core::Unknown> UnknownNamed(const std::string& name);

// The one-line JSON of a run, and the exit status that goes with it.
void AppendSolveJson(std::string& out, const SolveRun& run);
std::string SolveJson(const SolveRun& run);
int SolveExitStatus(const SolveRun& run);

} // namespace cli
