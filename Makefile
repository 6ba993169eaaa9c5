# Thin wrapper over CMake. `make run` and `make test` are the two set-up
# commands: each installs what is missing, configures, builds and runs.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: all deps configure build run test bench asan tsan fuzz clean

all: build

deps:
	@./scripts/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD_DIR)/CMakeCache.txt ] || { [ ! -f $(BUILD_DIR)/build.ninja ] && [ ! -f $(BUILD_DIR)/Makefile ]; }; then \
	  cmake -S . -B $(BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS); \
	fi

build: configure
	cmake --build $(BUILD_DIR) --parallel $(JOBS)

# Starts the program from the portable program folder build/bin. Without a
# display it runs under Xvfb.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD_DIR)/bin/orvanta; \
	else \
	  echo "No display: running under xvfb-run"; xvfb-run -a $(BUILD_DIR)/bin/orvanta; \
	fi

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS)

bench: build
	$(BUILD_DIR)/bin/orvanta-bench

# Developer builds: address + undefined behaviour sanitizers, thread sanitizer,
# and the libFuzzer targets (clang).
asan:
	$(MAKE) test BUILD_DIR=build-asan BUILD_TYPE=Debug CMAKE_FLAGS="-DORVANTA_SANITIZE=address,undefined -DORVANTA_BUILD_BENCH=OFF"

tsan:
	$(MAKE) test BUILD_DIR=build-tsan BUILD_TYPE=Debug CMAKE_FLAGS="-DORVANTA_SANITIZE=thread -DORVANTA_BUILD_BENCH=OFF"

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DORVANTA_BUILD_FUZZ=ON -DORVANTA_BUILD_TESTS=OFF -DORVANTA_BUILD_BENCH=OFF \
	  -DORVANTA_SANITIZE=address,undefined
	cmake --build build-fuzz --parallel $(JOBS) --target fuzz_inifile fuzz_setfile fuzz_settings fuzz_scheme fuzz_language

clean:
	rm -rf build build-asan build-tsan build-fuzz
