# Names the application module's file as the engine opens it: the engine's module name
# (include/korvane/app_module.h) with the system's library suffix, and the `lib` prefix only
# where the engine's loader adds one (not on Windows, whatever the toolchain).
function(korvane_name_app_module target)
    file(STRINGS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/include/korvane/app_module.h name_line
        REGEX "kAppModuleName\\[\\] = \"")
    string(REGEX REPLACE ".*\"(.*)\".*" "\\1" name "${name_line}")
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name})
    if(WIN32)
        set_target_properties(${target} PROPERTIES PREFIX "")
    endif()
endfunction()
