target_sources(korvane_app PRIVATE
    features/notifications/notification_icons.cpp features/notifications/notification_icons.h
    features/notifications/notifications_model.cpp features/notifications/notifications_model.h
    features/notifications/notifications_texts.h)
qt_target_qml_sources(korvane_app QML_FILES
    features/notifications/NotificationsPanel.qml
    features/notifications/internal/EmptyNotifications.qml
    features/notifications/internal/NotificationRow.qml
    features/notifications/internal/NotificationsList.qml)
