#version 440
// Replays a cached shadow and cuts the box out of it, as the shadow itself would: the box's
// inside is not drawn at all, so those pixels cost neither a read of the texture nor a blend.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 itemSize;
    vec4 box;
    float radius;
    vec4 clearPart;
};

layout(binding = 1) uniform sampler2D source;

float roundedBoxDistance(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main() {
    vec2 p = qt_TexCoord0 * itemSize;
    if (all(greaterThan(p, clearPart.xy)) && all(lessThan(p, clearPart.zw))) {
        discard;
    }
    vec2 boxHalf = 0.5 * box.zw;
    float boxRadius = min(radius, min(boxHalf.x, boxHalf.y));
    float cut = clamp(0.5 + roundedBoxDistance(p - box.xy - boxHalf, boxHalf, boxRadius), 0.0, 1.0);
    fragColor = texture(source, qt_TexCoord0) * (cut * qt_Opacity);
}
