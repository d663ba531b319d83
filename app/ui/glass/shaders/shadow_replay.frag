#version 440
// Replays a cached shadow that leaves its box clear: the box's inside is not drawn at all, so
// those pixels cost neither a read of the texture nor a blend.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 itemSize;
    vec4 clearPart;
};

layout(binding = 1) uniform sampler2D source;

void main() {
    vec2 p = qt_TexCoord0 * itemSize;
    if (all(greaterThan(p, clearPart.xy)) && all(lessThan(p, clearPart.zw))) {
        discard;
    }
    fragColor = texture(source, qt_TexCoord0) * qt_Opacity;
}
