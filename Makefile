# Halvix: build, run and test on Debian 12 (see README.md).
.PHONY: setup build summary test gui shots bench dist clean

setup:
	scripts/setup.sh

build: setup
	scripts/build.sh all

# The 29 summary lines of this machine, from the unattended mode of the x64 build.
summary: setup
	scripts/build.sh x64
	scripts/summary.sh

test:
	scripts/test.sh

# The main window on $DISPLAY, or under Xvfb with a screenshot in build/gui.png.
gui: setup
	scripts/build.sh x64
	scripts/gui.sh

# A picture of every window in build/shots/.
shots: setup
	scripts/build.sh x64
	scripts/shots.sh

bench: setup
	scripts/build.sh x64
	HALVIX_TARGETS="halvix-replay smart_decode_bench" scripts/build.sh native-release
	bench/bench.sh

# dist/halvix-VERSION.zip from a clean build of both exes, built twice and compared, then
# tested as a user gets it (scripts/dist.sh; the test starts the exes with window_ready).
dist: setup
	HALVIX_TARGETS=window_ready scripts/build.sh x64
	HALVIX_TARGETS=window_ready scripts/build.sh i686
	scripts/dist.sh

# Only what these targets make: other build folders under build/ are left alone.
clean:
	-[ -d build/wineprefix ] && WINEPREFIX=$(CURDIR)/build/wineprefix wineserver -k 2>/dev/null; true
	-for p in build/test-slots/slot-*/prefix; do [ -d "$$p" ] && WINEPREFIX=$(CURDIR)/$$p wineserver -k 2>/dev/null; done; true
	rm -rf build/native build/native-release build/x64 build/i686 build/wineprefix build/wineprefix-template build/wineprefix.log \
	    build/summary.txt build/summary.log build/gui.png build/shots build/gui.log build/cmake-*.log build/xvfb-*.log \
	    build/wineprefix-template.log build/wineprefix-template.new build/test-logs build/test-slots build/test-times.txt \
	    build/dist build/test-dist dist
