// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "solve_batch.h"

#include "csv_reader.h"
#include "json.h"
#include "options.h"
#include "solve_command.h"

#include <algorithm>
#include <array>
#include <string>

namespace cli {

namespace {

constexpr std::array<const char*, 5> kColumns = {"find", "payment", "amount", "rate", "life"};

void StripLineEnd(std::string& line) {
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
}

// Where each named column stands in the header; -1 for a column the header lacks.
std::array<int, 5> ReadHeader(std::istream& in) {
    std::string line;
    if (!std::getline(in, line)) {
        throw UsageError("--batch needs a header line: find,payment,amount,rate,life");
    }
    StripLineEnd(line);
    const auto names = SplitCsvRecord(line);
    if (!names) {
        throw UsageError("the batch header has an unclosed quote");
    }
    std::array<int, 5> where;
    where.fill(-1);
    for (std::size_t i = 0; i < names->size(); ++i) {
        const auto column = std::find_if(kColumns.begin(), kColumns.end(),
                                         [&](const char* c) { return (*names)[i] == c; });
        if (column == kColumns.end()) {
            throw UsageError("unknown batch column '" + (*names)[i] + "'");
        }
        where[static_cast<std::size_t>(column - kColumns.begin())] = static_cast<int>(i);
    }
    if (where[0] < 0) {
        throw UsageError("the batch header needs a find column");
    }
    return where;
}

std::string RecordError(long line, const std::string& error) {
    return JsonObject().number("line", line).string("error", error).str();
}

} // namespace

int RunSolveBatch(std::istream& in, std::ostream& out) {
    const std::array<int, 5> where = ReadHeader(in);
    int status = kExitOk;
    std::string line;
    long number = 1;
    while (std::getline(in, line)) {
        ++number;
        StripLineEnd(line);
        if (line.empty()) {
            continue;
        }
        const auto fields = SplitCsvRecord(line);
        auto field = [&](std::size_t column) -> std::string {
            const int at = where[column];
            return at >= 0 && at < static_cast<int>(fields->size())
                       ? (*fields)[static_cast<std::size_t>(at)]
                       : std::string();
        };
        const auto unknown = fields ? UnknownNamed(field(0)) : std::nullopt;
        if (!unknown) {
            out << RecordError(number, fields ? "find must be payment, amount, rate or life"
                                              : "unclosed quote")
                << '\n';
            status = std::max(status, kExitBadRecord);
            continue;
        }
        SolveCase input;
        input.unknown = *unknown;
        input.boxes = {field(1), field(2), field(3), field(4), ""};
        const SolveRun run = RunSolveCase(input);
        out << SolveJson(run) << '\n';
        status = std::max(status, SolveExitStatus(run));
    }
    return status;
}

} // namespace cli
