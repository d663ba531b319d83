#version 440
// A picture's shape filled with two colours in bands one half of its width long, running
// first, second, first, ... from the left edge; `sweep` moves them right by that many half widths.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float sweep;
    vec4 first;
    vec4 second;
};
layout(binding = 1) uniform sampler2D source;

void main() {
    // 0 on a first-colour stop, 1 half a band later.
    float band = mod(2.0 * qt_TexCoord0.x - sweep, 2.0);
    vec4 fill = mix(first, second, 1.0 - abs(band - 1.0));
    fragColor = fill * (texture(source, qt_TexCoord0).a * qt_Opacity);
}
