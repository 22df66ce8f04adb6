// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The arithmetic that `solve --batch` wraps, in process: the new-mortgage Compute of every case
// of a batch file (its boxes read and checked, the loan solved, the five box texts written), each
// on a fresh loan, without reading the file, splitting records or writing JSON.
//   batch-compute CASES.csv RUNS
// prints, for each run, the seconds one pass over the cases took. The file is one that
// bench/batch-cases.py writes: the header find,payment,amount,rate,life and plain fields.
#include "core/fault.h"
#include "core/loan.h"
#include "core/new_mortgage_boxes.h"
#include "core/new_mortgage_solver.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Case {
    core::Unknown unknown = core::Unknown::None;
    std::array<std::string, 5> boxes;
};

std::vector<Case> ReadCases(const char* path) {
    std::ifstream file(path);
    std::vector<Case> cases;
    std::string line;
    std::getline(file, line); // the header
    while (std::getline(file, line)) {
        std::vector<std::string> fields(1);
        for (const char c : line) {
            if (c == ',') {
                fields.emplace_back();
            } else {
                fields.back() += c;
            }
        }
        fields.resize(5);
        Case c;
        c.unknown = fields[0] == "payment"  ? core::Unknown::Payment
                    : fields[0] == "amount" ? core::Unknown::Amount
                    : fields[0] == "rate"   ? core::Unknown::Rate
                                            : core::Unknown::Life;
        c.boxes = {fields[1], fields[2], fields[3], fields[4], ""};
        cases.push_back(std::move(c));
    }
    return cases;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: batch-compute CASES.csv RUNS\n");
        return 64;
    }
    const std::vector<Case> cases = ReadCases(argv[1]);
    const int runs = std::atoi(argv[2]);
    double checksum = 0;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (const Case& c : cases) {
            core::NewMortgageBoxes view;
            view.texts = c.boxes;
            core::Loan loan;
            core::WorkCells cells;
            core::RateSearchCells search;
            try {
                core::SolveNewMortgage(c.unknown, view, loan, cells, search);
            } catch (const core::Fault&) {
                // a fault stops the Compute where it happened, as in the batch
            }
            checksum += static_cast<double>(loan.SumOfPayments) + view.texts[4].size();
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::printf("%.9f\n", took.count());
    }
    std::fprintf(stderr, "checksum %.6g\n", checksum);
    return 0;
}
