# `make run` and `make test` do all set-up themselves. PRESET=dev builds faster, and runs slower.
PRESET ?= release
BUILD = build/$(PRESET)
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 180

.PHONY: run second-player test lint format screenshots bench sanitize fuzz setup configure display

run: display setup
	cmake --preset release
	cmake --build build/release --target jubolark
	scripts/run.sh

# A second window on the server that `make run` started, for a second player.
second-player: display
	scripts/second-player.sh

test: configure
	cmake --build $(BUILD)
	ctest --test-dir $(BUILD) --parallel $(JOBS) --output-on-failure

lint: configure
	cmake --build $(BUILD) --target jubolark
	PRESET=$(PRESET) scripts/lint.sh

format:
	find src tests cmake $(wildcard bench) -name '*.cpp' -o -name '*.h' | xargs clang-format -i

screenshots: configure
	cmake --build $(BUILD) --target screenshots
	rm -rf build/screenshots
	$(BUILD)/screenshots

# ROWS="News Stream" measures only those; bench/main.cpp has their names.
bench: setup
	cmake --preset release
	cmake --build build/release --target benchmarks
	build/release/benchmarks $(ROWS)

sanitize:
	$(MAKE) test PRESET=sanitize

fuzz: setup
	cmake --preset sanitize
	cmake --build build/sanitize --target fuzzers
	scripts/fuzz.sh $(FUZZ_SECONDS)

setup:
	scripts/setup.sh

configure: setup
	cmake --preset $(PRESET)

display:
	@test -n "$$DISPLAY$$WAYLAND_DISPLAY" || { \
	    echo "There is no display to open the window on. To run without one: make setup && xvfb-run -a make run"; \
	    exit 1; }
