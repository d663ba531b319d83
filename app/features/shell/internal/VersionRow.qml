import QtQuick
import Korvane.App

// The client's version with the manual update check; a spinner while a check runs.
HoverRow {
    id: row

    required property ShellModel model

    icon: "system_update_alt_rounded"
    busy: model.checking
    label: model.versionText
    note: model.checkText
    onTapped: model.checkForUpdate()
}
