import QtQuick

// The part of the page in sight, from `top` to `bottom` in the coordinates of `area`, widened by
// the reach of shadows and entrances. What lies wholly outside it need not be in the scene.
QtObject {
    id: span

    required property Item area
    property real top: -Infinity
    property real bottom: Infinity

    // Whether `item`, at its resting place (transforms left out), reaches into the span. It reads
    // the `y` of the item and of every ancestor up to the area, so a binding on it runs again
    // whenever anything above the item moves, scrolled or not.
    function reaches(item) {
        let y = 0;
        for (let i = item; i !== span.area; i = i.parent) {
            // Not placed in the page yet.
            if (!i)
                return true;
            y += i.y;
        }
        return y < span.bottom && y + item.height > span.top;
    }
}
