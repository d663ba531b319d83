import QtQuick
import Korvane.App

// The asynchronous panel loading, failing with the platform's message and with another
// failure, and showing data that reloads in place.
Item {
    readonly property int shotDelay: 1700

    implicitWidth: 640
    implicitHeight: column.height

    Column {
        id: column

        width: 640
        spacing: 18

        SectionCard {
            width: parent.width
            title: "در حال بارگذاری"
            icon: "hourglass_top_rounded"

            AsyncPanel {
                load: galleryLoads.pending
            }
        }
        SectionCard {
            width: parent.width
            title: "خطای سرور"
            icon: "cloud_off_rounded"

            AsyncPanel {
                load: galleryLoads.apiFailure
            }
        }
        SectionCard {
            width: parent.width
            title: "خطای دیگر"
            icon: "error_rounded"

            AsyncPanel {
                load: galleryLoads.otherFailure
            }
        }
        SectionCard {
            width: parent.width
            title: "داده"
            icon: "insights_rounded"
            trailing: GhostButton {
                width: 110
                height: 36
                label: "بارگذاری"
                onTap: counted.reloadKey++
            }

            AsyncPanel {
                id: counted

                reloadKey: 0
                load: galleryLoads.counting
                builder: Row {
                    property var value
                    property var reload

                    spacing: 12

                    CountUp {
                        value: parent.value
                        size: 22
                        weight: 800
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "امتیاز این هفته"
                        size: 13
                        color: PaletteScope.palette.textMuted
                    }
                }
            }
        }
    }
}
