# The two set-up commands: `make run` and `make test`. Both install what is
# missing, configure and build first.
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: all deps configure build program run test test-sanitize test-fresh fuzz package install screenshots format translations clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD)

# The program alone, without the test suites.
program: configure
	@cmake --build $(BUILD) --target KordMavren

# The program reads KordMavren.con from its working folder and writes
# KordMavren.out there; run/ is that folder, seeded with the shipped data.
run: program
	@mkdir -p run
	@[ -f run/KordMavren.con ] || cp data/KordMavren.con run/
	cd run && ../$(BUILD)/src/app/KordMavren

test: build
	@scripts/run-tests.sh $(BUILD)

# The whole suite again under AddressSanitizer and UBSan, in its own folder;
# a finding fails the test that made it. lsan.supp says what is left out.
ASAN_BUILD ?= build-asan
SANITIZE = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
SANITIZE_ENV = UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp
test-sanitize: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DKORD_HARDENING=OFF -DCMAKE_CXX_FLAGS="$(SANITIZE)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)" >/dev/null
	@$(SANITIZE_ENV) cmake --build $(ASAN_BUILD)
	@$(SANITIZE_ENV) scripts/run-tests.sh $(ASAN_BUILD)

# `make test` as a new user meets it: on a freshly made Debian 12 root, in
# namespaces of its own, from a clean clone of the committed HEAD (as root;
# the base root is cached). FRESH_FLAGS: --timeout S, --refresh, --keep.
FRESH_FLAGS ?=
test-fresh:
	scripts/fresh-machine-check.sh $(FRESH_FLAGS)

# libFuzzer targets (clang, installed on demand), FUZZ_SECONDS each.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/install-deps.sh fuzz
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DKORD_BUILD_FUZZ=ON -DKORD_HARDENING=OFF \
	  -DKORD_BUILD_GUI=OFF -DKORD_BUILD_TESTS=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD)
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The Debian package (build/kordmavren_*.deb) and a plain install
# (PREFIX=/usr/local by default; DESTDIR works as usual).
package: build
	cd $(BUILD) && cpack -G DEB

PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# Pictures of the window for README.md, taken from the real program under Xvfb.
screenshots: build
	@rm -rf $(BUILD)/shots && mkdir -p $(BUILD)/shots docs
	@cp data/KordMavren.con $(BUILD)/shots/
	cd $(BUILD)/shots && xvfb-run -a -s "-screen 0 1024x768x24" ../tools/make_screenshots $(CURDIR)/docs
	cd $(BUILD)/shots && xvfb-run -a -s "-screen 0 1024x768x24" ../tools/make_screenshots $(CURDIR)/docs --english
	@mkdir -p $(BUILD)/shots/config/qt6ct && cp tools/qt6ct-dark.conf $(BUILD)/shots/config/qt6ct/qt6ct.conf
	cd $(BUILD)/shots && XDG_CONFIG_HOME=$$PWD/config QT_QPA_PLATFORMTHEME=qt6ct \
	  xvfb-run -a -s "-screen 0 1024x768x24" ../tools/make_screenshots $(CURDIR)/docs --prefix dark
	pdftoppm -png -r 80 -singlefile $(BUILD)/shots/KordMavren.pdf docs/report-page

# Benchmarks in their own Release build (docs/performance.md): the core
# alone, the command line, then the program's start-up and progress under
# Xvfb. Each prints its targets after the table.
BENCH_BUILD ?= build-bench
BENCH_FLAGS ?= --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true
XVFB = xvfb-run -a -s "-screen 0 1024x768x24"
.PHONY: bench
bench: deps
	@cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORD_BUILD_BENCH=ON \
	  -DKORD_BUILD_TESTS=OFF >/dev/null
	@cmake --build $(BENCH_BUILD)
	$(BENCH_BUILD)/bench/core_bench $(BENCH_FLAGS)
	$(BENCH_BUILD)/bench/command_line_bench $(BENCH_FLAGS)
	$(XVFB) $(BENCH_BUILD)/bench/startup_bench $(BENCH_FLAGS)
	$(XVFB) $(BENCH_BUILD)/bench/progress_bench $(BENCH_FLAGS)

# Formats every C++ source as .clang-format says; `make test` checks it.
format: deps
	git ls-files -- '*.cpp' '*.h' | xargs clang-format -i

# Brings translations/kordmavren_en.ts up to date with the sources; what is
# new comes in unfinished, for Qt Linguist. `make test` checks that none is.
translations: deps
	scripts/update-translations.sh

clean:
	rm -rf $(BUILD)
