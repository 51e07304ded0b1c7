# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 quenlad
# Makes the Debian package of a build tree with cpack and checks it: the files where the
# programs find them, and lintian reporting no error and no warning (informational tags
# are shown, not counted).
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DLINTIAN=... -DDPKG_DEB=... -DVERSION=... -DCPACK=... -P PackageCheck.cmake
if(NOT LINTIAN OR NOT DPKG_DEB)
    if("$ENV{CI}" STREQUAL "true")
        message(FATAL_ERROR "lintian or dpkg-deb is not installed")
    endif()
    message("PACKAGE CHECK SKIPPED: lintian or dpkg-deb is not installed")
    return()
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${CPACK}" --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}"
                WORKING_DIRECTORY "${BUILD_DIR}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture
                OUTPUT_STRIP_TRAILING_WHITESPACE)
set(package "${WORK_DIR}/plimor_${VERSION}_${architecture}.deb")
if(NOT result EQUAL 0 OR NOT EXISTS "${package}")
    message(FATAL_ERROR "cpack made no package (${result}): ${output}")
endif()

execute_process(COMMAND "${DPKG_DEB}" --contents "${package}"
                RESULT_VARIABLE result OUTPUT_VARIABLE contents)
foreach(path "./usr/bin/plimor" "./usr/bin/plimor-batch"
             "./usr/share/plimor/Templates/dark/volume.bmp"
             "./usr/share/plimor/Masks/neon/cbuttons.bmp"
             "./usr/share/man/man1/plimor.1.gz" "./usr/share/man/man1/plimor-batch.1.gz"
             "./usr/share/doc/plimor/copyright" "./usr/share/doc/plimor/changelog.gz"
             "./usr/share/applications/io.github.quenlad.Plimor.desktop")
    string(FIND "${contents}" " ${path}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the package lacks ${path}:\n${contents}")
    endif()
endforeach()

# The libraries loaded when first needed are dependencies too (LOADED_PACKAGES, a list
# joined with "+").
execute_process(COMMAND "${DPKG_DEB}" --field "${package}" Depends OUTPUT_VARIABLE depends)
string(REPLACE "+" ";" loaded "${LOADED_PACKAGES}")
foreach(name IN LISTS loaded)
    if(NOT depends MATCHES "(^|, )${name}( |,|\n|$)")
        message(FATAL_ERROR "the package does not depend on ${name}: ${depends}")
    endif()
endforeach()

execute_process(COMMAND "${LINTIAN}" --fail-on error,warning --display-info "${package}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("lintian ${package}:\n${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian rejects the package (${result}):\n${output}${errors}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
