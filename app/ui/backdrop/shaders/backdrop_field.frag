#version 440
// The backdrop's diagonal background with its three glows and the vignette laid over it, in one
// pass: the glows move every frame and would otherwise each cover most of the window again. The
// vignette's form is BackdropVignette's.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 itemSize;
    vec4 background;
    vec4 middle;
    vec4 glow1Color;
    vec4 glow2Color;
    vec4 glow3Color;
    vec2 glow1Centre;
    vec2 glow2Centre;
    vec2 glow3Centre;
    float glow1Radius;
    float glow2Radius;
    float glow3Radius;
    float glow1Alpha;
    float glow2Alpha;
    float glow3Alpha;
    vec4 vignetteColor;
    float vignetteAlpha;
};

// A glow's alpha at p: alpha at its centre, 0.55 alpha at 0.45 of its radius, nothing at the rim.
float glowAlpha(vec2 p, vec2 centre, float radius, float alpha) {
    float d = length(p - centre) / max(radius, 1e-3);
    if (d < 0.45) {
        return mix(alpha, 0.55 * alpha, d / 0.45);
    }
    return mix(0.55 * alpha, 0.0, clamp((d - 0.45) / 0.55, 0.0, 1.0));
}

vec4 over(vec4 below, vec4 color, float alpha) {
    return vec4(color.rgb * alpha, alpha) + below * (1.0 - alpha);
}

void main() {
    vec2 p = qt_TexCoord0 * itemSize;
    // From the top-right corner to the bottom-left one.
    vec2 start = vec2(itemSize.x, 0.0);
    vec2 axis = vec2(-itemSize.x, itemSize.y);
    float t = clamp(dot(p - start, axis) / max(dot(axis, axis), 1e-6), 0.0, 1.0);
    vec4 color = t < 0.55 ? mix(background, middle, t / 0.55)
                          : mix(middle, background, (t - 0.55) / 0.45);
    color = over(color, glow1Color, glowAlpha(p, glow1Centre, glow1Radius, glow1Alpha));
    color = over(color, glow2Color, glowAlpha(p, glow2Centre, glow2Radius, glow2Alpha));
    color = over(color, glow3Color, glowAlpha(p, glow3Centre, glow3Radius, glow3Alpha));
    float reach = 1.15 * min(itemSize.x, itemSize.y);
    float rise = clamp((length(p - 0.5 * itemSize) / max(reach, 1e-3) - 0.55) / 0.45, 0.0, 1.0);
    color = over(color, vignetteColor, vignetteAlpha * rise);
    fragColor = color * qt_Opacity;
}
