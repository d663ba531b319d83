#version 440
// The logo tile in one pass: the face, the glint over it and the logo over both, each laid over
// the one below as if drawn apart (the item's opacity applied to each), so the pixels are those
// of three separate quads.
// The face: a rounded box in a gradient from `startColor` at the top right to `endColor` at the
// bottom left. The glint: a ring inside the face's edge, `glintInset` in from it, lit by a conic
// sweep of white that starts at `startAngle` (radians clockwise from twelve o'clock), peaks 0.12
// of a turn later and is gone 0.3 of a turn after its start. The logo: the source's shape,
// stretched over `logoRect` (item pixels: x, y, width, height); only its alpha counts. It is
// filled with `firstColor` and `secondColor` in bands one half of its width long, running first,
// second, first, ... from its left edge; `sweep` moves them right by that many half widths.
// The sweeping headline is the same pass with a clear face, no ring and its text as the logo:
// one GL program serves both.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 itemSize;
    float radius;
    vec4 startColor;
    vec4 endColor;
    float glintInset;
    float glintRadius;
    float ringWidth;
    float startAngle;
    vec4 logoRect;
    vec4 firstColor;
    vec4 secondColor;
    float sweep;
};
layout(binding = 1) uniform sampler2D source;

float roundedBoxDistance(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

// Whether a point is inside a rectangle as a quad covering it would cover its pixel.
bool covers(vec2 point, vec2 origin, vec2 size) {
    vec2 at = point - origin;
    return all(greaterThanEqual(at, vec2(0.0))) && all(lessThan(at, size));
}

vec4 over(vec4 top, vec4 below) {
    return top + below * (1.0 - top.a);
}

void main() {
    vec2 point = qt_TexCoord0 * itemSize;
    vec2 halfSize = 0.5 * itemSize;
    vec2 p = point - halfSize;

    float d = roundedBoxDistance(p, halfSize, min(radius, min(halfSize.x, halfSize.y)));
    vec2 axis = vec2(-itemSize.x, itemSize.y);
    float t = clamp(dot(point - vec2(itemSize.x, 0.0), axis) / max(dot(axis, axis), 1e-6), 0.0, 1.0);
    vec4 face = mix(startColor, endColor, t) * clamp(0.5 - d, 0.0, 1.0);

    vec4 glint = vec4(0.0);
    vec2 ringSize = itemSize - 2.0 * glintInset;
    if (covers(point, vec2(glintInset), ringSize)) {
        vec2 ringHalf = 0.5 * ringSize;
        float outerRadius = min(glintRadius, min(ringHalf.x, ringHalf.y));
        float outside = roundedBoxDistance(p, ringHalf, outerRadius);
        float inside = roundedBoxDistance(p, ringHalf - ringWidth, max(outerRadius - ringWidth, 0.0));
        float ring = clamp(0.5 - outside, 0.0, 1.0) - clamp(0.5 - inside, 0.0, 1.0);
        const float turn = 6.2831853;
        float position = fract((atan(p.x, -p.y) - startAngle) / turn);
        float alpha = position < 0.12 ? 0.85 * position / 0.12
                                      : 0.85 * clamp((0.3 - position) / 0.18, 0.0, 1.0);
        glint = vec4(alpha * ring);
    }

    vec4 logo = vec4(0.0);
    if (covers(point, logoRect.xy, logoRect.zw)) {
        vec2 at = (point - logoRect.xy) / logoRect.zw;
        // 0 on a first-colour stop, 1 half a band later.
        float band = mod(2.0 * at.x - sweep, 2.0);
        logo = mix(firstColor, secondColor, 1.0 - abs(band - 1.0)) * texture(source, at).a;
    }

    fragColor = over(logo * qt_Opacity, over(glint * qt_Opacity, face * qt_Opacity));
}
