# Values built into the client. They are build settings, never runtime preferences:
# whoever could write a preference could otherwise point the client elsewhere.
set(KORVANE_API_BASE_URL "https://api.korvane.gg" CACHE STRING "Platform API base endpoint (origin, no trailing slash)")
set(KORVANE_WEBSITE_URL "https://korvane.gg" CACHE STRING "Platform website base address (no trailing slash)")
set(KORVANE_CLIENT_VERSION "${PROJECT_VERSION}" CACHE STRING "Version of the client")

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/korvane/build_settings.h @ONLY)
add_library(korvane_build_settings INTERFACE)
target_include_directories(korvane_build_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
