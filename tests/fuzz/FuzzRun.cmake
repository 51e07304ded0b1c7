# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 quenlad
# Runs one fuzz target for SECONDS, seeded with the folders of CORPUS, with the libFuzzer
# OPTIONS. What it adds to the corpus goes to WORK/corpus, never into the source tree; a
# crash, leak, timeout or running out of memory leaves its input in WORK/findings/ and
# fails the run.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/findings")
set(seeds)
foreach(folder IN LISTS CORPUS)
    if(IS_DIRECTORY "${folder}")
        list(APPEND seeds "${folder}")
    else()
        message(WARNING "There is no corpus folder ${folder}: the fuzzer starts from nothing.")
    endif()
endforeach()
execute_process(COMMAND "${FUZZER}" "${WORK}/corpus" ${seeds} ${OPTIONS}
                        "-max_total_time=${SECONDS}" -timeout=30 -print_final_stats=1
                        "-artifact_prefix=${WORK}/findings/"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(GLOB findings "${WORK}/findings/*")
    message(FATAL_ERROR "${FUZZER} failed (${result}); its findings: ${findings}")
endif()
