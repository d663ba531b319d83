#version 440
// Moves each particle's quad from the corners of the bounds to its disc. The disc's offset from
// its centre goes on to the fragment shader with the particle's index added in whole slots: one
// two-component input, as the field, the dots and the logo's shaders have, so software GL sets
// up the particles' triangles with code it already made for those.

layout(location = 0) in vec4 qt_Vertex;
layout(location = 1) in float index;
layout(location = 0) out vec2 disc;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 itemSize;
    vec4 place[46];   // centre in item pixels, outer radius
    vec4 colour[46];  // premultiplied, as it shows through the vignette
};

out gl_PerVertex {
    vec4 gl_Position;
};

// Far wider than any disc: the fragment shader rounds the index back out.
const float slot = 16.0;

void main() {
    int i = int(index);
    // Only which corner of the bounds matters here.
    vec2 offset = sign(qt_Vertex.xy - 0.5 * itemSize) * place[i].z;
    disc = vec2(offset.x + slot * index, offset.y);
    gl_Position = qt_Matrix * vec4(place[i].xy + offset, 0.0, 1.0);
}
