target_sources(korvane_app PRIVATE
    ui/scene/textured_quad.cpp ui/scene/textured_quad.h)
