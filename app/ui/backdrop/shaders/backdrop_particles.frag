#version 440
// A disc, opaque out to half a pixel inside its radius and fading to nothing half a pixel
// outside it: a smooth edge without multisampling.

layout(location = 0) in vec2 disc;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 itemSize;
    vec4 place[46];   // centre in item pixels, outer radius
    vec4 colour[46];  // premultiplied, as it shows through the vignette
};

const float slot = 16.0;

void main() {
    float index = floor(disc.x / slot + 0.5);
    vec2 offset = vec2(disc.x - slot * index, disc.y);
    int i = int(index);
    fragColor = colour[i] * qt_Opacity * clamp(place[i].z - length(offset), 0.0, 1.0);
}
