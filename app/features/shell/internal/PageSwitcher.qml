import QtQuick
import Korvane.App

// The page of the shell's index. A new page fades in while rising from 2.5 % of its height
// below; the old one does the reverse beneath it and is dropped. Each page is made with its
// own view-model of that showing. The pages after the first are loaded when first opened: their
// QML is not kept in memory by a user who never opens them. Pages are cut at its edges, so a
// scrolled page never draws over the top bar.
CrossFadeSwitcher {
    id: switcher

    required property ShellModel model

    clip: true
    duration: 480
    slideY: 0.025
    fills: true
    animatesFirst: false
    key: model.index
    components: [dashboardPage, Qt.resolvedUrl("../../profile/ProfilePage.qml"), Qt.resolvedUrl("../../library/LibraryPage.qml")]
    propertiesFor: index => ({
                "shell": switcher.model,
                "pageModel": switcher.model.pageModel
            })
    // A page's model lives until its view has faded out.
    onCurrentChanged: model.setPageView(current)

    Component {
        id: dashboardPage

        DashboardPage {
        }
    }
}
