target_sources(korvane_app PRIVATE
    core/async/detached.cpp core/async/detached.h
    core/async/finished_task.h
    core/async/retire_after_view.cpp core/async/retire_after_view.h
    core/async/worker_thread.cpp core/async/worker_thread.h)
