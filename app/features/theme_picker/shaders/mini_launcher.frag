#version 440
// The miniature: its diagonal background, two blurred glows drifting sideways by `drift` in
// opposite directions, the chrome's texture over them, all cut to the rounded box. A glow's
// share of its colour is linear between even steps out to its reach.

layout(location = 0) in vec2 texCoord;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 paintSize;
    vec2 itemSize;
    float drift;
    float radius;
    vec4 background;
    vec4 surface;
    vec4 glow1;
    vec4 glow2;
    vec4 glowCentres;
    vec2 glowReach;
    vec4 profile[13];
};

layout(binding = 1) uniform sampler2D chrome;

float roundedBoxDistance(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

// Where along its 12 steps a point at `d` from a glow's centre falls, and the two steps around.
vec2 steps(float d, float reach) {
    float at = clamp(d / reach, 0.0, 1.0) * 12.0;
    return vec2(min(floor(at), 11.0), at);
}

void main() {
    vec2 p = texCoord * paintSize;
    // From the top-right corner to the bottom-left one.
    vec2 start = vec2(itemSize.x, 0.0);
    vec2 axis = vec2(-itemSize.x, itemSize.y);
    float t = clamp(dot(p - start, axis) / dot(axis, axis), 0.0, 1.0);
    vec4 color = mix(background, surface, t);

    vec2 s1 = steps(length(p - glowCentres.xy - vec2(drift, 0.0)), glowReach.x);
    int i1 = int(s1.x);
    float share1 = mix(profile[i1].x, profile[i1 + 1].x, s1.y - s1.x);
    color = glow1 * share1 + color * (1.0 - glow1.a * share1);

    vec2 s2 = steps(length(p - glowCentres.zw + vec2(drift, 0.0)), glowReach.y);
    int i2 = int(s2.x);
    float share2 = mix(profile[i2].y, profile[i2 + 1].y, s2.y - s2.x);
    color = glow2 * share2 + color * (1.0 - glow2.a * share2);

    vec4 front = texture(chrome, texCoord);
    color = front + color * (1.0 - front.a);

    vec2 halfSize = 0.5 * itemSize;
    float d = roundedBoxDistance(p - halfSize, halfSize, min(radius, min(halfSize.x, halfSize.y)));
    fragColor = color * (clamp(0.5 - d, 0.0, 1.0) * qt_Opacity);
}
