# Thin wrapper over CMake. `make run` and `make test` are the two set-up
# commands: each installs what is missing, configures, builds and runs.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# BUILD_TARGETS limits the build to some targets; CTEST_ARGS goes to ctest, e.g.
# CTEST_ARGS="-L engine-threads" or CTEST_ARGS="-R EventsContainer".
BUILD_TARGETS ?=
CTEST_ARGS ?=
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: all deps configure build run test bench package install asan tsan fuzz format-check clean

all: build

deps:
	@./scripts/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD_DIR)/CMakeCache.txt ] || { [ ! -f $(BUILD_DIR)/build.ninja ] && [ ! -f $(BUILD_DIR)/Makefile ]; }; then \
	  cmake -S . -B $(BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS); \
	fi

build: configure
	cmake --build $(BUILD_DIR) --parallel $(JOBS) $(if $(BUILD_TARGETS),--target $(BUILD_TARGETS))

# Starts the program from the portable program folder build/bin. Without a
# display it runs under Xvfb.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD_DIR)/bin/orvanta; \
	else \
	  echo "No display: running under xvfb-run"; xvfb-run -a $(BUILD_DIR)/bin/orvanta; \
	fi

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS) $(CTEST_ARGS)

bench: build
	$(BUILD_DIR)/bin/orvanta-bench

# A Debian package of the build (build/orvanta_<version>_<arch>.deb), installable
# with `apt-get install ./build/orvanta_*.deb`; or an install under PREFIX.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# Developer builds: address + undefined behaviour sanitizers, thread sanitizer,
# and the libFuzzer targets (clang). The sanitizer builds leave out the benchmarks
# and the fuzz targets; a finding fails the test that shows it (tests/CMakeLists.txt
# sets the sanitizer options). CI runs the whole suite under asan and the tests
# labelled engine-threads under tsan:
#   make tsan BUILD_TARGETS=test_engine CTEST_ARGS="-L engine-threads"
asan:
	$(MAKE) test BUILD_DIR=build-asan BUILD_TYPE=Debug \
	  CMAKE_FLAGS="$(CMAKE_FLAGS) -DORVANTA_SANITIZE=address,undefined -DORVANTA_BUILD_BENCH=OFF -DORVANTA_BUILD_FUZZ=OFF"

tsan:
	$(MAKE) test BUILD_DIR=build-tsan BUILD_TYPE=Debug \
	  CMAKE_FLAGS="$(CMAKE_FLAGS) -DORVANTA_SANITIZE=thread -DORVANTA_BUILD_BENCH=OFF -DORVANTA_BUILD_FUZZ=OFF"

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DORVANTA_BUILD_FUZZ=ON -DORVANTA_BUILD_TESTS=OFF -DORVANTA_BUILD_BENCH=OFF \
	  -DORVANTA_SANITIZE=address,undefined
	cmake --build build-fuzz --parallel $(JOBS) --target fuzz_inifile fuzz_setfile fuzz_settings fuzz_scheme fuzz_language

format-check: deps
	@./scripts/check-format.sh

clean:
	rm -rf build build-asan build-tsan build-fuzz
