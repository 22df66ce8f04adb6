#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
"""Writes `quorvel-cli solve --batch` input to standard output, the same bytes on every run and
every Python 3 (its own generator, not the random module).

  batch-cases.py loans UNKNOWN COUNT   typical loans whose figures agree, all finding UNKNOWN (payment, amount,
                                       rate or life; "mixed" takes the four in turn at random)
  batch-cases.py check COUNT           every kind of record the reader and a Compute meet:
                                       typical loans, texts as users type them, rejected
                                       figures, faults, odd columns, blank lines, quoted fields
"""
import sys

UNKNOWNS = ["payment", "amount", "rate", "life"]


class Lcg:
    """64-bit linear congruential generator (Knuth's MMIX constants)."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) % (1 << 64)
        return self.state >> 11

    def below(self, n):
        return self.next() % n

    def uniform(self, low, high):
        return low + (high - low) * (self.next() / float(1 << 53))

    def pick(self, items):
        return items[self.below(len(items))]


def typical(rng, find):
    box = {
        "payment": f"{rng.uniform(300, 3000):.2f}",
        "amount": str(50000 + rng.below(850001)),
        "rate": f"{rng.uniform(2, 12):.3f}",
        "life": str(rng.pick([10, 15, 20, 25, 30])),
    }
    box[find] = ""
    return [find] + [box[u] for u in UNKNOWNS]


def consistent(rng, find):
    """A loan whose four figures agree (the payment to the cent), the unknown left empty."""
    amount = 50000 + rng.below(850001)
    rate = rng.uniform(2, 12)
    life = rng.pick([10, 15, 20, 25, 30])
    monthly = rate / 1200
    payment = amount * monthly / (1 - (1 + monthly) ** (-12 * life))
    box = {"payment": f"{payment:.2f}", "amount": str(amount), "rate": f"{rate:.3f}",
           "life": str(life)}
    box[find] = ""
    return [find] + [box[u] for u in UNKNOWNS]


def odd_text(rng, text):
    """The same figure as a user might type it, or something a box refuses."""
    kind = rng.below(16)
    if kind == 0:
        return " " * (1 + rng.below(4)) + text
    if kind == 1:
        return text + " "
    if kind == 2:
        return ""
    if kind == 3:
        return rng.pick(["abc", "8.5%", "1e400", "-5", "0", "1,5", "$100", "\t7", "1e-300"])
    if kind == 4 and text:
        return f"{float(text):.6e}"
    if kind == 5:
        return rng.pick(["10000000.01", "9999999", "0.001", "99", "150", "0.5", "1000000"])
    return text


def quoted(field):
    if "," in field or '"' in field or field.startswith(" ") or field.endswith(" "):
        return '"' + field.replace('"', '""') + '"'
    return field


def check_records(rng, count):
    for _ in range(count):
        kind = rng.below(100)
        if kind == 0:
            yield ""  # a blank line is skipped
            continue
        if kind == 1:
            yield ",".join([rng.pick(["interest", "", "PAYMENT", "pay"]), "1", "2", "3", "4"])
            continue
        find = rng.pick(UNKNOWNS)
        fields = typical(rng, find)
        if kind < 40:
            fields = [fields[0]] + [odd_text(rng, f) for f in fields[1:]]
        if kind == 2:
            fields = fields[:3]  # fewer fields than the header: the rest are empty boxes
        if kind == 3 and rng.below(100) == 0:
            # The bound of the rate search is rare and slow; a few keep it covered.
            fields = ["rate", "40000000", "1", "", "0.005"]
        yield ",".join(quoted(f) if rng.below(8) == 0 else f.replace(",", "") for f in fields)


def main():
    mode = sys.argv[1]
    out = sys.stdout
    out.write("find,payment,amount,rate,life\n")
    if mode == "loans":
        find, count = sys.argv[2], int(sys.argv[3])
        rng = Lcg(2026 + UNKNOWNS.index(find) if find in UNKNOWNS else 2026)
        for _ in range(count):
            unknown = rng.pick(UNKNOWNS) if find == "mixed" else find
            out.write(",".join(consistent(rng, unknown)) + "\n")
    elif mode == "check":
        rng = Lcg(23858)
        for record in check_records(rng, int(sys.argv[2])):
            out.write(record + "\n")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
