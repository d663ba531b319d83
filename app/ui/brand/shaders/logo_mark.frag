#version 440
// The whole logo mark in one pass, back to front: the tile's glow (the tile moved down and
// blurred, in closed form), the face in a two-colour gradient, the glint on a ring inside the
// face's edge (a conic sweep of white that starts at `startAngle`, radians clockwise from
// twelve o'clock, peaks 0.12 of a turn later and is gone 0.3 of a turn after its start), and
// the logo picture's shape in the tint colour.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 itemSize;
    vec4 tile;
    float radius;
    float glowOffset;
    float glowSigma;
    float glowStrength;
    vec4 glowColor;
    vec4 faceStart;
    vec4 faceEnd;
    float rimInset;
    float ringWidth;
    float startAngle;
    vec4 logoBox;
    vec4 tint;
};
layout(binding = 1) uniform sampler2D logo;

float roundedBoxDistance(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

vec2 erf2(vec2 x) {
    vec2 s = sign(x);
    vec2 a = abs(x);
    x = 1.0 + (0.278393 + (0.230389 + 0.078108 * (a * a)) * a) * a;
    x *= x;
    return s - s / (x * x);
}

float gaussian(float x, float s) {
    return exp(-(x * x) / (2.0 * s * s)) / (2.5066283 * s);
}

// Coverage of one row of the blurred box, with the row's width narrowed at the corners.
float blurredRow(float x, float y, float s, float r, vec2 halfSize) {
    float delta = min(halfSize.y - r - abs(y), 0.0);
    float curved = halfSize.x - r + sqrt(max(0.0, r * r - delta * delta));
    vec2 integral = 0.5 + 0.5 * erf2((x + vec2(-curved, curved)) * (0.70710678 / s));
    return integral.y - integral.x;
}

float blurredBox(vec2 p, vec2 halfSize, float s, float r) {
    float low = p.y - halfSize.y;
    float high = p.y + halfSize.y;
    float start = clamp(-3.0 * s, low, high);
    float end = clamp(3.0 * s, low, high);
    float step = (end - start) / 6.0;
    float y = start + step * 0.5;
    float value = 0.0;
    for (int i = 0; i < 6; ++i) {
        value += blurredRow(p.x, p.y - y, s, r, halfSize) * gaussian(y, s) * step;
        y += step;
    }
    return value;
}

vec4 over(vec4 top, vec4 below) {
    return top + below * (1.0 - top.a);
}

void main() {
    vec2 p = qt_TexCoord0 * itemSize;
    vec2 halfSize = 0.5 * tile.zw;
    vec2 local = p - tile.xy - halfSize;
    float r = min(radius, min(halfSize.x, halfSize.y));

    float face = clamp(0.5 - roundedBoxDistance(local, halfSize, r), 0.0, 1.0);
    vec4 color = vec4(0.0);
    if (face < 1.0) {
        color = glowColor * (glowStrength * blurredBox(local - vec2(0.0, glowOffset), halfSize, glowSigma, r));
    }

    // From the top right corner of the tile to the bottom left one.
    vec2 axis = vec2(-tile.z, tile.w);
    float t = clamp(dot(local - vec2(halfSize.x, -halfSize.y), axis) / dot(axis, axis), 0.0, 1.0);
    color = over(mix(faceStart, faceEnd, t) * face, color);

    vec2 rimHalf = halfSize - rimInset;
    float rimRadius = min(r - rimInset, min(rimHalf.x, rimHalf.y));
    float ring = clamp(0.5 - roundedBoxDistance(local, rimHalf, rimRadius), 0.0, 1.0)
               - clamp(0.5 - roundedBoxDistance(local, rimHalf - ringWidth, max(rimRadius - ringWidth, 0.0)), 0.0, 1.0);
    const float turn = 6.2831853;
    float position = fract((atan(local.x, -local.y) - startAngle) / turn);
    float glint = position < 0.12 ? 0.85 * position / 0.12
                                  : 0.85 * clamp((0.3 - position) / 0.18, 0.0, 1.0);
    color = over(vec4(glint * ring), color);

    vec2 uv = (p - logoBox.xy) / logoBox.zw;
    if (all(greaterThanEqual(uv, vec2(0.0))) && all(lessThanEqual(uv, vec2(1.0)))) {
        color = over(tint * texture(logo, uv).a, color);
    }
    fragColor = color * qt_Opacity;
}
