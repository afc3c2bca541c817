# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build setup lint format bench e2e clean web test-wasm test-web fuzz test-sanitize

setup:
	@scripts/setup

# A unity build (QUORBIT_UNITY=OFF for one object per file): batches of files
# share the parse of the same heavy headers (nlohmann/json, gtest, httplib),
# which halves the compile time of a clean build. QUORBIT_WERROR=ON/OFF is
# passed on only when set, so a folder keeps its own (a switch rebuilds all).
build: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $${QUORBIT_WERROR:+-DQUORBIT_WERROR=$$QUORBIT_WERROR} \
	  -DCMAKE_UNITY_BUILD=$${QUORBIT_UNITY:-ON} -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 >/dev/null
	@scripts/timed "native build" cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/quorbit

# The static web build ($(BUILD)/web): the core compiled to WebAssembly with
# Emscripten in $(BUILD_WASM), and the front end in its web mode (its view
# types come from the native build). A unity build: Emscripten's clang spends
# most of each file in the same library headers, so files are compiled in batches.
BUILD_WASM ?= $(BUILD)-wasm
web: build
	@emcmake cmake -S . -B $(BUILD_WASM) -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_UNITY_BUILD=ON \
	  -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 -DQUORBIT_NATIVE_BIN=$(abspath $(BUILD))/quorbit >/dev/null
	@NODE_PATH=/usr/share/nodejs scripts/timed "web build: core" cmake --build $(BUILD_WASM) --target quorbit_core_wasm -j $(JOBS)
	@QUORBIT_CORE_DIR=$(BUILD_WASM) QUORBIT_WEB_OUT=$(BUILD)/web scripts/timed "web build: front end" npm run --silent build:web

# The browser build's core under Node: its bridge, the table tests shared with
# the native build, and one database passed between the two builds.
test-wasm: web
	@NODE_PATH=/usr/share/nodejs scripts/timed "web build: tests" cmake --build $(BUILD_WASM) --target quorbit_web_tests -j $(JOBS)
	@cd $(BUILD_WASM) && $(CURDIR)/scripts/timed "web build: tests run" ctest --output-on-failure -j $(JOBS)

# Those, then the web build's browser journey, served by a plain static server.
test-web: test-wasm
	BUILD=$(BUILD) e2e/run tests/web-build.spec.ts

# ESLint over the front end, module screens and browser tests (a warning
# fails), the TypeScript layout of Prettier and the C++ layout of .clang-format.
lint: setup
	@scripts/timed "lint: ESLint and Prettier" npm run --silent lint
	@scripts/timed "lint: C++ layout" scripts/check-format

# Rewrites the C++ files in the layout of .clang-format and the TypeScript
# files in Prettier's.
format: setup
	scripts/check-format --fix
	npm run --silent format

# The browser suite includes the web build's journey (web-build.spec.ts).
# The C++ suite runs at the fixtures' fixed instant, then again with every
# fixture's clock at one of scripts/test-dates' awkward instants (a different
# one each day), so a date fault shows in CI.
test: build lint test-wasm
	@cd $(BUILD) && $(CURDIR)/scripts/timed "C++ tests" ctest --output-on-failure -j $(JOBS)
	@BUILD=$(BUILD) JOBS=$(JOBS) scripts/timed "C++ tests at another instant" scripts/test-dates --one
	@scripts/timed "browser tests" e2e/run

e2e: build
	e2e/run

bench: build
	scripts/bench

# libFuzzer over every reader of outside input (fuzz/), built by clang with
# AddressSanitizer and UndefinedBehaviorSanitizer in a folder of its own.
# Each target runs FUZZ_SECONDS over its seed corpus; what it learns stays in
# $(BUILD_FUZZ)/found/<target>, and a crash is written to $(BUILD_FUZZ)/
# (copy it into fuzz/corpus/<target>/ once fixed: make test replays it).
BUILD_FUZZ ?= $(BUILD)-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = bridge_request record_schemas backup_reader sync_answers sync_server image_shrinker typed_values \
  sqlite_import recipe_text
fuzz:
	@CC=clang-14 CXX=clang++-14 cmake -S . -B $(BUILD_FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORBIT_FUZZ=ON \
	  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 >/dev/null
	@scripts/timed "fuzz build" cmake --build $(BUILD_FUZZ) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@for target in $(FUZZ_TARGETS); do \
	  mkdir -p $(BUILD_FUZZ)/found/$$target; \
	  echo "fuzzing $$target for $(FUZZ_SECONDS) s"; \
	  $(BUILD_FUZZ)/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -timeout=20 -rss_limit_mb=4096 \
	    -print_final_stats=1 -artifact_prefix=$(BUILD_FUZZ)/$$target- \
	    $(BUILD_FUZZ)/found/$$target fuzz/corpus/$$target >$(BUILD_FUZZ)/$$target.log 2>&1; status=$$?; \
	  grep -E "stat::number_of_executed_units|ERROR|SUMMARY|Test unit written" $(BUILD_FUZZ)/$$target.log; \
	  test $$status -eq 0 || exit 1; \
	done

# The C++ suite built and run once with AddressSanitizer and UndefinedBehavior-
# Sanitizer (freed memory is not wiped there, so the memory-scan tests skip).
BUILD_SANITIZE ?= $(BUILD)-sanitize
test-sanitize:
	@cmake -S . -B $(BUILD_SANITIZE) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORBIT_SANITIZE=ON \
	  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 >/dev/null
	@scripts/timed "sanitized build" cmake --build $(BUILD_SANITIZE) -j $(JOBS)
	@cd $(BUILD_SANITIZE) && ASAN_OPTIONS=detect_leaks=1 $(CURDIR)/scripts/timed "sanitized C++ tests" ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD_WASM)
