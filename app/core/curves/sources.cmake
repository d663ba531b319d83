target_sources(korvane_app PRIVATE
    core/curves/easing_curves.cpp core/curves/easing_curves.h)
