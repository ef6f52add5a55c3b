# Two entry points: `make run` builds the program alone (the target velmarin
# and what it links) and starts it; `make test` builds everything (the tests,
# the benchmarks, the fuzz tree) and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Qt wants a private runtime folder; a machine without a login session (a
# container, CI, ssh without systemd) has none, and every GUI test would warn
# about it. One inside the build folder, readable only by its owner, is enough.
ifeq ($(XDG_RUNTIME_DIR),)
export XDG_RUNTIME_DIR := $(abspath $(BUILD))/runtime
endif

.PHONY: run test build program runtime-dir deps configure clean bench

deps:
	@scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

runtime-dir:
	@mkdir -p $(XDG_RUNTIME_DIR) && chmod 700 $(XDG_RUNTIME_DIR)

build: configure runtime-dir
	cmake --build $(BUILD) -j $(JOBS)

program: configure runtime-dir
	cmake --build $(BUILD) -j $(JOBS) --target velmarin

run: program
	$(BUILD)/src/app/velmarin $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Every benchmark program, their results printed as one table.
bench: build
	@rm -f $(BUILD)/bench/rows.tsv
	@for b in $(BUILD)/bench/*/bench_*; do [ -x "$$b" ] || continue; \
	  VELMARIN_BENCH_ROWS=$(abspath $(BUILD))/bench/rows.tsv QT_QPA_PLATFORM=offscreen "$$b" || exit 1; done
	@$(BUILD)/bench/support/velmarin_bench_table $(BUILD)/bench/rows.tsv

clean:
	rm -rf $(BUILD)
