target_sources(korvane_app PRIVATE
    core/platform/process_runner.cpp core/platform/process_runner.h
    core/platform/powershell.cpp core/platform/powershell.h
    core/platform/steam_registry.cpp core/platform/steam_registry.h
    core/platform/system.h)
if(WIN32)
    target_sources(korvane_app PRIVATE core/platform/system_windows.cpp)
else()
    target_sources(korvane_app PRIVATE
        core/platform/linux_proc.cpp core/platform/linux_proc.h
        core/platform/system_linux.cpp)
endif()
