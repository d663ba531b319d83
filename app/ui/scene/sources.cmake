target_sources(korvane_app PRIVATE
    ui/scene/fading_material.cpp ui/scene/fading_material.h
    ui/scene/textured_quad.cpp ui/scene/textured_quad.h)
