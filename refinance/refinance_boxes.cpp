// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "refinance_boxes.h"

namespace refinance {

void RefinanceBoxes::Type(RefinanceBox box, const std::string& text) {
    SetBoxText(box, text);
    if (box == RefinanceBox::ProposedRate) {
        ProposedRateChanged(*this);
    }
}

} // namespace refinance
