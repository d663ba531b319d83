target_sources(korvane_app PRIVATE
    core/session/authorised_call.h
    core/session/refresh_flight.h
    core/session/session.cpp
    core/session/session.h
    core/session/session_texts.h
    core/session/sign_in.cpp
    core/session/sign_in.h)
