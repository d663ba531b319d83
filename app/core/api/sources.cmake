target_sources(korvane_app PRIVATE
    core/api/json_reading.cpp
    core/api/json_reading.h)
