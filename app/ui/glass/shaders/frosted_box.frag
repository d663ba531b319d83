#version 440
// A glass box in one pass: the smooth field behind it, cut to the rounded box, with the box's
// gradient fill and border over it, as if each were drawn on its own with the same opacity. The
// field changes so slowly that a panel's blur would leave it within a level or two: it is read
// as it stands, from its quarter-size texture.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 behindArea;
    vec2 itemSize;
    float radius;
    float borderWidth;
    vec4 borderColor;
    vec2 gradientStart;
    vec2 gradientEnd;
    vec4 startColor;
    vec4 endColor;
};

layout(binding = 1) uniform sampler2D behind;

float roundedBoxDistance(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main() {
    vec2 p = qt_TexCoord0 * itemSize;
    vec2 halfSize = 0.5 * itemSize;
    float d = roundedBoxDistance(p - halfSize, halfSize, min(radius, min(halfSize.x, halfSize.y)));
    float inside = clamp(0.5 - d, 0.0, 1.0) * qt_Opacity;
    float onBorder = borderWidth > 0.0 ? clamp(0.5 + d + borderWidth, 0.0, 1.0) : 0.0;

    vec2 axis = gradientEnd - gradientStart;
    float t = clamp(dot(p - gradientStart, axis) / max(dot(axis, axis), 1e-6), 0.0, 1.0);
    vec4 face = mix(mix(startColor, endColor, t), borderColor, onBorder) * inside;

    vec4 field = texture(behind, behindArea.xy + qt_TexCoord0 * behindArea.zw);
    fragColor = face + field * inside * (1.0 - face.a);
}
