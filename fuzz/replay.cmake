# Replays every corpus file through each fuzz entry point with the normal
# compiler, so that inputs that once failed keep being checked.
function(ov_fuzz_target name)
    add_executable(replay_${name} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${name}.cpp
                                  ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/replaymain.cpp)
    target_link_libraries(replay_${name} PRIVATE ${ARGN})
    # In the sanitizer build, as in the fuzz build (cmake/sanitizerdefaults.cpp).
    target_compile_definitions(replay_${name} PRIVATE OV_FONTCONFIG_LEAKS_AT_EXIT)
    add_test(NAME fuzz_replay.${name}
             COMMAND replay_${name} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/corpus/${name})
    set_tests_properties(fuzz_replay.${name} PROPERTIES LABELS unit)
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)
