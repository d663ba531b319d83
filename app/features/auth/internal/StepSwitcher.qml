import QtQuick
import Korvane.App

// The switcher of a form's tabs and steps: each child fades with the plain value while it
// slides in from 8 % of its width to the left along easeOutCubic, and back out the same way.
CrossFadeSwitcher {
    curveOut: Curves.easeOutCubic
    slideX: -0.08
    fadesLinearly: true
}
