# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 quenlad
# The colour box and the colour editor's window side, offscreen with real widgets.
# Included by this folder's CMakeLists.txt.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
set(PLIMOR_VISCOLOR_GUI_DIR "${CMAKE_CURRENT_LIST_DIR}")

# The drag tests need a platform that runs drags. Where Xvfb is there they run under it
# (below) and are left out of the offscreen runs; elsewhere the offscreen runs keep them,
# and they skip (or fail, in CI).
find_program(PLIMOR_XVFB_RUN xvfb-run)
if(PLIMOR_XVFB_RUN)
    set(PLIMOR_OFFSCREEN_FILTER "-*RealDrag*")
else()
    set(PLIMOR_OFFSCREEN_FILTER "*")
endif()

# The control alone.
add_executable(test_viscolor_colorbox "${PLIMOR_VISCOLOR_GUI_DIR}/test_viscolor_main.cpp"
                                      "${PLIMOR_VISCOLOR_GUI_DIR}/test_viscolor_colorbox.cpp")
target_link_libraries(test_viscolor_colorbox PRIVATE plimor_controls Qt6::Test GTest::gtest)
gtest_discover_tests(test_viscolor_colorbox TEST_PREFIX "viscolor_colorbox."
                     TEST_FILTER "${PLIMOR_OFFSCREEN_FILTER}"
                     PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" DISCOVERY_TIMEOUT 60)

# The colour editor page of the real window (with the window tests' entry point, which
# keeps the settings in a temporary folder).
if(TARGET plimor_app)
    add_executable(test_viscolor_window
        "${PLIMOR_VISCOLOR_GUI_DIR}/gui_main.cpp"
        "${PLIMOR_VISCOLOR_GUI_DIR}/test_viscolor_fixture.h"
        "${PLIMOR_VISCOLOR_GUI_DIR}/test_viscolor_slots.cpp"
        "${PLIMOR_VISCOLOR_GUI_DIR}/test_viscolor_preview.cpp"
        "${PLIMOR_VISCOLOR_GUI_DIR}/test_viscolor_files.cpp"
        "${PLIMOR_VISCOLOR_GUI_DIR}/test_viscolor_tools.cpp"
        "${PLIMOR_VISCOLOR_GUI_DIR}/test_window_undo.cpp")
    target_link_libraries(test_viscolor_window PRIVATE plimor_app Qt6::Test GTest::gtest)
    target_compile_definitions(test_viscolor_window PRIVATE PLIMOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(test_viscolor_window TEST_PREFIX "viscolor_window."
                         TEST_FILTER "${PLIMOR_OFFSCREEN_FILTER}"
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" DISCOVERY_TIMEOUT 60)
endif()

# The drag tests again with the X11 platform under Xvfb, where drags run through the
# platform's own drag and drop.
if(PLIMOR_XVFB_RUN)
    add_test(NAME test_viscolor_colorbox_xcb
             COMMAND "${PLIMOR_XVFB_RUN}" -a env QT_QPA_PLATFORM=xcb
                     "$<TARGET_FILE:test_viscolor_colorbox>")
    if(TARGET plimor_app)
        add_test(NAME test_viscolor_window_real_drag_xcb
                 COMMAND "${PLIMOR_XVFB_RUN}" -a env QT_QPA_PLATFORM=xcb
                         "$<TARGET_FILE:test_viscolor_window>" "--gtest_filter=*RealDrag*")
    endif()
endif()
