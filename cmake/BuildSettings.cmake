# Values built into the client. They are build settings, never runtime preferences:
# whoever could write a preference could otherwise point the client elsewhere.
set(KORVANE_API_BASE_URL "https://api.korvane.gg" CACHE STRING "Platform API base endpoint (origin, no trailing slash)")
set(KORVANE_WEBSITE_URL "https://korvane.gg" CACHE STRING "Platform website base address (no trailing slash)")
set(KORVANE_CLIENT_VERSION "${PROJECT_VERSION}" CACHE STRING "Version of the client")
# The manifest sits on the API host.
set(KORVANE_UPDATE_MANIFEST_URL "${KORVANE_API_BASE_URL}/desktop/launcher-latest.json")
# Ed25519 key (Base64 of 32 bytes) that updates must be signed with: the release key, whose
# private half is kept by whoever signs releases and never in this repository. The dev preset
# uses the stand-in platform's key instead.
set(KORVANE_UPDATE_PUBLIC_KEY "sHdrYHw4kttfU0S2WfzkhsFK192ktYD10n9nHpB0/kI=" CACHE STRING "Update signing public key")
# Prefix of every signed update text: 20 ASCII characters ending with a vertical bar.
set(KORVANE_UPDATE_SIGNING_TAG "korvane-launcher-v1|" CACHE STRING "Update signing tag")
# Development only: a certificate the updater trusts besides the system's (the stand-in
# platform's installer port). Release builds leave it empty.
set(KORVANE_UPDATE_EXTRA_CA_FILE "" CACHE FILEPATH "Extra certificate the updater trusts (development)")
set(KORVANE_UPDATE_EXTRA_CA_PEM "")
if(KORVANE_UPDATE_EXTRA_CA_FILE)
    file(READ "${KORVANE_UPDATE_EXTRA_CA_FILE}" KORVANE_UPDATE_EXTRA_CA_PEM)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${KORVANE_UPDATE_EXTRA_CA_FILE}")
endif()
string(LENGTH "${KORVANE_UPDATE_SIGNING_TAG}" signing_tag_length)
if(NOT signing_tag_length EQUAL 20 OR NOT KORVANE_UPDATE_SIGNING_TAG MATCHES "^[ -~]*[|]$")
    message(FATAL_ERROR "KORVANE_UPDATE_SIGNING_TAG must be 20 ASCII characters ending with |")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/korvane/build_settings.h @ONLY)
add_library(korvane_build_settings INTERFACE)
target_include_directories(korvane_build_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
