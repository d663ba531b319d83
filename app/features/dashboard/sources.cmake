target_sources(korvane_app PRIVATE
    features/dashboard/dashboard_layout.h
    features/dashboard/dashboard_model.cpp features/dashboard/dashboard_model.h
    features/dashboard/dashboard_services.h
    features/dashboard/dashboard_texts.h
    features/dashboard/friends_card_model.cpp features/dashboard/friends_card_model.h
    features/dashboard/hero_view.cpp features/dashboard/hero_view.h
    features/dashboard/missions_card_model.cpp features/dashboard/missions_card_model.h
    features/dashboard/score_history_model.cpp features/dashboard/score_history_model.h
    features/dashboard/streak_card_model.cpp features/dashboard/streak_card_model.h)
qt_target_qml_sources(korvane_app QML_FILES
    features/dashboard/DashboardPage.qml)
