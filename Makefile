# The README's two commands: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
RUN_ARGS ?=

.PHONY: run test deps build bench fuzz clean format-check

deps:
	@bash scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

# Opens the window where there is a display, and runs headless otherwise.
run: build
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then \
	  ./build/release/app/quorvane $(RUN_ARGS); \
	else \
	  echo "make run: no display, running headless"; \
	  ./build/release/app/quorvane --headless --frames 600 $(RUN_ARGS); \
	fi

# Unformatted sources fail the run before anything builds.
format-check: deps
	@bash scripts/check-format

# An include that points up the layers (docs/architecture.md) fails the run too; the checker tests itself first.
.PHONY: layers-check
layers-check:
	@python3 scripts/check-layers --self-test
	@python3 scripts/check-layers

test: deps format-check layers-check
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test

# Ends with one line naming every ratio above its goal; a missed goal is reported, not a failure.
bench: SHELL := /bin/bash
bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	@rm -f build/bench/ratios.txt; \
	for b in build/bench/bench/bench_*; do [ -x "$$b" ] || continue; "$$b" | tee -a build/bench/ratios.txt; \
	  [ "$${PIPESTATUS[0]}" -eq 0 ] || exit 1; done; \
	above=$$(sed -E 's/\x1b\[[0-9;]*m//g' build/bench/ratios.txt | grep 'ABOVE GOAL' | sed -E 's/: (ours \/ raw|ratio) = ([0-9.]+) \(goal <= ([0-9.]+)\).*/ \2 > \3/' | paste -sd ';' -); \
	if [ -n "$$above" ]; then echo "make bench summary: above goal: $$above"; \
	else echo "make bench summary: every ratio within its goal"; fi

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

clean:
	rm -rf build
