# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 quenlad
# A skin made elsewhere in the real window: opening it, the pages that show it, its report
# and the preview picture, offscreen with real files. Included by this folder's
# CMakeLists.txt.
if(TARGET plimor_app)
    add_executable(test_gui_skin
        "${CMAKE_CURRENT_LIST_DIR}/gui_main.cpp"
        "${CMAKE_CURRENT_LIST_DIR}/WindowTest.h"
        "${CMAKE_CURRENT_LIST_DIR}/test_skin_fixture.h"
        "${CMAKE_CURRENT_LIST_DIR}/test_player_fixture.h"
        "${CMAKE_CURRENT_LIST_DIR}/test_window_open_skin.cpp"
        "${CMAKE_CURRENT_LIST_DIR}/test_window_skin_player.cpp"
        "${CMAKE_CURRENT_LIST_DIR}/test_window_skin_colors.cpp"
        "${CMAKE_CURRENT_LIST_DIR}/test_window_skin_report.cpp"
        "${CMAKE_CURRENT_LIST_DIR}/test_window_skin_preview.cpp")
    target_link_libraries(test_gui_skin PRIVATE plimor_app Qt6::Test GTest::gtest)
    gtest_discover_tests(test_gui_skin TEST_PREFIX "skin."
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" DISCOVERY_TIMEOUT 60)
endif()
