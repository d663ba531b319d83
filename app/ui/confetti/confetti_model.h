#pragma once

#include <QRandomGenerator>

#include <array>

namespace korvane {

// One paper strip of a burst, as thrown.
struct ConfettiPiece {
    double angle = 0;    // radians; -pi/2 is straight up on screen
    double speed = 0;    // px travelled along the angle by the end of the flight
    double spin = 0;     // radians turned by the end of the flight
    double size = 0;     // strip length; its thickness is 0.55 of it
    double delay = 0;    // fraction of the burst before the piece starts
    int colorIndex = 0;  // into the five burst colours
};

// Where a piece is at one moment of the burst.
struct ConfettiPose {
    bool visible = false;
    double x = 0;
    double y = 0;
    double rotation = 0;  // radians
    double alpha = 0;
};

inline constexpr int kConfettiPieceCount = 70;
inline constexpr int kConfettiDurationMs = 2200;
inline constexpr int kConfettiColorCount = 5;

using ConfettiPieces = std::array<ConfettiPiece, kConfettiPieceCount>;

// A fresh set of pieces; the draws per piece are four reals, one integer, one real, in order.
ConfettiPieces makeConfettiPieces(QRandomGenerator& random);

// The pose of a piece at burst progress t (0 to 1) on a canvas of width by height.
ConfettiPose confettiPose(const ConfettiPiece& piece, double t, double width, double height);

}  // namespace korvane
