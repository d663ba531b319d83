#version 440
// Places each particle where BackdropModel::particleCentre puts it at `time`, fades it as
// particleAlpha does and takes the colour it shows through the vignette (BackdropVignette), so
// the geometry stays the same from frame to frame and only these uniforms change.

layout(location = 0) in vec4 qt_Vertex;
layout(location = 1) in vec4 motion;  // x and y as fractions of the area, speed, depth
layout(location = 2) in vec4 shape;   // radius, sway phase, pulse phase, share of accent2
layout(location = 0) out vec4 color;
layout(location = 1) out vec3 disc;   // from the centre in pixels, outer radius

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float time;
    vec2 itemSize;
    vec2 parallax;
    float peakAlpha;
    vec4 accent;
    vec4 accent2;
    vec4 vignette;
};

out gl_PerVertex {
    vec4 gl_Position;
};

void main() {
    // Each quad stands at the corners of the bounds; only which corner matters here.
    vec2 corner = sign(qt_Vertex.xy - 0.5 * itemSize);
    vec2 centre = vec2((motion.x + 0.012 * sin(0.4 * time + shape.y)) * itemSize.x,
                       fract(motion.y - motion.z * time) * itemSize.y)
                  + parallax * vec2(14.0, 10.0) * motion.w;
    float outer = shape.x + 0.5;
    disc = vec3(corner * outer, outer);

    float reach = 1.15 * min(itemSize.x, itemSize.y);
    float rise = reach > 0.0
        ? clamp((length(centre - 0.5 * itemSize) / reach - 0.55) / 0.45, 0.0, 1.0) : 0.0;
    vec4 c = mix(accent, accent2, shape.w);
    vec3 seen = mix(c.rgb, vignette.rgb, vignette.a * rise);
    float alpha = c.a * peakAlpha * (0.35 + 0.65 * (0.5 + 0.5 * sin(1.4 * time + shape.z)));
    color = vec4(seen * alpha, alpha) * qt_Opacity;
    gl_Position = qt_Matrix * vec4(centre + corner * outer, 0.0, 1.0);
}
