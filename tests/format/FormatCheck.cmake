# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 quenlad
# Every C++ file of the repository follows its .clang-format: clang-format --dry-run
# -Werror over the files git tracks. Skipped where clang-format or git is missing (or the
# tree is no git checkout), except in CI.
#   cmake -DSOURCE_DIR=... -DCLANG_FORMAT=... -DGIT=... -P FormatCheck.cmake
if(CLANG_FORMAT AND GIT)
    execute_process(COMMAND "${GIT}" ls-files -- "*.cpp" "*.h"
                    WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result
                    OUTPUT_VARIABLE files ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(NOT CLANG_FORMAT OR NOT GIT OR NOT result EQUAL 0 OR NOT files)
    if("$ENV{CI}" STREQUAL "true")
        message(FATAL_ERROR "clang-format, git or the git checkout is missing")
    endif()
    message("FORMAT CHECK SKIPPED: clang-format, git or the git checkout is missing")
    return()
endif()
string(REPLACE "\n" ";" files "${files}")
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run -Werror ${files}
                WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "files not formatted with clang-format -i:\n${output}")
endif()
