// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "options.h"

#include <algorithm>

namespace cli {

namespace {

// The edits (insert, delete, replace, swap two neighbours) that turn `a` into `b`.
std::size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) {
        d[i][0] = i;
    }
    for (std::size_t j = 0; j <= b.size(); ++j) {
        d[0][j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

std::string Choices(const std::vector<const char*>& choices) {
    std::string text;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        text += i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ";
        text += choices[i];
    }
    return text;
}

} // namespace

std::optional<std::string> NearestName(const std::string& typed,
                                       const std::vector<std::string>& names) {
    std::optional<std::string> nearest;
    std::size_t best = 0;
    for (const std::string& name : names) {
        // A beginning of two letters or more counts as one edit away.
        const bool begins = typed.size() >= 2 && name.rfind(typed, 0) == 0;
        const std::size_t distance = begins ? 1 : EditDistance(typed, name);
        if (!nearest || distance < best) {
            nearest = name;
            best = distance;
        }
    }
    // Near enough: two edits, or one in three letters of a longer name.
    if (nearest && (best <= 2 || best * 3 <= typed.size())) {
        return nearest;
    }
    return std::nullopt;
}

Options::Options(const std::vector<std::string>& args, const CommandSpec& command) {
    const auto find = [&](const std::string& name) -> const OptionSpec* {
        const auto found = std::find_if(command.options.begin(), command.options.end(),
                                        [&](const OptionSpec& o) { return name == o.name; });
        return found == command.options.end() ? nullptr : &*found;
    };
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
        const OptionSpec* const option = find(name);
        if (option == nullptr) {
            std::vector<std::string> names;
            for (const OptionSpec& o : command.options) {
                names.emplace_back(o.name);
            }
            const auto nearest = NearestName(name, names);
            throw UsageError("unknown option --" + name +
                             (nearest ? "; did you mean --" + *nearest + "?" : ""));
        }
        if (values_.count(name) != 0 && !option->repeatable) {
            throw UsageError("option --" + name + " given twice");
        }
        std::vector<std::string>& values = values_[name];
        if (option->value == nullptr) {
            if (inlineValue) {
                throw UsageError("option --" + name + " takes no value");
            }
            continue;
        }
        if (!inlineValue && i + 1 >= args.size()) {
            throw UsageError("option --" + name + " needs a value");
        }
        const std::string value = inlineValue ? *inlineValue : args[++i];
        if (!option->choices.empty() &&
            std::none_of(option->choices.begin(), option->choices.end(),
                         [&](const char* choice) { return value == choice; })) {
            throw UsageError("--" + name + " takes " + Choices(option->choices));
        }
        values.push_back(value);
    }
}

std::optional<std::string> Options::value(const std::string& name) const {
    const auto found = values_.find(name);
    if (found == values_.end() || found->second.empty()) {
        return std::nullopt;
    }
    return found->second.back();
}

std::string Options::valueOr(const std::string& name, const std::string& fallback) const {
    return value(name).value_or(fallback);
}

std::vector<std::string> Options::values(const std::string& name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? std::vector<std::string>{} : found->second;
}

bool Options::anyOtherThan(const std::vector<std::string>& allowed) const {
    return std::any_of(values_.begin(), values_.end(), [&](const auto& entry) {
        return std::find(allowed.begin(), allowed.end(), entry.first) == allowed.end();
    });
}

bool Options::anyStartingWith(const std::string& prefix) const {
    return std::any_of(values_.begin(), values_.end(),
                       [&](const auto& entry) { return entry.first.rfind(prefix, 0) == 0; });
}

} // namespace cli
