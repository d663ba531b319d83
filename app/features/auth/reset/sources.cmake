target_sources(korvane_app PRIVATE
    features/auth/reset/forgot_form_model.cpp features/auth/reset/forgot_form_model.h
    features/auth/reset/reset_texts.h)
qt_target_qml_sources(korvane_app QML_FILES
    features/auth/reset/ForgotForm.qml
    features/auth/reset/internal/ResetSuccess.qml)
