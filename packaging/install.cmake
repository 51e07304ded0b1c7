# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 quenlad
# Installation: the two programs in <prefix>/bin, the shipped template and mask sets in
# <prefix>/share/plimor (where the programs look for them), the manual pages, the licence
# and changelog, the desktop entry, the AppStream metadata and the icon, all under the one
# id PLIMOR_APP_ID. Then the Debian package (packaging/cpack.cmake).

set(PLIMOR_PACKAGING_DIR "${PROJECT_SOURCE_DIR}/packaging")
set(PLIMOR_PACKAGING_BINARY_DIR "${PROJECT_BINARY_DIR}/packaging")

set(PLIMOR_HOMEPAGE "" CACHE STRING
    "The project's home page, for the package and the metadata (none when empty)")

# The programs are installed by app/CMakeLists.txt and app/batch/CMakeLists.txt.
if(TARGET plimor OR TARGET plimor-batch)
    foreach(sets Templates Masks)
        install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/${sets}"
                DESTINATION "${PLIMOR_INSTALL_SETSDIR}")
    endforeach()
endif()

# Manual pages, made at build time by help2man from each program's --help and --version
# and a file of the sections the help does not hold, so that they cannot drift from the
# options. Installed compressed, as Debian wants them.
find_program(PLIMOR_HELP2MAN help2man REQUIRED)
find_program(PLIMOR_GZIP gzip REQUIRED)
set(PLIMOR_MANPAGES)
foreach(program plimor plimor-batch)
    if(NOT TARGET ${program})
        continue()
    endif()
    set(include "${PLIMOR_PACKAGING_DIR}/man/${program}.h2m")
    set(page "${PLIMOR_PACKAGING_BINARY_DIR}/man/${program}.1")
    add_custom_command(
        OUTPUT "${page}" "${page}.gz"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${PLIMOR_PACKAGING_BINARY_DIR}/man"
        # The window's program makes its application object before it reads options. In a
        # sanitizer build, Qt's and fontconfig's allocations left at exit are no failure here.
        COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                "${PLIMOR_HELP2MAN}"
                --no-info --section=1 "--include=${include}"
                "--output=${page}" "$<TARGET_FILE:${program}>"
        COMMAND "${PLIMOR_GZIP}" -9nf -k "${page}"
        DEPENDS ${program} "${include}"
        COMMENT "Making the manual page of ${program}" VERBATIM)
    list(APPEND PLIMOR_MANPAGES "${page}")
    install(FILES "${page}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endforeach()
add_custom_target(plimor_manpages ALL DEPENDS ${PLIMOR_MANPAGES})

# The licence and the changelog, in the Debian form: a machine-readable copyright file
# and the changelog compressed.
set(PLIMOR_DOCDIR "${CMAKE_INSTALL_DATADIR}/doc/plimor")
set(PLIMOR_CHANGELOG "${PLIMOR_PACKAGING_BINARY_DIR}/changelog.gz")
add_custom_command(
    OUTPUT "${PLIMOR_CHANGELOG}"
    COMMAND "${PLIMOR_GZIP}" -9n -c "${PLIMOR_PACKAGING_DIR}/changelog" > "${PLIMOR_CHANGELOG}"
    DEPENDS "${PLIMOR_PACKAGING_DIR}/changelog"
    COMMENT "Compressing the changelog")
add_custom_target(plimor_changelog ALL DEPENDS "${PLIMOR_CHANGELOG}")
install(FILES "${PLIMOR_PACKAGING_DIR}/copyright" "${PLIMOR_CHANGELOG}"
        DESTINATION "${PLIMOR_DOCDIR}")

if(TARGET plimor)
    install(FILES "${PLIMOR_PACKAGING_DIR}/${PLIMOR_APP_ID}.desktop"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    install(DIRECTORY "${PLIMOR_PACKAGING_DIR}/icons/hicolor"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
endif()

# The metadata names this version; the date is the day of configuring (or that of
# SOURCE_DATE_EPOCH, for reproducible builds).
string(TIMESTAMP PLIMOR_RELEASE_DATE "%Y-%m-%d" UTC)
if(PLIMOR_HOMEPAGE)
    set(PLIMOR_METAINFO_URL "\n  <url type=\"homepage\">${PLIMOR_HOMEPAGE}</url>")
else()
    set(PLIMOR_METAINFO_URL "")
endif()
configure_file("${PLIMOR_PACKAGING_DIR}/${PLIMOR_APP_ID}.metainfo.xml.in"
               "${PLIMOR_PACKAGING_BINARY_DIR}/${PLIMOR_APP_ID}.metainfo.xml" @ONLY)
if(TARGET plimor)
    install(FILES "${PLIMOR_PACKAGING_BINARY_DIR}/${PLIMOR_APP_ID}.metainfo.xml"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
endif()

include("${PLIMOR_PACKAGING_DIR}/cpack.cmake")
