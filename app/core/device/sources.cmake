target_sources(korvane_app PRIVATE
    core/device/device_id.cpp core/device/device_id.h
    core/device/device_details.cpp core/device/device_details.h
    core/device/process_check.cpp core/device/process_check.h)
