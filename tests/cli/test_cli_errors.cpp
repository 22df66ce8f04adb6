// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// Every way a quorvel-cli command line, its input or its output can go wrong, as a script
// meets it: the exit status and the exact message, one line, on standard error; for the
// records of a batch, the line each gives on standard output.
#include "tests/cli/run_cli.h"
#include "tests/support/sample_loans.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// "100 000 at 8.5 %, 30 years": its payment to find, and the loan with it.
const sample_loans::NewMortgage& kSample = sample_loans::kEightAndAHalfThirtyYears;
const Args kPayment{"solve",  "--find",     "payment", "--amount",  kSample.amount,
                    "--rate", kSample.rate, "--life",  kSample.life};
const Args kLoan{"--amount",  kSample.amount, "--rate", kSample.rate,
                 "--payment", "768.91",       "--life", kSample.life};
const std::string kHeader = "find,payment,amount,rate,life\n";

Args With(Args args, const Args& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

Args Command(const char* name, const Args& more) {
    return With({name}, more);
}

// A wrong command line, and the help that tells how to write it: the command's own, once the
// command is known.
std::string Usage(const std::string& problem, const std::string& command = "") {
    return "quorvel-cli: " + problem + "\nTry 'quorvel-cli " +
           (command.empty() ? "" : command + " ") + "--help'.\n";
}

std::string RecordError(int line, const std::string& error) {
    return "{\"line\":" + std::to_string(line) + ",\"error\":\"" + error + "\"}\n";
}

// Where a case's standard input comes from and its standard output goes.
enum class Input { None, Text, Folder };
enum class Output { Collected, DevFull, ClosedPipe };

struct ErrorCase {
    const char* tag;
    Args args;
    int status;
    std::string err;      // the whole of standard error
    std::string out = ""; // the whole of standard output, when it is collected
    Input input = Input::None;
    std::string in = ""; // standard input, for Input::Text
    Output output = Output::Collected;
};

const std::string kLongLine = std::string((std::size_t{1} << 20) + 1, ',');

std::vector<ErrorCase> Cases() {
    const std::string noSpace = "quorvel-cli: cannot write standard output: No space left on "
                                "device\n";
    std::vector<ErrorCase> cases = {
        // The command line itself.
        {"no command", {}, 64, Usage("no command given")},
        {"a command that does not exist",
         {"frobnicate"},
         64,
         Usage("unknown command 'frobnicate'")},
        {"an option in place of the command", {"--bogus"}, 64, Usage("unknown option --bogus")},
        {"solve without --find",
         {"solve", "--amount", "1"},
         64,
         Usage("solve needs --find payment|amount|rate|life", "solve")},
        {"an unknown that does not exist",
         {"solve", "--find", "interest"},
         64,
         Usage("--find takes payment, amount, rate or life", "solve")},
        {"an option the command does not take", With(kPayment, {"--colour", "red"}), 64,
         Usage("unknown option --colour", "solve")},
        {"a misspelt option", With(kPayment, {"--amout", "5"}), 64,
         Usage("unknown option --amout; did you mean --amount?", "solve")},
        {"two letters swapped", Command("refinance", {"--cahs-outlay", "5"}), 64,
         Usage("unknown option --cahs-outlay; did you mean --cash-outlay?", "refinance")},
        {"the beginning of an option", Command("payoff", {"--marg", "28"}), 64,
         Usage("unknown option --marg; did you mean --marginal-tax?", "payoff")},
        {"a misspelt command",
         {"amortise"},
         64,
         Usage("unknown command 'amortise'; did you mean amortize?")},
        {"--csv without --batch", With(kPayment, {"--csv"}), 64,
         Usage("--csv goes with --batch only", "solve")},
        {"a decimal comma without --csv", Command("amortize", With(kLoan, {"--csv-decimal-comma"})),
         64, Usage("--csv-decimal-comma goes with --csv", "amortize")},
        {"a batch's decimal comma without --csv",
         {"solve", "--batch", "--csv-decimal-comma"},
         64,
         Usage("--csv-decimal-comma goes with --csv", "solve")},
        {"an option without its value",
         {"solve", "--find", "payment", "--amount"},
         64,
         Usage("option --amount needs a value", "solve")},
        {"a bare argument",
         {"solve", "--find", "payment", "100000"},
         64,
         Usage("unexpected argument '100000'", "solve")},
        {"a flag given a value", With(kPayment, {"--json=yes"}), 64,
         Usage("option --json takes no value", "solve")},
        {"an option given twice", With(kPayment, {"--amount", "5"}), 64,
         Usage("option --amount given twice", "solve")},
        {"an option given twice, once with =", With(kPayment, {"--rate=9"}), 64,
         Usage("option --rate given twice", "solve")},
        {"a flag given twice", With(kPayment, {"--json", "--json"}), 64,
         Usage("option --json given twice", "solve")},
        {"-- ends the options", With(kPayment, {"--", "--json"}), 64,
         Usage("unexpected argument '--json'", "solve")},
        {"--batch with a report",
         {"solve", "--batch", "--report", "out.pdf"},
         64,
         Usage("--batch takes no other option than --jobs, --csv and --csv-decimal-comma",
               "solve")},
        {"--batch with --json",
         {"solve", "--json", "--batch"},
         64,
         Usage("--batch takes no other option than --jobs, --csv and --csv-decimal-comma",
               "solve")},
        {"--batch with a figure",
         {"solve", "--batch", "--find", "rate"},
         64,
         Usage("--batch takes no other option than --jobs, --csv and --csv-decimal-comma",
               "solve")},
        {"--jobs without --batch", With(kPayment, {"--jobs", "2"}), 64,
         Usage("--jobs goes with --batch only", "solve")},
        {"--jobs 0",
         {"solve", "--batch", "--jobs", "0"},
         64,
         Usage("--jobs takes a whole number from 1 to 1024", "solve")},
        {"--jobs that is not a number",
         {"solve", "--batch", "--jobs", "4x"},
         64,
         Usage("--jobs takes a whole number from 1 to 1024", "solve")},
        {"amortize without every figure",
         {"amortize", "--amount", "1000"},
         64,
         Usage("amortize needs --amount, --rate, --payment and --life", "amortize")},
        {"--csv and --json together", Command("biweekly", With(kLoan, {"--csv", "--json"})), 64,
         Usage("--json and --csv cannot go together", "biweekly")},
        {"an option amortize does not take", Command("amortize", With(kLoan, {"--csvx"})), 64,
         Usage("unknown option --csvx; did you mean --csv?", "amortize")},
        {"--extra-once without its month", Command("amortize", With(kLoan, {"--extra-once", "25"})),
         64, Usage("--extra-once needs MONTH:TEXT, not '25'", "amortize")},
        {"an extra option that does not exist",
         Command("amortize", With(kLoan, {"--extra-weekly", "25"})), 64,
         Usage("unknown option --extra-weekly; did you mean --extra-yearly?", "amortize")},
        {"an extra option without its value", Command("amortize", With(kLoan, {"--extra-monthly"})),
         64, Usage("option --extra-monthly needs a value", "amortize")},
        {"an extra option given twice",
         Command("amortize", With(kLoan, {"--extra-monthly", "1", "--extra-monthly=2"})), 64,
         Usage("option --extra-monthly given twice", "amortize")},
        {"an extra option after --",
         Command("amortize", With(kLoan, {"--", "--extra-monthly", "1"})), 64,
         Usage("unexpected argument '--extra-monthly'", "amortize")},
        {"extras with --csv and --json",
         Command("amortize", With(kLoan, {"--extra-monthly", "1", "--json", "--csv"})), 64,
         Usage("--json and --csv cannot go together", "amortize")},
        {"extras without every figure",
         {"amortize", "--amount", "1000", "--extra-monthly", "1"},
         64,
         Usage("amortize needs --amount, --rate, --payment and --life", "amortize")},
        {"refinance given a pay-off option",
         {"refinance", "--rate", "9"},
         64,
         Usage("unknown option --rate", "refinance")},
        {"payoff given an option twice",
         {"payoff", "--rate", "8", "--rate", "9"},
         64,
         Usage("option --rate given twice", "payoff")},

        // Output that cannot be written.
        {"the summary to a full device", kPayment, 74, noSpace, "", Input::None, "",
         Output::DevFull},
        {"JSON to a full device", With(kPayment, {"--json"}), 74, noSpace, "", Input::None, "",
         Output::DevFull},
        {"a rejected Compute's JSON to a full device",
         {"solve", "--find", "payment", "--json"},
         74,
         noSpace,
         "",
         Input::None,
         "",
         Output::DevFull},
        {"the schedule to a full device", Command("amortize", kLoan), 74, noSpace, "", Input::None,
         "", Output::DevFull},
        {"--csv to a full device", Command("amortize", With(kLoan, {"--csv"})), 74, noSpace, "",
         Input::None, "", Output::DevFull},
        {"--report - to a full device", With(kPayment, {"--report", "-"}), 74, noSpace, "",
         Input::None, "", Output::DevFull},
        {"a batch to a full device",
         {"solve", "--batch"},
         74,
         noSpace,
         "",
         Input::Text,
         kHeader + "payment,,100000,8.5,30\n",
         Output::DevFull},
        {"a pipe whose reader has gone, SIGPIPE ignored", Command("biweekly", kLoan), 74,
         "quorvel-cli: cannot write standard output: Broken pipe\n", "", Input::None, "",
         Output::ClosedPipe},
        {"--help to a full device", {"--help"}, 74, noSpace, "", Input::None, "", Output::DevFull},

        // Batch input that cannot be read, or is not a batch.
        {"a folder as standard input",
         {"solve", "--batch"},
         74,
         "quorvel-cli: cannot read standard input: Is a directory\n",
         "",
         Input::Folder},
        {"no header",
         {"solve", "--batch"},
         64,
         Usage("--batch needs a header line: find,payment,amount,rate,life", "solve")},
        {"a header without find",
         {"solve", "--batch"},
         64,
         Usage("the batch header needs a find column", "solve"),
         "",
         Input::Text,
         "payment,amount\n"},
        {"a header with a column that is not one",
         {"solve", "--batch"},
         64,
         Usage("unknown batch column 'extra'", "solve"),
         "",
         Input::Text,
         "find,payment,amount,rate,life,extra\n"},
        {"a header naming a column twice",
         {"solve", "--batch"},
         64,
         Usage("batch column 'Rate' given twice", "solve"),
         "",
         Input::Text,
         "find,rate,Rate\n"},
        {"a header with an unclosed quote",
         {"solve", "--batch"},
         64,
         Usage("the batch header is not CSV: unclosed quote", "solve"),
         "",
         Input::Text,
         "\"find\n"},

        // Records that cannot be read: each its own line of output, and the batch exits 65.
        {"a record with more fields than the header",
         {"solve", "--batch"},
         65,
         "",
         RecordError(2, "more fields than the header"),
         Input::Text,
         "find,amount,rate,life,payment\namount,,8.5,30,768.91,\n"},
        {"an unclosed quote",
         {"solve", "--batch"},
         65,
         "",
         RecordError(2, "unclosed quote"),
         Input::Text,
         kHeader + "payment,\"100,8.5,30\n"},
        {"a quote inside an unquoted field",
         {"solve", "--batch"},
         65,
         "",
         RecordError(2, "quote inside an unquoted field"),
         Input::Text,
         kHeader + "amount,768.91,100\"000\",8.5,30\n"},
        {"text after a closing quote",
         {"solve", "--batch"},
         65,
         "",
         RecordError(2, "text after a closing quote"),
         Input::Text,
         kHeader + "amount,\"768.91\"0,,8.5,30\n"},
        {"an unknown that is not one",
         {"solve", "--batch"},
         65,
         "",
         RecordError(3, "find must be payment, amount, rate or life"),
         Input::Text,
         kHeader + "\r\ninterest,1,2,3,4\r\n"},
        {"a line longer than 1 MiB, then a case read as usual",
         {"solve", "--batch", "--jobs", "3"},
         65,
         "",
         RecordError(2, "line longer than 1 MiB") + RecordError(3, "unclosed quote"),
         Input::Text,
         kHeader + kLongLine + "\n\"\n"},
        {"a line longer than 1 MiB at the end of the input",
         {"solve", "--batch"},
         65,
         "",
         RecordError(2, "line longer than 1 MiB"),
         Input::Text,
         kHeader + kLongLine},
    };
#ifdef QUORVEL_TEST_PDF_REPORTS
    const std::string folder = ::testing::TempDir() + "/quorvel-cli-errors-folder";
    std::filesystem::create_directories(folder);
    // Two links that name each other.
    const std::string loop = folder + "/loop.pdf";
    std::filesystem::remove(loop);
    std::filesystem::remove(folder + "/back.pdf");
    std::filesystem::create_symlink("back.pdf", loop);
    std::filesystem::create_symlink("loop.pdf", folder + "/back.pdf");
    const std::vector<ErrorCase> pdf = {
        {"a report into a folder that does not exist",
         With(kPayment, {"--report", "/nonexistent/folder/x.pdf"}), 74,
         "quorvel-cli: cannot write /nonexistent/folder/x.pdf: No such file or directory\n",
         "Payment per Period        $    768.91\n"
         "Amount of Mortgage        $ 100000.00\n"
         "Interest Rate per Year           8.50 %\n"
         "Life of Mortgage (years)        30.00\n"
         "Sum of all Payments       $ 276808.85\n"},
        {"a report onto a folder", With(kPayment, {"--json", "--report", folder}), 74,
         "quorvel-cli: cannot write " + folder + ": Is a directory\n"},
        {"a report to a full device", With(kPayment, {"--json", "--report", "/dev/full"}), 74,
         "quorvel-cli: cannot write /dev/full: No space left on device\n"},
        // Used to replace the link with a regular file, silently.
        {"a report onto a looping link", With(kPayment, {"--json", "--report", loop}), 74,
         "quorvel-cli: cannot write " + loop + ": Too many levels of symbolic links\n"},
    };
    cases.insert(cases.end(), pdf.begin(), pdf.end());
#endif
    return cases;
}

TEST(CliErrors, StatusAndMessage) {
    const std::string scratch = ::testing::TempDir();
    const std::string input = scratch + "/quorvel-cli-errors." + std::to_string(getpid()) + ".in";
    for (const ErrorCase& c : Cases()) {
        SCOPED_TRACE(c.tag);
        cli_test::CliStreams streams;
        if (c.input == Input::Text) {
            std::ofstream(input, std::ios::binary) << c.in;
            streams.in = input;
        } else if (c.input == Input::Folder) {
            streams.in = scratch;
        }
        if (c.output == Output::DevFull) {
            streams.out = "/dev/full";
        }
        streams.outToClosedPipe = c.output == Output::ClosedPipe;
        const cli_test::CliRun run = cli_test::RunCli(c.args, scratch, streams);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
        // What went out before a report failed is the command's own output, shown as usual.
        if (c.output == Output::Collected && (c.status != 74 || !c.out.empty())) {
            EXPECT_EQ(run.out, c.out);
        }
    }
    std::filesystem::remove(input);
}

} // namespace
