target_sources(korvane_app PRIVATE
    features/app_flow/app_flow_model.cpp features/app_flow/app_flow_model.h)
qt_target_qml_sources(korvane_app QML_FILES
    features/app_flow/AppFlow.qml)
