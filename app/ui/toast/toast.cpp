/*
 * Holds the single notice's state for QML and runs its life with two single-shot timers. show
 * resets the state, bumps generation and starts the hold timer. Its timeout calls startLeaving,
 * which sets leaving and starts the exit timer, and that timer's timeout calls dismiss. Each state
 * change emits the one changed signal, so QML rereads every property together. Static helpers give
 * QML the default icon, the rise curve and a card position that avoids keepClear.
 */
#include "toast.h"

#include <QMetaEnum>

#include <algorithm>

#include "core/curves/easing_curves.h"

using namespace Qt::StringLiterals;

namespace korvane {

namespace {

ToastKind kindNamed(const QString& name) {
    bool known = false;
    const int value =
        QMetaEnum::fromType<ToastKind>().keyToValue(name.toLatin1().constData(), &known);
    // A name that is not an enumerator, including an empty one, gives info.
    return known ? ToastKind(value) : ToastKind::info;
}

}  // namespace

QString toastKindText(ToastKind kind) {
    return u"ToastKind."_s + QString::fromLatin1(QMetaEnum::fromType<ToastKind>().valueToKey(kind));
}

Toast::Toast(QObject* parent) : Toast(kHoldTime, kExitTime, parent) {}

Toast::Toast(std::chrono::milliseconds holdTime, std::chrono::milliseconds exitTime,
             QObject* parent)
    : QObject(parent) {
    hold_.setSingleShot(true);
    hold_.setInterval(holdTime);
    exit_.setSingleShot(true);
    exit_.setInterval(exitTime);
    connect(&hold_, &QTimer::timeout, this, &Toast::startLeaving);
    connect(&exit_, &QTimer::timeout, this, &Toast::dismiss);
}

void Toast::show(const QString& message, ToastKind kind, const QString& icon) {
    // The previous notice goes without its exit; its timers never fire.
    hold_.stop();
    exit_.stop();
    // Changes even when the same message and kind repeat, so a repeated notice still reads as new.
    ++generation_;
    showing_ = true;
    leaving_ = false;
    message_ = message;
    kind_ = kind;
    // An empty icon takes the kind's default, for example error_rounded for error.
    icon_ = icon.isEmpty() ? defaultIcon(kind) : icon;
    hold_.start();
    Q_EMIT changed();
}

void Toast::show(const QString& message, const QString& kind, const QString& icon) {
    show(message, kindNamed(kind), icon);
}

QString Toast::kindName() const {
    return QString::fromLatin1(QMetaEnum::fromType<ToastKind>().valueToKey(kind_));
}

QString Toast::defaultIcon(const QString& kind) {
    return defaultIcon(kindNamed(kind));
}

QString Toast::defaultIcon(ToastKind kind) {
    switch (kind) {
        case ToastKind::success:
            return u"check_circle_rounded"_s;
        case ToastKind::error:
            return u"error_rounded"_s;
        case ToastKind::info:
            break;
    }
    return u"info_rounded"_s;
}

double Toast::rise(double v) {
    static const QEasingCurve curve = easingCurve(Curve::easeOutBack);
    return curve.valueForProgress(std::clamp(v, 0.0, 1.0));
}

void Toast::setKeepClear(const QRectF& area) {
    if (area == keepClear_) {
        return;
    }
    keepClear_ = area;
    Q_EMIT keepClearChanged();
}

// Example: window 1200×600, card 300×48, and keepClear (400,500,200,80). The centred spot is
// (450,524), and the padded area spans x 388–612. leftRoom is 376 and rightRoom is 576, so the
// right side wins and x = clamp(450, 612, 888) = 612.
QPointF Toast::cardPosition(QSizeF window, QSizeF card, QRectF keepClear) {
    constexpr qreal bottom = 28;
    // Between the card and what it keeps clear of, and between the card and the window's sides.
    constexpr qreal gap = 12;
    const QPointF centred((window.width() - card.width()) / 2,
                          window.height() - bottom - card.height());
    const QRectF kept = keepClear.adjusted(-gap, -gap, gap, gap);
    // With nothing to keep clear, or no overlap with the padded area, the card stays centred.
    if (keepClear.isEmpty() || !QRectF(centred, card).intersects(kept)) {
        return centred;
    }
    const qreal leftRoom = kept.left() - gap;
    const qreal rightRoom = window.width() - gap - kept.right();
    if (std::max(leftRoom, rightRoom) >= card.width()) {
        const qreal x =
            rightRoom >= leftRoom
                ? std::clamp(centred.x(), kept.right(), window.width() - gap - card.width())
                : std::clamp(centred.x(), gap, kept.left() - card.width());
        return {x, centred.y()};
    }
    // Neither side fits, so the card keeps its centred x and sits just above the padded area.
    return {centred.x(), kept.top() - card.height()};
}

// Runs only from the hold timer's timeout.
void Toast::startLeaving() {
    leaving_ = true;
    exit_.start();
    Q_EMIT changed();
}

// Runs only from the exit timer's timeout, and clears both flags together.
void Toast::dismiss() {
    showing_ = false;
    leaving_ = false;
    Q_EMIT changed();
}

}  // namespace korvane
