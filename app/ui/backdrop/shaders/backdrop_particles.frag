#version 440
// A disc, opaque out to half a pixel inside its radius and fading to nothing half a pixel
// outside it: a smooth edge without multisampling.

layout(location = 0) in vec4 color;
layout(location = 1) in vec3 disc;
layout(location = 0) out vec4 fragColor;

void main() {
    fragColor = color * clamp(disc.z - length(disc.xy), 0.0, 1.0);
}
