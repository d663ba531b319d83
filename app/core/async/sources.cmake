target_sources(korvane_app PRIVATE
    core/async/detached.cpp core/async/detached.h
    core/async/worker_thread.cpp core/async/worker_thread.h)
