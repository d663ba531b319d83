#version 440
// A box shadow: a rounded rectangle moved, grown by its spread and blurred with a Gaussian of
// deviation `sigma`, computed in closed form per pixel (no blur pass), optionally only outside
// the box it belongs to.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 itemSize;
    vec4 box;
    float radius;
    vec2 offset;
    float spread;
    float sigma;
    vec4 color;
    float insideCut;
};

float roundedBoxDistance(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

vec2 erf2(vec2 x) {
    vec2 s = sign(x);
    vec2 a = abs(x);
    x = 1.0 + (0.278393 + (0.230389 + 0.078108 * (a * a)) * a) * a;
    x *= x;
    return s - s / (x * x);
}

float gaussian(float x, float s) {
    return exp(-(x * x) / (2.0 * s * s)) / (2.5066283 * s);
}

// Coverage of one row of the blurred box, with the row's width narrowed at the corners.
float blurredRow(float x, float y, float s, float r, vec2 halfSize) {
    float delta = min(halfSize.y - r - abs(y), 0.0);
    float curved = halfSize.x - r + sqrt(max(0.0, r * r - delta * delta));
    vec2 integral = 0.5 + 0.5 * erf2((x + vec2(-curved, curved)) * (0.70710678 / s));
    return integral.y - integral.x;
}

float blurredBox(vec2 p, vec2 halfSize, float s, float r) {
    float low = p.y - halfSize.y;
    float high = p.y + halfSize.y;
    float start = clamp(-3.0 * s, low, high);
    float end = clamp(3.0 * s, low, high);
    float step = (end - start) / 6.0;
    float y = start + step * 0.5;
    float value = 0.0;
    for (int i = 0; i < 6; ++i) {
        value += blurredRow(p.x, p.y - y, s, r, halfSize) * gaussian(y, s) * step;
        y += step;
    }
    return value;
}

void main() {
    vec2 p = qt_TexCoord0 * itemSize;
    vec2 boxCenter = box.xy + 0.5 * box.zw;
    vec2 halfSize = max(0.5 * box.zw + spread, vec2(0.0));
    float r = clamp(radius + spread, 0.0, min(halfSize.x, halfSize.y));
    vec2 local = p - boxCenter - offset;
    float alpha = sigma > 0.0 ? blurredBox(local, halfSize, sigma, r)
                              : clamp(0.5 - roundedBoxDistance(local, halfSize, r), 0.0, 1.0);
    if (insideCut > 0.5) {
        vec2 boxHalf = 0.5 * box.zw;
        float boxRadius = min(radius, min(boxHalf.x, boxHalf.y));
        alpha *= clamp(0.5 + roundedBoxDistance(p - boxCenter, boxHalf, boxRadius), 0.0, 1.0);
    }
    fragColor = color * (alpha * qt_Opacity);
}
