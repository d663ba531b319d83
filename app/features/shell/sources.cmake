target_sources(korvane_app PRIVATE
    features/shell/page_model.h
    features/shell/shell_model.cpp features/shell/shell_model.h
    features/shell/shell_pages.cpp features/shell/shell_pages.h
    features/shell/shell_texts.h)
qt_target_qml_sources(korvane_app QML_FILES
    features/shell/AppShell.qml
    features/shell/internal/HoverRow.qml
    features/shell/internal/IconBtn.qml
    features/shell/internal/NavButton.qml
    features/shell/internal/PageSwitcher.qml
    features/shell/internal/Sidebar.qml
    features/shell/internal/TokenChip.qml
    features/shell/internal/TopBar.qml
    features/shell/internal/UserCard.qml
    features/shell/internal/VersionRow.qml)
