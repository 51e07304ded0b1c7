# The colour box and the colour editor's window side, offscreen with real widgets.
# Included by this folder's CMakeLists.txt.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)

set(PLIMOR_VISCOLOR_GUI_DIR "${CMAKE_CURRENT_LIST_DIR}")
add_executable(test_viscolor_colorbox "${PLIMOR_VISCOLOR_GUI_DIR}/test_viscolor_main.cpp"
                                      "${PLIMOR_VISCOLOR_GUI_DIR}/test_viscolor_colorbox.cpp")
target_link_libraries(test_viscolor_colorbox PRIVATE plimor_controls Qt6::Test GTest::gtest)
gtest_discover_tests(test_viscolor_colorbox PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                     DISCOVERY_TIMEOUT 60)

# The same tests with the X11 platform under Xvfb, where drags run through the platform's
# own drag and drop.
find_program(PLIMOR_XVFB_RUN xvfb-run)
if(PLIMOR_XVFB_RUN)
    add_test(NAME test_viscolor_colorbox_xcb
             COMMAND "${PLIMOR_XVFB_RUN}" -a env QT_QPA_PLATFORM=xcb
                     "$<TARGET_FILE:test_viscolor_colorbox>")
endif()
