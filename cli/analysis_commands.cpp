// quorvel-cli refinance and payoff.
#include "commands.h"
#include "options.h"

namespace cli {

const char* AnalysisUsage() {
    return "";
}

int RunRefinance(const std::vector<std::string>&) {
    throw UsageError("refinance is not available yet");
}
int RunPayoff(const std::vector<std::string>&) {
    throw UsageError("payoff is not available yet");
}

} // namespace cli
