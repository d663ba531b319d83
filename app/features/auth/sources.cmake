target_sources(korvane_app PRIVATE
    features/auth/async_form_state.cpp features/auth/async_form_state.h
    features/auth/auth_screen_factory.cpp features/auth/auth_screen_factory.h
    features/auth/auth_screen_model.cpp features/auth/auth_screen_model.h
    features/auth/auth_texts.h
    features/auth/code_step.cpp features/auth/code_step.h
    features/auth/first_input_watch.cpp features/auth/first_input_watch.h
    features/auth/login_form_model.cpp features/auth/login_form_model.h
    features/auth/phone_number.cpp features/auth/phone_number.h
    features/auth/resend_countdown.cpp features/auth/resend_countdown.h)
qt_target_qml_sources(korvane_app QML_FILES
    features/auth/AuthScreen.qml
    features/auth/CodeCells.qml
    features/auth/FormErrorBanner.qml
    features/auth/FormHeader.qml
    features/auth/InfoBanner.qml
    features/auth/LinkText.qml
    features/auth/LoginForm.qml
    features/auth/OrDivider.qml
    features/auth/PhoneField.qml
    features/auth/ResendCode.qml
    features/auth/internal/BannerBox.qml
    features/auth/internal/SignInHero.qml
    features/auth/internal/SteamWaiting.qml
    features/auth/internal/StepSwitcher.qml)
