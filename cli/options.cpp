// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "options.h"

#include <algorithm>

namespace cli {

namespace {

bool Contains(std::initializer_list<const char*> names, const std::string& name) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

} // namespace

Options::Options(const std::vector<std::string>& args, std::initializer_list<const char*> valued,
                 std::initializer_list<const char*> flags) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            // No command takes operands, so whatever follows the end of the options is wrong.
            if (i + 1 < args.size()) {
                throw UsageError("unexpected argument '" + args[i + 1] + "'");
            }
            break;
        }
        if (arg == "--help" || arg == "-h") {
            throw HelpRequested{};
        }
        if (arg.rfind("--", 0) != 0) {
            throw UsageError("unexpected argument '" + arg + "'");
        }
        std::string name = arg.substr(2);
        std::optional<std::string> inlineValue;
        if (const auto eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        const bool isFlag = Contains(flags, name);
        if (!isFlag && !Contains(valued, name)) {
            throw UsageError("unknown option --" + name);
        }
        if (values_.count(name) != 0 || flags_.count(name) != 0) {
            throw UsageError("option --" + name + " given twice");
        }
        if (isFlag) {
            if (inlineValue) {
                throw UsageError("option --" + name + " takes no value");
            }
            flags_.insert(name);
        } else if (inlineValue) {
            values_[name] = *inlineValue;
        } else if (i + 1 < args.size()) {
            values_[name] = args[++i];
        } else {
            throw UsageError("option --" + name + " needs a value");
        }
    }
}

std::optional<std::string> Options::value(const std::string& name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string Options::valueOr(const std::string& name, const std::string& fallback) const {
    return value(name).value_or(fallback);
}

bool Options::anyOtherThan(std::initializer_list<const char*> allowed) const {
    const auto other = [&](const std::string& name) { return !Contains(allowed, name); };
    return std::any_of(flags_.begin(), flags_.end(), other) ||
           std::any_of(values_.begin(), values_.end(),
                       [&](const auto& entry) { return other(entry.first); });
}

} // namespace cli
