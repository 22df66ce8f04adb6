// quorvel-cli amortize and biweekly.
#include "commands.h"
#include "options.h"

namespace cli {

const char* ScheduleUsage() {
    return "";
}

int RunAmortize(const std::vector<std::string>&) {
    throw UsageError("amortize is not available yet");
}
int RunBiweekly(const std::vector<std::string>&) {
    throw UsageError("biweekly is not available yet");
}

} // namespace cli
