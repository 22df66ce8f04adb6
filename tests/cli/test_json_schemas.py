#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
"""Every shape of quorvel-cli's --json output, as the built program writes it, against the
published JSON Schema of its command (docs/schemas/): solved, refused, faulted and, for the
batch, unreadable records. A key the schema does not name fails, so the schema stays the whole
of the output.
    tests/cli/test_json_schemas.py QUORVEL_CLI SCHEMA_DIR"""
import json
import pathlib
import subprocess
import sys

import jsonschema

LOAN = ["--amount", "100000", "--rate", "8.5", "--payment", "768.91", "--life", "30"]
REFINANCE = ["--current-rate", "9", "--proposed-rate", "7", "--balance", "80000",
             "--payment", "804.62", "--new-balance", "80000", "--cash-outlay", "2000",
             "--proposed-life", "30"]
PAYOFF = ["--rate", "8", "--marginal-tax", "28", "--capital-gains-tax", "20"]
COSTS = ["--amount", "162000", "--rate", "3.875", "--life", "30", "--points", "0.25",
         "--fees", "1397", "--prepaid-interest-days", "15", "--property-value", "180000",
         "--mortgage-insurance", "82"]

# (schema, command line, standard input, exit status)
CASES = [
    ("solve", ["solve", "--find", "payment", "--amount", "100000", "--rate", "8.5",
               "--life", "30"], None, 0),
    ("solve", ["solve", "--find", "rate", "--payment", "768.91", "--amount", "100000",
               "--life", "30"], None, 0),
    ("solve", ["solve", "--find", "payment", "--amount", "10000000.01", "--rate", "8.5",
               "--life", "30"], None, 1),
    ("solve", ["solve", "--find", "rate", "--payment", "40000000", "--amount", "1",
               "--life", "0.005"], None, 1),
    ("solve", ["solve", "--find", "payment", "--amount", "100000", "--rate", "0",
               "--life", "30"], None, 2),
    ("solve-batch", ["solve", "--batch", "--jobs", "2"],
     "find,payment,amount,rate,life\npayment,,100000,8.5,30\nrate,768.91,100000,,30\n"
     "amount,x,,8.5,30\npayment,,100,0,30\nrate,40000000,1,,0.005\n\"open\ninterest,1,2,3,4\n",
     65),
    ("amortize", ["amortize"] + LOAN, None, 0),
    ("amortize", ["amortize", "--amount", "1e39", "--rate", "12", "--payment", "100",
                  "--life", "1"], None, 2),
    ("amortize", ["amortize", "--amount", "1000", "--rate", "12", "--payment", "1,000",
                  "--life", "1"], None, 1),
    ("amortize", ["amortize"] + LOAN + ["--extra-monthly", "100", "--extra-once", "12:5000"],
     None, 0),
    ("amortize", ["amortize"] + LOAN + ["--extra-monthly", "-5"], None, 1),
    ("amortize", ["amortize", "--amount", "1000", "--rate", "12", "--payment", "100",
                  "--life", "2731", "--extra-monthly", "1"], None, 2),
    ("biweekly", ["biweekly"] + LOAN, None, 0),
    ("biweekly", ["biweekly", "--amount", "1000", "--rate", "13", "--payment", "100",
                  "--life", "1261"], None, 2),
    ("biweekly", ["biweekly", "--amount", "x", "--rate", "13", "--payment", "100",
                  "--life", "1"], None, 1),
    ("refinance", ["refinance"] + REFINANCE, None, 0),
    ("refinance", ["refinance"] + REFINANCE + ["--discount-rate", "150"], None, 1),
    ("refinance", ["refinance", "--proposed-rate", "7"], None, 1),
    ("refinance", ["refinance"] + REFINANCE + ["--discount-rate", "-1200"], None, 2),
    ("payoff", ["payoff"] + PAYOFF, None, 0),
    ("payoff", ["payoff", "--rate", "8", "--marginal-tax", "101"], None, 1),
    ("payoff", ["payoff", "--rate", "1e39"], None, 2),
    ("costs", ["costs"] + COSTS, None, 0),
    ("costs", ["costs"] + COSTS + ["--closing-date", "2013-04-15", "--first-payment-date",
                                   "2013-06-01", "--disclosed-apr", "4.3",
                                   "--disclosed-finance-charge", "120000"], None, 0),
    ("costs", ["costs", "--amount", "162000", "--rate", "3.875", "--life", "30"], None, 0),
    ("costs", ["costs", "--amount", "162000", "--rate", "3.875", "--life", "30.01"], None, 1),
    ("apr", ["apr", "--amount-financed", "5000", "--payment", "230x24"], None, 0),
    ("apr", ["apr", "--amount-financed", "1000", "--payment", "1080x1", "--advance-date",
             "1978-01-03", "--first-payment-date", "1978-09-15", "--disclosed-apr", "11"],
     None, 0),
    ("apr", ["apr", "--amount-financed", "5000", "--payment", "230"], None, 1),
]


def main():
    cli, schema_dir = sys.argv[1], pathlib.Path(sys.argv[2])
    schemas = {}
    failures = 0
    for name, args, stdin, status in CASES:
        if name not in schemas:
            schema = json.loads((schema_dir / f"{name}.schema.json").read_text())
            jsonschema.Draft202012Validator.check_schema(schema)
            schemas[name] = jsonschema.Draft202012Validator(schema)
        if name != "solve-batch":
            args = args + ["--json"]
        run = subprocess.run([cli] + args, input=stdin or "", capture_output=True, text=True,
                             check=False)
        lines = run.stdout.splitlines()
        problems = [] if run.returncode == status else [f"exit {run.returncode}, not {status}"]
        if not lines:
            problems.append("no output")
        for line in lines:
            problems += [e.message for e in schemas[name].iter_errors(json.loads(line))]
        if problems:
            failures += 1
            print(f"FAILED {' '.join(args)}:", *problems, sep="\n  ", file=sys.stderr)
    print(f"{len(CASES) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
