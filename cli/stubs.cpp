// Commands whose computations are not built yet.
#include "commands.h"
#include "options.h"

namespace cli {

// Gives amortize, biweekly, refinance and payoff handlers that ignore their arguments and always
// throw UsageError, so the command table can list them and no call returns a status.
int RunAmortize(const std::vector<std::string>&) { throw UsageError("amortize is not available yet"); }
int RunBiweekly(const std::vector<std::string>&) { throw UsageError("biweekly is not available yet"); }
int RunRefinance(const std::vector<std::string>&) { throw UsageError("refinance is not available yet"); }
int RunPayoff(const std::vector<std::string>&) { throw UsageError("payoff is not available yet"); }

} // namespace cli
