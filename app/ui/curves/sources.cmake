target_sources(korvane_app PRIVATE
    ui/curves/easing_curves.cpp ui/curves/easing_curves.h)
