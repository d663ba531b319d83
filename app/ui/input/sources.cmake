target_sources(korvane_app PRIVATE
    ui/input/input_filter.cpp ui/input/input_filter.h
    ui/input/otp_code.cpp ui/input/otp_code.h)
