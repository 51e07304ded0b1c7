# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 quenlad
# The picture reader loads libtiff when the first picture is read (app/picture/TiffLibrary.h),
# instead of linking it, so that starting the window does not load it and the libraries it
# needs. plimor_load_tiff_at_run_time(target) gives the target libtiff's headers and the
# name the loader knows it by ("libtiff.so.6", which Qt's TIFF reader loads too) as
# PLIMOR_TIFF_LIBRARY, and links the loader's library.
find_package(TIFF REQUIRED)

function(plimor_load_tiff_at_run_time target)
    target_include_directories(${target} PRIVATE ${TIFF_INCLUDE_DIRS})
    list(GET TIFF_LIBRARIES 0 file)
    file(REAL_PATH "${file}" file)
    get_filename_component(name "${file}" NAME)
    string(REGEX MATCH "^lib[^.]+\\.so\\.[0-9]+" soname "${name}")
    if(NOT soname)
        set(soname "${file}")
    endif()
    target_compile_definitions(${target} PRIVATE PLIMOR_TIFF_LIBRARY="${soname}")
    target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
endfunction()
