#version 440
// Places the miniature's quad; the chrome's texture spans it.

layout(location = 0) in vec4 qt_Vertex;
layout(location = 1) in vec2 qt_MultiTexCoord0;
layout(location = 0) out vec2 texCoord;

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

out gl_PerVertex {
    vec4 gl_Position;
};

void main() {
    texCoord = qt_MultiTexCoord0;
    gl_Position = qt_Matrix * qt_Vertex;
}
