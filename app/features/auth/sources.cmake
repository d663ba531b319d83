target_sources(korvane_app PRIVATE
    features/auth/async_form_state.cpp features/auth/async_form_state.h
    features/auth/auth_screen_model.cpp features/auth/auth_screen_model.h
    features/auth/auth_texts.h
    features/auth/login_form_model.cpp features/auth/login_form_model.h
    features/auth/phone_number.cpp features/auth/phone_number.h
    features/auth/resend_countdown.cpp features/auth/resend_countdown.h)
