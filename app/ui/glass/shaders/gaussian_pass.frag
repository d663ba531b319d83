#version 440
// One direction of a Gaussian blur: taps at whole texels out to `radius` on both sides, weighted
// by a Gaussian of `deviation` normalised over the taps. Each pair of neighbouring taps is read
// with one linear fetch between them, at the point that gives both their weights.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 texel;
    float deviation;
    float radius;
};

layout(binding = 1) uniform sampler2D source;

void main() {
    float k = 0.5 / max(deviation * deviation, 1e-6);
    vec4 sum = texture(source, qt_TexCoord0);
    float total = 1.0;
    for (float i = 1.0; i <= radius; i += 2.0) {
        float near = exp(-i * i * k);
        float far = i + 1.0 <= radius ? exp(-(i + 1.0) * (i + 1.0) * k) : 0.0;
        float weight = near + far;
        vec2 step = texel * ((i * near + (i + 1.0) * far) / weight);
        sum += weight * (texture(source, qt_TexCoord0 + step) + texture(source, qt_TexCoord0 - step));
        total += 2.0 * weight;
    }
    fragColor = sum * (qt_Opacity / total);
}
