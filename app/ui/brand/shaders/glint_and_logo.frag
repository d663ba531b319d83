#version 440
// The logo tile's glint and its logo in one pass, as they would be laid over the face one after
// the other (they never overlap). The glint: a ring inside the tile's rounded edge, lit by a conic
// sweep of white that starts at `startAngle` (radians clockwise from twelve o'clock), peaks 0.12
// of a turn later and is gone 0.3 of a turn after its start. The logo: the source's shape in
// `color`, stretched over `logoRect` (item pixels: x, y, width, height); only its alpha counts.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 itemSize;
    float radius;
    float ringWidth;
    float startAngle;
    vec4 logoRect;
    vec4 color;
};
layout(binding = 1) uniform sampler2D source;

float roundedBoxDistance(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main() {
    vec2 point = qt_TexCoord0 * itemSize;
    vec2 halfSize = 0.5 * itemSize;
    vec2 p = point - halfSize;
    float outerRadius = min(radius, min(halfSize.x, halfSize.y));
    float outside = roundedBoxDistance(p, halfSize, outerRadius);
    float inside = roundedBoxDistance(p, halfSize - ringWidth, max(outerRadius - ringWidth, 0.0));
    float ring = clamp(0.5 - outside, 0.0, 1.0) - clamp(0.5 - inside, 0.0, 1.0);

    const float turn = 6.2831853;
    float position = fract((atan(p.x, -p.y) - startAngle) / turn);
    float alpha = position < 0.12 ? 0.85 * position / 0.12
                                  : 0.85 * clamp((0.3 - position) / 0.18, 0.0, 1.0);
    vec4 glint = vec4(alpha * ring);

    vec2 uv = (point - logoRect.xy) / logoRect.zw;
    bool inLogo = all(greaterThanEqual(uv, vec2(0.0))) && all(lessThan(uv, vec2(1.0)));
    vec4 logo = inLogo ? color * texture(source, uv).a : vec4(0.0);

    fragColor = (logo + glint * (1.0 - logo.a)) * qt_Opacity;
}
