target_sources(korvane_app PRIVATE
    core/account/app_state.cpp core/account/app_state.h)
