#version 440
// A score tier's ring and glow in one quad: a disc of `discRadius` pixels swept clockwise from
// three o'clock through up to five colours (`segments` + 1 of them count), over a glow of
// `glowColor` at 0.3 alpha that fades out between 0.55 and 1 of the quad's half side.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float side;
    float discRadius;
    float segments;
    vec4 glowColor;
    vec4 color0;
    vec4 color1;
    vec4 color2;
    vec4 color3;
    vec4 color4;
};

vec4 sweepColor(float position) {
    float f = position * segments;
    float i = min(floor(f), 3.0);
    vec4 from = i < 1.0 ? color0 : i < 2.0 ? color1 : i < 3.0 ? color2 : color3;
    vec4 to = i < 1.0 ? color1 : i < 2.0 ? color2 : i < 3.0 ? color3 : color4;
    return mix(from, to, f - i);
}

void main() {
    vec2 p = (qt_TexCoord0 - 0.5) * side;
    float d = length(p);
    vec4 glow = glowColor * (0.3 * clamp((1.0 - 2.0 * d / side) / 0.45, 0.0, 1.0));

    const float turn = 6.2831853;
    float position = fract(atan(p.x, -p.y) / turn - 0.25);
    // The disc's edge fades over 1.5 pixels, the softness it has always had.
    vec4 disc = sweepColor(position) * clamp(0.5 + (discRadius - d) / 1.5, 0.0, 1.0);

    fragColor = (disc + glow * (1.0 - disc.a)) * qt_Opacity;
}
