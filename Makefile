# Shortcuts over make.sh, for those who have make.
.PHONY: run test
run:
	./make.sh run
test:
	./make.sh test
