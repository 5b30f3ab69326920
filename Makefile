# make run   builds the suite and starts it in this terminal
# make test  builds everything and runs every test
BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all build run test bench fuzz fuzz-run clean

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/kova

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/kova_bench

fuzz:
	cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DKOVA_FUZZ=ON -DKOVA_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS)

# A short bounded run of the record decoders' fuzzer.
FUZZ_SECONDS ?= 20
fuzz-run:
	cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DKOVA_FUZZ=ON -DKOVA_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS) --target fuzz_records
	build-fuzz/fuzz_records -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1

clean:
	rm -rf $(BUILD) build-fuzz
