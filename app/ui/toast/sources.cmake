target_sources(korvane_app PRIVATE
    ui/toast/toast.cpp ui/toast/toast.h ui/toast/toast_notifier.h)
qt_target_qml_sources(korvane_app QML_FILES
    ui/toast/ToastLayer.qml
    ui/toast/internal/ToastCard.qml
    ui/toast/internal/ToastCards.qml)
