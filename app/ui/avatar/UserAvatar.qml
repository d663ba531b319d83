import QtQuick
import Korvane.App

// A user as a round photo, or the first letter of the name on a gradient, in a thin rim of the
// background colour; optionally with the glow and ring of the score tier (the top tier's ring
// turns once in 6 s), an online dot and a verified badge. `size` is the photo's diameter.
Item {
    id: root

    property string name
    property string imageUrl
    property real size: 48
    property string ringStyle: "default"
    // Absent (undefined): no dot; true or false: the online or offline dot.
    property var online: undefined
    property bool verified: false
    property bool ring: false

    readonly property var p: PaletteScope.palette
    readonly property real ringWidth: AvatarHelpers.ringWidth(size, ring)
    readonly property real side: size + 4 + 2 * ringWidth
    readonly property var tierColors: AvatarHelpers.ringColors(ringStyle, p.accent, p.accent2)
    readonly property url photo: AvatarHelpers.photoUrl(imageUrl)
    readonly property bool spinning: ring && ringStyle === "legendary" && visible

    implicitWidth: side
    implicitHeight: side

    onSpinningChanged: ringDisc.turnOn()
    Component.onCompleted: ringDisc.turnOn()

    // The glow reaches 0.3 of the size beyond the avatar on every side; the ring is a disc the
    // face covers but for its rim. Both turn with the ring: the glow is round.
    Item {
        id: ringDisc

        objectName: "ring"
        property real turn: 0

        anchors.centerIn: parent
        visible: root.ring
        width: root.side + 0.6 * root.size
        height: width
        rotation: turn * 360

        // Stopped, not reset: the ring keeps its angle and later turns on from there.
        NumberAnimation {
            id: spin

            target: ringDisc
            property: "turn"
            duration: 6000
            loops: Animation.Infinite
        }

        function turnOn() {
            if (root.spinning) {
                spin.from = turn;
                spin.to = turn + 1;
                spin.restart();
            } else {
                spin.stop();
            }
        }

        function colorAt(i) {
            return root.tierColors[Math.min(i, root.tierColors.length - 1)];
        }

        ShaderEffect {
            readonly property real side: width
            readonly property real discRadius: root.side / 2
            readonly property real segments: root.tierColors.length - 1
            readonly property color glowColor: root.tierColors[0]
            readonly property color color0: ringDisc.colorAt(0)
            readonly property color color1: ringDisc.colorAt(1)
            readonly property color color2: ringDisc.colorAt(2)
            readonly property color color3: ringDisc.colorAt(3)
            readonly property color color4: ringDisc.colorAt(4)

            anchors.fill: parent
            fragmentShader: "qrc:/korvane/ui/avatar/shaders/tier_ring.frag.qsb"
        }
    }

    Rectangle {
        id: faceDisc

        anchors.centerIn: parent
        width: root.size + 4
        height: width
        radius: width / 2
        color: root.p.background

        RoundedBox {
            id: initial

            objectName: "initial"
            anchors.centerIn: parent
            width: root.size
            height: root.size
            radius: root.size / 2
            visible: photoImage.status !== Image.Ready
            gradientStart: Qt.point(width, 0)
            gradientEnd: Qt.point(0, height)
            startColor: Qt.rgba(root.p.accent.r, root.p.accent.g, root.p.accent.b, 0.55)
            endColor: Qt.rgba(root.p.accent2.r, root.p.accent2.g, root.p.accent2.b, 0.55)

            AppText {
                anchors.centerIn: parent
                text: AvatarHelpers.initial(root.name)
                textFormat: Text.PlainText
                size: 0.42 * root.size
                weight: 900
                lineHeightFactor: 1
            }
        }

        Image {
            id: photoImage

            objectName: "photo"
            anchors.centerIn: parent
            width: root.size
            height: root.size
            visible: false
            source: root.photo
            asynchronous: true
            fillMode: Image.PreserveAspectCrop
            sourceSize: Qt.size(Math.ceil(root.size * Screen.devicePixelRatio), Math.ceil(root.size * Screen.devicePixelRatio))
        }

        RoundedCut {
            anchors.fill: photoImage
            visible: photoImage.status === Image.Ready
            behind: photoImage
            radius: width / 2
        }
    }

    Rectangle {
        // The start side: bottom right in the right-to-left layout.
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        visible: root.online !== undefined && root.online !== null
        width: 0.26 * root.size
        height: width
        radius: width / 2
        color: root.online ? root.p.success : root.p.textMuted
        border.width: 2.5
        border.color: root.p.background
    }

    RoundedBox {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: -1
        anchors.bottomMargin: -1
        visible: root.verified
        width: 0.3 * root.size
        height: width
        radius: width / 2
        borderWidth: 2
        borderColor: root.p.background
        gradientStart: Qt.point(0, 0)
        gradientEnd: Qt.point(width, 0)
        startColor: root.p.accent
        endColor: root.p.accent2

        AppIcon {
            anchors.centerIn: parent
            name: "check_rounded"
            size: 0.2 * root.size
            color: root.p.onAccent
        }
    }
}
