import QtQuick
import Korvane.App

// Pills, counters, bars, skeletons, a section card and statistic tiles.
Column {
    id: page

    // Counters and bars settle before a shot is taken.
    readonly property int shotDelay: 1300

    width: 820
    spacing: 18

    Row {
        spacing: 10

        Pill {
            label: "طلایی"
            color: "#FFE08A"
            icon: "workspace_premium_rounded"
        }
        Pill {
            label: "آنلاین"
            color: PaletteScope.palette.success
            solid: true
        }
        Pill {
            label: "+۵۰ توکن"
            color: PaletteScope.palette.accent
            icon: "toll_rounded"
            solid: true
        }
        Pill {
            label: "استیم"
            color: PaletteScope.palette.accent2
        }
    }

    Row {
        spacing: 28

        CountUp {
            value: 1234567
            size: 26
            weight: 900
        }
        CountUp {
            value: 0
            size: 26
            weight: 900
        }
        CountUp {
            id: tokens

            value: 48250
            suffix: " توکن"
            size: 20
            weight: 800
            color: PaletteScope.palette.accent
        }
    }

    Column {
        width: 420
        spacing: 10

        AnimatedBar {
            width: parent.width
            value: 0.62
            height: 10
        }
        AnimatedBar {
            width: parent.width
            value: 0.01
            height: 10
            colors: ["#FFE08A", "#E0A21B"]
        }
        AnimatedBar {
            width: parent.width
            value: 1.7
            height: 7
            colors: ["#FF5F8F", "#FFC857", "#5CE1E6", "#B66BFF", "#FF5F8F"]
        }
        AnimatedBar {
            width: parent.width
            value: 0
            height: 9
        }
    }

    Row {
        spacing: 18

        SectionCard {
            width: 400
            title: "ماموریت امروز"
            icon: "flag_rounded"
            trailing: Pill {
                label: "۳ از ۵"
                color: PaletteScope.palette.accent
            }

            DefaultSkeleton {}
        }
        SectionCard {
            width: 400
            title: "دوستان"
            icon: "group_rounded"
            accent: PaletteScope.palette.success

            Column {
                spacing: 8

                Skeleton {
                    height: 18
                    radius: 10
                }
                Skeleton {
                    width: 140
                    height: 14
                    radius: 7
                }
            }
        }
    }

    Row {
        spacing: 18

        StatTile {
            width: 260
            label: "امتیاز کل"
            value: 18450
            icon: "stars_rounded"
            color: PaletteScope.palette.accent
            hint: "۵۵۰ امتیاز تا سطح بعد"
        }
        StatTile {
            width: 260
            label: "کیف توکن"
            value: 3200
            icon: "account_balance_wallet_rounded"
            color: "#34D399"
        }
        StatTile {
            width: 260
            label: "رتبه"
            value: 27
            icon: "leaderboard_rounded"
            color: PaletteScope.palette.accent2
        }
    }
}
