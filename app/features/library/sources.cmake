target_sources(korvane_app PRIVATE
    features/library/game_card_model.cpp features/library/game_card_model.h
    features/library/game_card_values.cpp features/library/game_card_values.h
    features/library/library_controller.cpp features/library/library_controller.h
    features/library/library_entry.h
    features/library/library_filter.cpp features/library/library_filter.h
    features/library/library_page_model.cpp features/library/library_page_model.h
    features/library/library_texts.h
    features/library/merge_library.cpp features/library/merge_library.h
    features/library/play_reports.cpp features/library/play_reports.h
    features/library/system_collaborators.cpp features/library/system_collaborators.h)
qt_target_qml_sources(korvane_app QML_FILES
    features/library/LibraryPage.qml
    features/library/internal/ConsentCard.qml
    features/library/internal/CoverFallback.qml
    features/library/internal/GameCard.qml
    features/library/internal/LibraryEmptyState.qml
    features/library/internal/LibraryErrorCard.qml
    features/library/internal/PlayingBar.qml
    features/library/internal/TabsAndSearch.qml)
