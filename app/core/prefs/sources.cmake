target_sources(korvane_app PRIVATE
    core/prefs/prefs.cpp core/prefs/prefs.h)
