#version 440
// Draws a cached shadow, scaled up smoothly, and with `cut` cuts the box out of it as the shadow
// itself would: the cut is the only sharp edge, so it is drawn here at full resolution.

layout(location = 0) in vec2 texCoord;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 itemSize;
    vec4 box;
    float radius;
    float cut;
};

layout(binding = 1) uniform sampler2D shadow;

float roundedBoxDistance(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main() {
    float keep = 1.0;
    if (cut > 0.5) {
        vec2 p = texCoord * itemSize;
        vec2 boxHalf = 0.5 * box.zw;
        float boxRadius = min(radius, min(boxHalf.x, boxHalf.y));
        keep = clamp(0.5 + roundedBoxDistance(p - box.xy - boxHalf, boxHalf, boxRadius), 0.0, 1.0);
    }
    fragColor = texture(shadow, texCoord) * (keep * qt_Opacity);
}
