import QtQuick
import Korvane.App

// A banner: the image at `source` cropped to cover the box, or the painted banner when there
// is none or it fails to load; while it loads, whatever lies beneath shows through. Cut to
// `radius`, at the top only when `topRadius` is given instead. Children are drawn over it.
Item {
    id: root

    property url source
    property real radius: 0
    property real topRadius: 0
    default property alias overlays: overlayHolder.data

    readonly property real cornerRadius: topRadius > 0 ? topRadius : radius

    // Rounded at the top only: the layer runs on below the box, where its lower corners are
    // cut from nothing.
    Item {
        width: parent.width
        height: parent.height + (root.topRadius > 0 ? root.cornerRadius : 0)
        layer.enabled: root.cornerRadius > 0
        layer.samplerName: "behind"
        layer.effect: RoundedCut {
            radius: root.cornerRadius
        }

        Item {
            width: root.width
            height: root.height

            BannerArt {
                objectName: "bannerArt"
                anchors.fill: parent
                visible: root.source.toString() === "" || image.status === Image.Error
                accent: PaletteScope.palette.accent
                accent2: PaletteScope.palette.accent2
            }
            Image {
                id: image

                objectName: "bannerImage"
                anchors.fill: parent
                source: root.source
                asynchronous: true
                fillMode: Image.PreserveAspectCrop
                sourceSize.width: Math.ceil(width * Screen.devicePixelRatio)
            }
            Item {
                id: overlayHolder

                anchors.fill: parent
            }
        }
    }
}
