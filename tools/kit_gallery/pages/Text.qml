import QtQuick
import Korvane.App

// The text style at every weight the views use.
Column {
    spacing: 6

    Repeater {
        model: [400, 500, 600, 700, 800, 900]
        delegate: AppText {
            required property int modelData

            size: 18
            weight: modelData
            text: "وزن " + modelData + " — Korvane Games ۱۲۳۴"
        }
    }
    AppText {
        width: 420
        size: 13
        color: PaletteScope.palette.textMuted
        wrapMode: Text.WordWrap
        text: "بند دوم با فاصله خطوط ۱.۵۵ برابر اندازه؛ این متن برای دیدن فاصله سطرها در دو خط آمده است."
    }
}
