#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace korvane {

namespace ToastKindNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(ToastKind)

enum ToastKind { success, error, info };
Q_ENUM_NS(ToastKind)

}  // namespace ToastKindNs

using ToastKindNs::ToastKind;

// How view-models show a toast: the root hands them the same toast service that the QML layer
// shows (Toast); tests hand in one that records.
class ToastNotifier {
public:
    virtual ~ToastNotifier() = default;

    // icon: a Material icon name; empty takes the kind's own.
    virtual void show(const QString& message, ToastKind kind, const QString& icon = {}) = 0;
};

}  // namespace korvane
