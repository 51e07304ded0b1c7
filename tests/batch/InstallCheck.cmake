# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 quenlad
# Installs the build tree into a fresh prefix and checks the result: the programs in bin,
# the shipped sets in share/plimor, the manual pages, the copyright file, the desktop
# entry, the metadata (valid for appstreamcli) and the icon under one id, and the
# installed plimor-batch finding the sets from its folder.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPPSTREAMCLI=... -P InstallCheck.cmake
set(id "io.github.quenlad.Plimor")
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(path "${PREFIX}/bin/plimor" "${PREFIX}/bin/plimor-batch"
             "${PREFIX}/share/plimor/Templates/dark/volume.bmp"
             "${PREFIX}/share/plimor/Masks/neon/cbuttons.bmp"
             "${PREFIX}/share/man/man1/plimor.1.gz"
             "${PREFIX}/share/man/man1/plimor-batch.1.gz"
             "${PREFIX}/share/doc/plimor/copyright"
             "${PREFIX}/share/applications/${id}.desktop"
             "${PREFIX}/share/metainfo/${id}.metainfo.xml"
             "${PREFIX}/share/icons/hicolor/256x256/apps/${id}.png"
             "${PREFIX}/share/icons/hicolor/16x16/apps/${id}.png")
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
file(READ "${PREFIX}/share/applications/${id}.desktop" desktop)
file(READ "${PREFIX}/share/metainfo/${id}.metainfo.xml" metainfo)
if(NOT desktop MATCHES "\nIcon=${id}\n" OR NOT desktop MATCHES "\nExec=plimor %f\n"
   OR NOT metainfo MATCHES "<id>${id}</id>"
   OR NOT metainfo MATCHES "<launchable type=\"desktop-id\">${id}.desktop</launchable>")
    message(FATAL_ERROR "the desktop entry, the metadata and the icon do not share the id ${id}")
endif()
if(APPSTREAMCLI)
    execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net
                            "${PREFIX}/share/metainfo/${id}.metainfo.xml"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "appstreamcli validate: ${output}")
    endif()
elseif("$ENV{CI}" STREQUAL "true")
    message(FATAL_ERROR "appstreamcli is not installed: the metadata cannot be checked")
else()
    message(STATUS "appstreamcli is not installed: the metadata is not validated")
endif()

# Each manual page names every option its program's --help shows.
foreach(program plimor plimor-batch)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen
                            ASAN_OPTIONS=detect_leaks=0 "${PREFIX}/bin/${program}" --help
                    RESULT_VARIABLE result OUTPUT_VARIABLE help ERROR_VARIABLE help)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${program} --help failed: ${result} ${help}")
    endif()
    file(READ "${BUILD_DIR}/packaging/man/${program}.1" page)
    string(REPLACE "\\-" "-" page "${page}")
    string(REGEX MATCHALL "--[a-z][a-z-]*" options "${help}")
    list(REMOVE_DUPLICATES options)
    if(NOT options)
        message(FATAL_ERROR "${program} --help names no option: ${help}")
    endif()
    foreach(option IN LISTS options)
        if(NOT page MATCHES "${option}")
            message(FATAL_ERROR "the manual page of ${program} does not name ${option}")
        endif()
    endforeach()
endforeach()

# The installed batch tool finds the shipped sets in share/plimor.
execute_process(COMMAND "${PREFIX}/bin/plimor-batch" --out "${PREFIX}/skin" --template dark
                        --mask neon --wsz "${PREFIX}/skin.wsz"
                RESULT_VARIABLE result ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT EXISTS "${PREFIX}/skin/titlebar.bmp" OR NOT EXISTS "${PREFIX}/skin.wsz")
    message(FATAL_ERROR "the installed plimor-batch failed: ${result} ${output}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
