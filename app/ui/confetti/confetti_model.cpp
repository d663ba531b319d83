/*
 * Draws each piece's random throw and works out, as a pure function of progress, where the piece
 * is; ConfettiCanvas calls both.
 */
#include "confetti_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/curves/easing_curves.h"

namespace korvane {
namespace {

double easeOutCubic(double p) {
    static const QEasingCurve curve = easingCurve(Curve::easeOutCubic);
    return curve.valueForProgress(p);
}

}  // namespace

ConfettiPieces makeConfettiPieces(QRandomGenerator& random) {
    ConfettiPieces pieces;
    for (ConfettiPiece& piece : pieces) {
        const double a = random.generateDouble();
        const double b = random.generateDouble();
        const double c = random.generateDouble();
        const double d = random.generateDouble();
        const int e = static_cast<int>(random.bounded(kConfettiColorCount));
        const double f = random.generateDouble();
        // The draws map to ranges: angle within 1.2 rad either side of straight up, speed 260 to
        // 780, spin ±7 rad, size 6 to 13, delay 0 to 0.12.
        piece.angle = (a - 0.5) * 2.4 - std::numbers::pi / 2;
        piece.speed = 260 + 520 * b;
        piece.spin = (c - 0.5) * 14;
        piece.size = 6 + 7 * d;
        piece.colorIndex = e;
        piece.delay = 0.12 * f;
    }
    return pieces;
}

ConfettiPose confettiPose(const ConfettiPiece& piece, double t, double width, double height) {
    if (t <= 0 || t >= 1) {
        return {};
    }
    // Progress restarts after the piece's delay: delay 0.1 at t 0.55 gives p 0.5.
    const double p = std::clamp((t - piece.delay) / (1 - piece.delay), 0.0, 1.0);
    if (p == 0) {
        return {};
    }
    const double e = easeOutCubic(p);
    ConfettiPose pose;
    pose.visible = true;
    pose.x = width / 2 + std::cos(piece.angle) * piece.speed * e;
    // Thrown from 0.38 of the height, with 520 p² of fall added to the eased flight.
    pose.y = 0.38 * height + std::sin(piece.angle) * piece.speed * e + 520 * p * p;
    pose.rotation = piece.spin * p;
    // Fades linearly to clear as the piece's own progress reaches 1.
    pose.alpha = std::clamp(1 - p, 0.0, 1.0);
    return pose;
}

}  // namespace korvane
