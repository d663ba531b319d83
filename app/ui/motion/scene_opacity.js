.pragma library

// Opacities that keep a fading node where the scene graph has it. Qt 6.4 drops a node below
// 0.001 and moves it between its opaque and blended lists at 0.999, and either crossing
// rebuilds every batch of the window (whose pooled batches then keep the largest vertex
// buffers they ever held). Each bound is less than half a colour level from nothing and full.
var trace = 0.0015;
var full = 0.999;

function within(x) {
    return Math.max(trace, Math.min(full, x));
}
