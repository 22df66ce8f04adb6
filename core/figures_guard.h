// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <tuple>

namespace core {

// Copies the figures a Compute may store into and puts them back unless the Compute completes:
// a rejected or stopped Compute must not leave half-read inputs in the shared loan, where the
// schedules, the reports and the other windows would show them beside earlier results.
// Restore() puts them back at once (before an error box opens); the destructor does it when a
// fault ends the Compute.
template <class... Figures> class FiguresGuard {
public:
    explicit FiguresGuard(Figures&... figures) : figures_(figures...), before_(figures...) {}
    ~FiguresGuard() {
        if (!completed_) {
            Restore();
        }
    }
    FiguresGuard(const FiguresGuard&) = delete;
    FiguresGuard& operator=(const FiguresGuard&) = delete;

    void Restore() { figures_ = before_; }
    void Completed() { completed_ = true; }

private:
    std::tuple<Figures&...> figures_;
    std::tuple<Figures...> before_;
    bool completed_ = false;
};

} // namespace core
