target_sources(korvane_app PRIVATE
    ui/toast/toast.cpp ui/toast/toast.h)
