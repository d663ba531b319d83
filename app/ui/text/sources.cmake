target_sources(korvane_app PRIVATE
    ui/text/app_texts.h
    ui/text/kit_helpers.cpp ui/text/kit_helpers.h
    ui/text/text_helpers.cpp ui/text/text_helpers.h)
qt_target_qml_sources(korvane_app QML_FILES
    ui/text/AppText.qml)
