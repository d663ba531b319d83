target_sources(korvane_app PRIVATE
    core/async/detached.cpp core/async/detached.h)
