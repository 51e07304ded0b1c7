# Installation: the two programs and the shipped template and mask sets in the program's
# folder (<prefix>/lib/plimor, where the programs look for the sets), links to the
# programs in <prefix>/bin, the desktop entry, the AppStream metadata and the icon, all
# under the one id PLIMOR_APP_ID (set by the top-level CMakeLists.txt). Then the Debian
# package (packaging/cpack.cmake).

set(PLIMOR_PACKAGING_DIR "${PROJECT_SOURCE_DIR}/packaging")
set(PLIMOR_PACKAGING_BINARY_DIR "${PROJECT_BINARY_DIR}/packaging")

# The window's program and the sets are installed by app/CMakeLists.txt.
if(TARGET plimor-batch)
    install(TARGETS plimor-batch RUNTIME DESTINATION "${PLIMOR_INSTALL_LIBEXECDIR}")
    if(NOT TARGET plimor)
        foreach(sets Templates Masks)
            install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/${sets}"
                    DESTINATION "${PLIMOR_INSTALL_LIBEXECDIR}")
        endforeach()
    endif()
endif()

# A relative symbolic link in bin for each program, made in the build tree and installed
# as a link, so that it holds wherever the tree is installed or packaged.
file(MAKE_DIRECTORY "${PLIMOR_PACKAGING_BINARY_DIR}/bin")
foreach(program plimor plimor-batch)
    if(NOT TARGET ${program})
        continue()
    endif()
    set(target "${PLIMOR_INSTALL_LIBEXECDIR}/${program}")
    if(NOT IS_ABSOLUTE "${target}" AND NOT IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
        file(RELATIVE_PATH target "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${target}")
    elseif(NOT IS_ABSOLUTE "${target}")
        set(target "${CMAKE_INSTALL_PREFIX}/${target}")
    endif()
    file(CREATE_LINK "${target}" "${PLIMOR_PACKAGING_BINARY_DIR}/bin/${program}" SYMBOLIC)
    install(FILES "${PLIMOR_PACKAGING_BINARY_DIR}/bin/${program}"
            DESTINATION "${CMAKE_INSTALL_BINDIR}")
endforeach()

if(TARGET plimor)
    install(FILES "${PLIMOR_PACKAGING_DIR}/${PLIMOR_APP_ID}.desktop"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    install(DIRECTORY "${PLIMOR_PACKAGING_DIR}/icons/hicolor"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
endif()

# The metadata names this version; the date is the day of configuring (or that of
# SOURCE_DATE_EPOCH, for reproducible builds).
string(TIMESTAMP PLIMOR_RELEASE_DATE "%Y-%m-%d" UTC)
configure_file("${PLIMOR_PACKAGING_DIR}/${PLIMOR_APP_ID}.metainfo.xml.in"
               "${PLIMOR_PACKAGING_BINARY_DIR}/${PLIMOR_APP_ID}.metainfo.xml" @ONLY)
if(TARGET plimor)
    install(FILES "${PLIMOR_PACKAGING_BINARY_DIR}/${PLIMOR_APP_ID}.metainfo.xml"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
endif()

include("${PLIMOR_PACKAGING_DIR}/cpack.cmake")
