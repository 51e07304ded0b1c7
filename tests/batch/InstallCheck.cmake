# Installs the build tree into a fresh prefix and checks the result: the programs in the
# program folder with links in bin, the shipped sets beside them, the desktop entry, the
# metadata (valid for appstreamcli when it is present) and the icon under one id, and the
# installed plimor-batch finding the sets through its link.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DPROGRAM_DIR=lib/plimor -DAPPSTREAMCLI=... -P InstallCheck.cmake
set(id "io.github.quenlad.Plimor")
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(program_folder "${PREFIX}/${PROGRAM_DIR}")
foreach(path "${program_folder}/plimor" "${program_folder}/plimor-batch"
             "${program_folder}/Templates/dark/volume.bmp"
             "${program_folder}/Masks/neon/cbuttons.bmp"
             "${PREFIX}/share/applications/${id}.desktop"
             "${PREFIX}/share/metainfo/${id}.metainfo.xml"
             "${PREFIX}/share/icons/hicolor/256x256/apps/${id}.png"
             "${PREFIX}/share/icons/hicolor/16x16/apps/${id}.png")
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
foreach(program plimor plimor-batch)
    if(NOT IS_SYMLINK "${PREFIX}/bin/${program}")
        message(FATAL_ERROR "no link ${PREFIX}/bin/${program}")
    endif()
    file(REAL_PATH "${PREFIX}/bin/${program}" resolved)
    file(REAL_PATH "${program_folder}/${program}" expected)
    if(NOT resolved STREQUAL expected)
        message(FATAL_ERROR "${PREFIX}/bin/${program} leads to ${resolved}")
    endif()
endforeach()

file(READ "${PREFIX}/share/applications/${id}.desktop" desktop)
file(READ "${PREFIX}/share/metainfo/${id}.metainfo.xml" metainfo)
if(NOT desktop MATCHES "\nIcon=${id}\n" OR NOT desktop MATCHES "\nExec=plimor %f\n"
   OR NOT metainfo MATCHES "<id>${id}</id>"
   OR NOT metainfo MATCHES "<launchable type=\"desktop-id\">${id}.desktop</launchable>")
    message(FATAL_ERROR "the desktop entry, the metadata and the icon do not share the id ${id}")
endif()
if(APPSTREAMCLI)
    execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net
                            "${PREFIX}/share/metainfo/${id}.metainfo.xml"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "appstreamcli validate: ${output}")
    endif()
endif()

# The installed batch tool, started through its link, finds the sets beside itself.
execute_process(COMMAND "${PREFIX}/bin/plimor-batch" --out "${PREFIX}/skin" --template dark
                        --mask neon --wsz "${PREFIX}/skin.wsz"
                RESULT_VARIABLE result ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT EXISTS "${PREFIX}/skin/titlebar.bmp" OR NOT EXISTS "${PREFIX}/skin.wsz")
    message(FATAL_ERROR "the installed plimor-batch failed: ${result} ${output}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
