#!/bin/sh
# Builds the Debian package build-package/vellix_<version>_<arch>.deb: installs
# the Debian packages that are missing, builds the programs and the manual
# with Debian's compiler flags (hardening included) in build-package/, makes
# the package with CPack and has lintian check it.
set -eu
cd "$(dirname "$0")/.."
sh tools/setup.sh --packages-only

# As Debian builds its packages: no build type of CMake's, the flags of
# dpkg-buildflags with every hardening feature.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CFLAGS=$(dpkg-buildflags --get CFLAGS)
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CFLAGS CXXFLAGS LDFLAGS
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF >/dev/null
cmake --build build-package

rm -f build-package/vellix_*.deb
cpack --config build-package/CPackConfig.cmake -B build-package >/dev/null
rm -rf build-package/_CPack_Packages
for deb in build-package/vellix_*.deb; do
    # Each info tag kept is overridden in packaging/lintian-overrides, with its reason.
    lintian --fail-on error,warning,info "$deb"
    echo "Built $deb"
done
