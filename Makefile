# The two everyday commands: `make run` and `make test`. Both install what is
# missing, configure and build incrementally.
BUILD_DIR ?= build
ASAN_DIR  ?= build-asan
JOBS      ?= 2
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps configure build run test bench test-asan translations install clean

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

configure: $(BUILD_DIR)/CMakeCache.txt

build: deps configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

# Only the editor and what it needs (its language module among them): the tests wait for `make test`.
run: deps configure
	cmake --build $(BUILD_DIR) -j$(JOBS) --target vemra
	$(BUILD_DIR)/src/app/vemra

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j$(JOBS)

bench: build
	cmake --build $(BUILD_DIR) -j$(JOBS) --target benchmarks
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DKVOR_SANITIZE=ON
	cmake --build $(ASAN_DIR) -j$(JOBS)
	cd $(ASAN_DIR) && ASAN_OPTIONS=halt_on_error=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --output-on-failure -j$(JOBS)

# Installs the three programs, the web page, the language module, the desktop entry, icons, document type and
# manual pages under PREFIX (e.g. make install PREFIX=~/.local).
PREFIX ?= /usr/local
install: deps configure
	cmake --build $(BUILD_DIR) -j$(JOBS) --target vemra vemra-cli vemra-server
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# Refreshes the English Linguist source from the texts under translation in src/ (new texts come
# in unfinished, unused ones go); translate the new entries, then `make test` checks it is complete.
translations: configure
	cmake --build $(BUILD_DIR) --target update_translations

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR)
