# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 quenlad
# The page "Player" of the real window, offscreen (with the window tests' entry point,
# which keeps the settings in a temporary folder). Included by this folder's
# CMakeLists.txt.
if(TARGET plimor_app)
    add_executable(test_player_window
        "${CMAKE_CURRENT_LIST_DIR}/gui_main.cpp"
        "${CMAKE_CURRENT_LIST_DIR}/WindowTest.h"
        "${CMAKE_CURRENT_LIST_DIR}/test_player_fixture.h"
        "${CMAKE_CURRENT_LIST_DIR}/test_player_page.cpp"
        "${CMAKE_CURRENT_LIST_DIR}/test_player_windows.cpp")
    target_link_libraries(test_player_window PRIVATE plimor_app Qt6::Test GTest::gtest)
    gtest_discover_tests(test_player_window TEST_PREFIX "player_window."
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" DISCOVERY_TIMEOUT 60)
endif()
