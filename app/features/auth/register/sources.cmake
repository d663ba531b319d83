target_sources(korvane_app PRIVATE
    features/auth/register/register_form_model.cpp features/auth/register/register_form_model.h
    features/auth/register/register_texts.h
    features/auth/register/registration_rules.cpp features/auth/register/registration_rules.h)
qt_target_qml_sources(korvane_app QML_FILES
    features/auth/register/RegisterForm.qml
    features/auth/register/internal/KeptTab.qml
    features/auth/register/internal/LatinEntryField.qml)
