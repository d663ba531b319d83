target_sources(korvane_app PRIVATE
    core/steam/callback_page.cpp core/steam/callback_page.h
    core/steam/callback_server.cpp core/steam/callback_server.h
    core/steam/steam_login.cpp core/steam/steam_login.h
    core/steam/steam_result.h
    core/steam/steam_verifier.cpp core/steam/steam_verifier.h)
