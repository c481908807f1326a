# Tuinzin: the two everyday commands are `make run` and `make test`.
JOBS ?= 2
DEV   := build/dev
ASAN  := build/asan
FUZZ  := build/fuzz

.PHONY: run test check format-check build ci-build package deps configure asan fuzz-build fuzz bench assets clean web web-serve web-test

run: deps build
	cd $(DEV)/bin && ./tuinzin

# The whole suite, with warnings as errors (the ci preset): the layout of the C++ files, the normal
# build's tests, the sanitizer build's, and a short run of every fuzzer ($$TUINZIN_FUZZ_SECONDS, 20
# when unset). Configuring prints only what it leaves out (stderr); its progress goes to /dev/null.
test: deps format-check ci-build asan fuzz-build
	ctest --test-dir $(DEV) --output-on-failure -j $(JOBS)
	ctest --test-dir $(ASAN) --output-on-failure -j $(JOBS)
	ctest --test-dir $(FUZZ) --output-on-failure -j $(JOBS) --timeout $$(( $${TUINZIN_FUZZ_SECONDS:-20} + 120 ))
	$(MAKE) web-test

# The quick loop while editing: the normal build and its tests without the slow ones (end-to-end,
# package, sound in real time, valgrind).
check: build
	ctest --test-dir $(DEV) --output-on-failure -j $(JOBS) -LE langzaam

format-check:
	scripts/check-format

# The Debian package of the normal build, in build/dev/pakket/ (install it with apt-get install ./<file>).
package: deps build
	cd $(DEV) && cpack
	@ls $(DEV)/pakket/*.deb

deps:
	@scripts/install-deps

$(DEV)/build.ninja:
	cmake --preset dev >/dev/null

build: $(DEV)/build.ninja
	cmake --build $(DEV) -j $(JOBS)

# The normal build with warnings as errors, in the same folder.
ci-build:
	cmake --preset ci >/dev/null
	cmake --build $(DEV) -j $(JOBS)

# The sanitizer build covers the layers without windows: the core and the media parsers.
$(ASAN)/build.ninja:
	cmake --preset asan >/dev/null

asan: $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)

$(FUZZ)/build.ninja:
	cmake --preset fuzz >/dev/null

fuzz-build: $(FUZZ)/build.ninja
	cmake --build $(FUZZ) -j $(JOBS)

# Longer fuzzing runs, by hand: make fuzz FUZZ_SECONDS=600 (or TUINZIN_FUZZ_SECONDS=600 make fuzz).
# The seconds reach the fuzzers through the environment of this one run; nothing is kept.
FUZZ_SECONDS ?= $(or $(TUINZIN_FUZZ_SECONDS),300)
fuzz: deps fuzz-build
	TUINZIN_FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --test-dir $(FUZZ) --output-on-failure --timeout $$(( $(FUZZ_SECONDS) + 120 ))

bench: deps build
	scripts/run-benchmarks

# Builds our generators and writes the pictures, sounds and tunes in assets/ again.
assets: deps $(DEV)/build.ninja
	cmake --build $(DEV) --target assets -j $(JOBS)

# The browser edition: the core as WebAssembly and the page, a static folder in build/web/.
web: deps
	scripts/build-web

WEB_PORT ?= 8123
web-serve: web
	@echo "Tuinzin in de browser: http://localhost:$(WEB_PORT)/"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory build/web

# The WebAssembly core against the native one, and the page in a real browser (chromium).
web-test: web $(DEV)/build.ninja
	cmake --build $(DEV) --target kernproef -j $(JOBS)
	tests/web/kernvergelijking $(DEV)/bin/kernproef build/web-core/module/kernproef_wasm.js
	cd web && for t in ../tests/web/*.test.mjs; do echo "== $$t"; node $$t ../build/web || exit 1; done

clean:
	rm -rf build
