target_sources(korvane_app PRIVATE
    features/dashboard/dashboard_layout.h
    features/dashboard/dashboard_model.cpp features/dashboard/dashboard_model.h
    features/dashboard/dashboard_texts.h
    features/dashboard/friends_card_model.cpp features/dashboard/friends_card_model.h
    features/dashboard/hero_model.cpp features/dashboard/hero_model.h
    features/dashboard/hero_view.cpp features/dashboard/hero_view.h
    features/dashboard/missions_card_model.cpp features/dashboard/missions_card_model.h
    features/dashboard/quick_links_model.cpp features/dashboard/quick_links_model.h
    features/dashboard/referral_card_model.cpp features/dashboard/referral_card_model.h
    features/dashboard/score_history_model.cpp features/dashboard/score_history_model.h
    features/dashboard/stats_row_model.cpp features/dashboard/stats_row_model.h
    features/dashboard/steam_card_model.cpp features/dashboard/steam_card_model.h
    features/dashboard/streak_card_model.cpp features/dashboard/streak_card_model.h)
qt_target_qml_sources(korvane_app QML_FILES
    features/dashboard/DashboardPage.qml
    features/dashboard/internal/CardColumn.qml
    features/dashboard/internal/CopyField.qml
    features/dashboard/internal/DayDot.qml
    features/dashboard/internal/FriendsCard.qml
    features/dashboard/internal/Hero.qml
    features/dashboard/internal/KeyedLoader.qml
    features/dashboard/internal/LinkTile.qml
    features/dashboard/internal/MiniStat.qml
    features/dashboard/internal/MissionTile.qml
    features/dashboard/internal/Missions.qml
    features/dashboard/internal/PageScrollBar.qml
    features/dashboard/internal/QuickLinks.qml
    features/dashboard/internal/ReferralCard.qml
    features/dashboard/internal/RequestRow.qml
    features/dashboard/internal/RoundBtn.qml
    features/dashboard/internal/ScoreHistory.qml
    features/dashboard/internal/ScoreRow.qml
    features/dashboard/internal/ShownSpan.qml
    features/dashboard/internal/SpanSlot.qml
    features/dashboard/internal/StatsRow.qml
    features/dashboard/internal/SteamCard.qml
    features/dashboard/internal/StreakCard.qml
    features/dashboard/internal/WeeklyTiers.qml)
