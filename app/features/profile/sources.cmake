target_sources(korvane_app PRIVATE
    features/profile/accounts_tab_model.cpp features/profile/accounts_tab_model.h
    features/profile/banner_art.cpp features/profile/banner_art.h
    features/profile/edit_tab_model.cpp features/profile/edit_tab_model.h
    features/profile/overview_tab_model.cpp features/profile/overview_tab_model.h
    features/profile/platform_tables.cpp features/profile/platform_tables.h
    features/profile/points_tab_model.cpp features/profile/points_tab_model.h
    features/profile/privacy_tab_model.cpp features/profile/privacy_tab_model.h
    features/profile/profile_page_factory.cpp features/profile/profile_page_factory.h
    features/profile/profile_page_model.cpp features/profile/profile_page_model.h
    features/profile/profile_services.cpp features/profile/profile_services.h
    features/profile/profile_tab_model.cpp features/profile/profile_tab_model.h
    features/profile/profile_texts.h
    features/profile/security_tab_model.cpp features/profile/security_tab_model.h)
qt_target_qml_sources(korvane_app QML_FILES
    features/profile/ProfilePage.qml
    features/profile/internal/AccountChip.qml
    features/profile/internal/AccountsTab.qml
    features/profile/internal/BannerView.qml
    features/profile/internal/BioField.qml
    features/profile/internal/EditTab.qml
    features/profile/internal/HeaderStat.qml
    features/profile/internal/LedgerRow.qml
    features/profile/internal/OnOffSwitch.qml
    features/profile/internal/OverviewTab.qml
    features/profile/internal/PlatformChoice.qml
    features/profile/internal/PointsTab.qml
    features/profile/internal/PrivacyTab.qml
    features/profile/internal/ProfileHeader.qml
    features/profile/internal/SecurityTab.qml
    features/profile/internal/Segmented.qml
    features/profile/internal/TabSwitcher.qml)
