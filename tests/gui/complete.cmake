# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 quenlad
# "Save skin" of the main window and unsaved changes, offscreen with real files.
# Included by this folder's CMakeLists.txt.
add_executable(test_gui_complete "${CMAKE_CURRENT_LIST_DIR}/gui_main.cpp"
                                 "${CMAKE_CURRENT_LIST_DIR}/WindowTest.h"
                                 "${CMAKE_CURRENT_LIST_DIR}/test_window_complete.cpp"
                                 "${CMAKE_CURRENT_LIST_DIR}/test_window_unsaved.cpp")
target_link_libraries(test_gui_complete PRIVATE plimor_app Qt6::Test GTest::gtest)
gtest_discover_tests(test_gui_complete TEST_PREFIX "complete."
                     PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" DISCOVERY_TIMEOUT 60)
