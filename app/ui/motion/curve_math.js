.pragma library

// The value at x of an easing curve given as a control list of Curves (x1, y1, x2, y2, 1, 1):
// solves the cubic Bezier x(t) = x for t and gives y(t). An empty list is linear.
function bezier(x, c) {
    if (c.length === 0)
        return x;
    const at = (t, a, b) => ((1 - 3 * b + 3 * a) * t + (3 * b - 6 * a)) * t * t + 3 * a * t;
    const slope = (t, a, b) => 3 * (1 - 3 * b + 3 * a) * t * t + 2 * (3 * b - 6 * a) * t + 3 * a;
    let t = x;
    for (let i = 0; i < 8; ++i) {
        const error = at(t, c[0], c[2]) - x;
        const d = slope(t, c[0], c[2]);
        if (Math.abs(error) < 1e-6 || Math.abs(d) < 1e-6)
            break;
        t = Math.min(1, Math.max(0, t - error / d));
    }
    return at(t, c[1], c[3]);
}
