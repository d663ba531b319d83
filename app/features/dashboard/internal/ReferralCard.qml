import QtQuick
import Korvane.App

// The user's invitation code, which copies the invitation link, and what invitations earned.
SectionCard {
    id: root

    required property DashboardModel page
    readonly property ReferralCardModel model: page.createReferralCard(root)

    title: DashboardTexts.referralTitle
    icon: "card_giftcard_rounded"
    accent: "#FF6B9A"

    AsyncPanel {
        load: root.model.source
        placeholder: Component {
            Skeleton {
                height: 90
                radius: 18
            }
        }
        builder: Component {
            Column {
                id: view

                property var value
                property var reload

                AppText {
                    width: view.width
                    text: DashboardTexts.referralHint
                    wrapMode: Text.Wrap
                    size: 12.5
                    weight: 500
                    lineHeightFactor: 1.7
                    color: PaletteScope.palette.textMuted
                }
                Item {
                    width: 1
                    height: 12
                }
                CopyField {
                    width: view.width
                    text: view.value.codeText
                    copied: root.model.copied
                    onCopy: root.model.copy(view.value.copyValue)
                }
                Item {
                    width: 1
                    height: 12
                }
                Row {
                    width: view.width
                    spacing: 10

                    MiniStat {
                        width: (view.width - 10) / 2
                        label: DashboardTexts.invited
                        value: view.value.referredCount
                    }
                    MiniStat {
                        width: (view.width - 10) / 2
                        label: DashboardTexts.tokensEarned
                        value: view.value.tokensEarned
                    }
                }
            }
        }
    }
}
