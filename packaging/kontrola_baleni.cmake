# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it makes a package. Without dpkg-shlibdeps CPack only notes that it
# uses the dependencies given by hand, and the package would then depend on none of the Qt
# libraries the program links: it would install and fail to start. Stop instead.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
    find_program(TERVANA_SHLIBDEPS dpkg-shlibdeps NO_CACHE)
    if(NOT TERVANA_SHLIBDEPS)
        message(FATAL_ERROR "dpkg-shlibdeps is not found: without it the package would not "
            "depend on the libraries the program links. Install the Debian packages dpkg-dev "
            "and file (tools/install-deps package installs them) and run cpack again.")
    endif()
endif()
