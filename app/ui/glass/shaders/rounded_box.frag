#version 440
// A rounded box filled with a linear gradient between two points (with a stop between them when
// `middleAt` is not negative), with a border of its own width painted over the fill inside the
// box's edge.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 itemSize;
    float radius;
    float borderWidth;
    vec4 borderColor;
    vec2 gradientStart;
    vec2 gradientEnd;
    vec4 startColor;
    vec4 endColor;
    vec4 middleColor;
    float middleAt;
};

float roundedBoxDistance(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main() {
    vec2 p = qt_TexCoord0 * itemSize;
    vec2 halfSize = 0.5 * itemSize;
    float d = roundedBoxDistance(p - halfSize, halfSize, min(radius, min(halfSize.x, halfSize.y)));
    float inside = clamp(0.5 - d, 0.0, 1.0);
    float onBorder = borderWidth > 0.0 ? clamp(0.5 + d + borderWidth, 0.0, 1.0) : 0.0;

    vec2 axis = gradientEnd - gradientStart;
    float t = clamp(dot(p - gradientStart, axis) / max(dot(axis, axis), 1e-6), 0.0, 1.0);
    vec4 fill = middleAt < 0.0 ? mix(startColor, endColor, t)
              : t < middleAt   ? mix(startColor, middleColor, t / middleAt)
                               : mix(middleColor, endColor, (t - middleAt) / (1.0 - middleAt));

    fragColor = mix(fill, borderColor, onBorder) * (inside * qt_Opacity);
}
