import QtQuick
import Korvane.App

// The window's own title bar, 44 px high: the drag area with the title, the theme menu and the
// minimise, maximise and close buttons (close at the far end of the reading order).
Item {
    id: bar

    readonly property WindowActions actions: actions

    height: 44

    WindowActions {
        id: actions
    }

    Row {
        anchors.fill: parent

        // Every point of it reacts: the pointer held and moved drags the window, a double tap
        // toggles maximise. The buttons beside it start no drag.
        Item {
            objectName: "dragArea"
            width: bar.width - menu.width - captions.width
            height: bar.height

            Row {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 16
                spacing: 10

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 9
                    height: 9
                    radius: 4.5
                    gradient: AccentGradient {}
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 12.5
                    weight: 700
                    color: PaletteScope.palette.textMuted
                    text: TitleBarTexts.title
                }
            }

            DragHandler {
                target: null
                acceptedButtons: Qt.LeftButton
                onActiveChanged: {
                    if (active) {
                        actions.startDragging();
                    }
                }
            }
            TapHandler {
                acceptedButtons: Qt.LeftButton
                onDoubleTapped: actions.toggleMaximize()
            }
        }

        ThemeMenu {
            id: menu
        }

        Row {
            id: captions

            CaptionButton {
                objectName: "minimizeButton"
                icon: "remove_rounded"
                iconSize: 19
                tooltip: TitleBarTexts.minimize
                onTap: actions.minimize()
            }
            CaptionButton {
                objectName: "maximizeButton"
                icon: "crop_square_rounded"
                iconSize: 16
                tooltip: TitleBarTexts.maximize
                onTap: actions.toggleMaximize()
            }
            CaptionButton {
                objectName: "closeButton"
                isClose: true
                icon: "close_rounded"
                iconSize: 19
                tooltip: TitleBarTexts.close
                onTap: actions.close()
            }
        }
    }
}
