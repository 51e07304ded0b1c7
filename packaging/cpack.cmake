# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 quenlad
# The Debian package: `cpack` in the build folder makes plimor_<version>_<arch>.deb, which
# installs under /usr with the libraries it needs as dependencies (found by dpkg-shlibdeps
# from dpkg-dev). A packager puts their own name and address as the maintainer.
set(PLIMOR_PACKAGE_MAINTAINER "quenlad <quenlad@users.noreply.github.com>" CACHE STRING
    "The Debian package's maintainer, as \"Name <address>\"")
if(NOT PLIMOR_PACKAGE_MAINTAINER MATCHES "^[^<>]*[^<> ] <[^<>@ ]+@[^<>@ ]+>$")
    message(FATAL_ERROR "PLIMOR_PACKAGE_MAINTAINER must read \"Name <address>\", "
                        "not \"${PLIMOR_PACKAGE_MAINTAINER}\"")
endif()

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "plimor")
set(CPACK_PACKAGE_VENDOR "quenlad")
set(CPACK_PACKAGE_CONTACT "${PLIMOR_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PLIMOR_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classic Winamp skin maker")
# The extended description: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Plimor turns one 275 x 116 picture of the player's main window into a
complete classic Winamp skin: the sheets of buttons, indicators, sliders
and title bar, the visualisation colours and the glyph bitmaps.
The package holds the window program plimor, the command line tool
plimor-batch, which makes the same skin without a window and can write it
as one .wsz archive, and the shipped template and mask sets.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "graphics")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
if(PLIMOR_HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PLIMOR_HOMEPAGE}")
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries the programs load when first needed (libtiff) are not among those they
# link, which the dependencies above are found from.
get_property(PLIMOR_LOADED_PACKAGES GLOBAL PROPERTY PLIMOR_LOADED_PACKAGES)
if(PLIMOR_LOADED_PACKAGES)
    list(REMOVE_DUPLICATES PLIMOR_LOADED_PACKAGES)
    list(JOIN PLIMOR_LOADED_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
endif()
# Files and folders with the usual modes whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
