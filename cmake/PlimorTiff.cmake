# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 quenlad
# The picture reader loads libtiff when the first picture is read (app/picture/TiffLibrary.h),
# instead of linking it, so that starting the window does not load it and the libraries it
# needs. plimor_load_tiff_at_run_time(target) gives the target libtiff's headers and the
# name the loader knows it by ("libtiff.so.6", which Qt's TIFF reader loads too) as
# PLIMOR_TIFF_LIBRARY, and links the loader's library. The Debian package that holds the
# library is named in the global property PLIMOR_LOADED_PACKAGES, for the package's
# dependencies, which the linker's list of libraries does not show.
find_package(TIFF REQUIRED)

list(GET TIFF_LIBRARIES 0 PLIMOR_TIFF_FILE)
file(REAL_PATH "${PLIMOR_TIFF_FILE}" PLIMOR_TIFF_FILE)
find_program(PLIMOR_DPKG_QUERY dpkg-query)
if(PLIMOR_DPKG_QUERY)
    # "libtiff6:amd64: /usr/lib/x86_64-linux-gnu/libtiff.so.6.0.0"
    execute_process(COMMAND "${PLIMOR_DPKG_QUERY}" -S "${PLIMOR_TIFF_FILE}"
                    OUTPUT_VARIABLE owner ERROR_QUIET RESULT_VARIABLE result)
    if(result EQUAL 0 AND owner MATCHES "^([^:, ]+)")
        set_property(GLOBAL APPEND PROPERTY PLIMOR_LOADED_PACKAGES "${CMAKE_MATCH_1}")
    endif()
endif()

function(plimor_load_tiff_at_run_time target)
    target_include_directories(${target} PRIVATE ${TIFF_INCLUDE_DIRS})
    set(file "${PLIMOR_TIFF_FILE}")
    get_filename_component(name "${file}" NAME)
    string(REGEX MATCH "^lib[^.]+\\.so\\.[0-9]+" soname "${name}")
    if(NOT soname)
        set(soname "${file}")
    endif()
    target_compile_definitions(${target} PRIVATE PLIMOR_TIFF_LIBRARY="${soname}")
    target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
endfunction()
