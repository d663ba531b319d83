target_sources(korvane_app PRIVATE
    ui/input/input_filter.cpp ui/input/input_filter.h
    ui/input/otp_code.cpp ui/input/otp_code.h)
qt_target_qml_sources(korvane_app QML_FILES
    ui/input/AppField.qml
    ui/input/OtpField.qml
    ui/input/SlidingTabs.qml
    ui/input/internal/OtpCell.qml)
