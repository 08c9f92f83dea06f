# The two set-up commands: `make run` and `make test`. Both install what is
# missing, configure and build first.
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD)

# The program reads KordMavren.con from its working folder and writes
# KordMavren.out there; run/ is that folder, seeded with the shipped data.
run: build
	@mkdir -p run
	@[ -f run/KordMavren.con ] || cp data/KordMavren.con run/
	cd run && ../$(BUILD)/src/app/KordMavren

test: build
	cd $(BUILD) && ctest --output-on-failure -j2

clean:
	rm -rf $(BUILD)
