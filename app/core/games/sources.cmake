target_sources(korvane_app PRIVATE
    core/games/all_digits.h
    core/games/epic_library.cpp core/games/epic_library.h
    core/games/epic_manifest.cpp core/games/epic_manifest.h
    core/games/game_scanner.cpp core/games/game_scanner.h
    core/games/games_by_id.h
    core/games/local_game.h
    core/games/steam_app_manifest.cpp core/games/steam_app_manifest.h
    core/games/steam_library.cpp core/games/steam_library.h
    core/games/steam_path.cpp core/games/steam_path.h
    core/games/text_file.cpp core/games/text_file.h
    core/games/vdf.cpp core/games/vdf.h)
