#version 440
// The logo tile's glint: a ring inside the tile's rounded edge, lit by a conic sweep of white
// that starts at `startAngle` (radians clockwise from twelve o'clock), peaks 0.12 of a turn
// later and is gone 0.3 of a turn after its start.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 itemSize;
    float radius;
    float ringWidth;
    float startAngle;
};

float roundedBoxDistance(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main() {
    vec2 halfSize = 0.5 * itemSize;
    vec2 p = qt_TexCoord0 * itemSize - halfSize;
    float outerRadius = min(radius, min(halfSize.x, halfSize.y));
    float outside = roundedBoxDistance(p, halfSize, outerRadius);
    float inside = roundedBoxDistance(p, halfSize - ringWidth, max(outerRadius - ringWidth, 0.0));
    float ring = clamp(0.5 - outside, 0.0, 1.0) - clamp(0.5 - inside, 0.0, 1.0);

    const float turn = 6.2831853;
    float position = fract((atan(p.x, -p.y) - startAngle) / turn);
    float alpha = position < 0.12 ? 0.85 * position / 0.12
                                  : 0.85 * clamp((0.3 - position) / 0.18, 0.0, 1.0);
    fragColor = vec4(alpha) * (ring * qt_Opacity);
}
