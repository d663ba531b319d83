target_sources(korvane_app PRIVATE
    core/session/refresh_flight.h
    core/session/session.cpp
    core/session/session.h)
