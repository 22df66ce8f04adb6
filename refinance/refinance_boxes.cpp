// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "refinance_boxes.h"

namespace refinance {

void RefinanceBoxes::SetBoxText(int box, const std::string& text) {
    texts.at(box - 1) = text;
    if (box == 2) {
        ProposedRateChanged(*this);
    }
}

} // namespace refinance
