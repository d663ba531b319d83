#version 440
// The miniature: its diagonal background, two blurred glows drifting sideways by `drift` in
// opposite directions, the chrome's texture over them, all cut to the rounded box the `cut`
// texture holds. A glow's share of its colour is linear between even steps out to its reach.

layout(location = 0) in vec2 texCoord;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 paintSize;
    vec2 itemSize;
    float drift;
    vec4 background;
    vec4 surface;
    vec4 glow1;
    vec4 glow2;
    vec4 glowCentres;
    vec2 glowReach;
    vec4 profile[13];
};

layout(binding = 1) uniform sampler2D chrome;
layout(binding = 2) uniform sampler2D cut;

// Where along its 12 steps a point at `d` from a glow's centre falls, and the two steps around.
vec2 steps(float d, float reach) {
    float at = clamp(d / reach, 0.0, 1.0) * 12.0;
    return vec2(min(floor(at), 11.0), at);
}

// Each layer is laid over the ones below it through the cut, as a painter clipped to the box
// draws them one after another: at the smoothed edge the layers add up.
vec4 over(vec4 below, vec4 layer, float cover) {
    return layer * cover + below * (1.0 - layer.a * cover);
}

void main() {
    vec2 p = texCoord * paintSize;
    float cover = texture(cut, texCoord).a;
    // From the top-right corner to the bottom-left one.
    vec2 start = vec2(itemSize.x, 0.0);
    vec2 axis = vec2(-itemSize.x, itemSize.y);
    float t = clamp(dot(p - start, axis) / dot(axis, axis), 0.0, 1.0);
    vec4 color = mix(background, surface, t) * cover;

    vec2 s1 = steps(length(p - glowCentres.xy - vec2(drift, 0.0)), glowReach.x);
    int i1 = int(s1.x);
    color = over(color, glow1 * mix(profile[i1].x, profile[i1 + 1].x, s1.y - s1.x), cover);

    vec2 s2 = steps(length(p - glowCentres.zw + vec2(drift, 0.0)), glowReach.y);
    int i2 = int(s2.x);
    color = over(color, glow2 * mix(profile[i2].y, profile[i2 + 1].y, s2.y - s2.x), cover);

    fragColor = over(color, texture(chrome, texCoord), cover) * qt_Opacity;
}
