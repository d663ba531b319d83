target_sources(korvane_app PRIVATE
    features/library/authorised_call.h
    features/library/library_controller.cpp features/library/library_controller.h
    features/library/library_entry.h
    features/library/library_texts.h
    features/library/merge_library.cpp features/library/merge_library.h
    features/library/play_reports.cpp features/library/play_reports.h
    features/library/system_collaborators.cpp features/library/system_collaborators.h)
qt_target_qml_sources(korvane_app QML_FILES
    features/library/LibraryPage.qml)
