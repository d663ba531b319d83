target_sources(korvane_app PRIVATE
    features/update/update_banner_model.cpp features/update/update_banner_model.h
    features/update/update_banner_texts.h)
qt_target_qml_sources(korvane_app QML_FILES
    features/update/UpdateBanner.qml
    features/update/internal/UpdateBannerCard.qml)
