target_sources(korvane_app PRIVATE
    features/auth/steam_completion/steam_completion_texts.h
    features/auth/steam_completion/steam_pending_form_model.cpp
    features/auth/steam_completion/steam_pending_form_model.h)
qt_target_qml_sources(korvane_app QML_FILES
    features/auth/steam_completion/SteamPendingForm.qml
    features/auth/steam_completion/internal/SteamAvatar.qml)
