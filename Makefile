# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT

# Shortcuts over make.sh, for those who have make.
.PHONY: run test package fuzz
run:
	./make.sh run
test:
	./make.sh test
fuzz:
	./make.sh fuzz
package:
	./make.sh package
