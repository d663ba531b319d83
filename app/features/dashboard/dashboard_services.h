#pragma once

#include <QPointer>
#include <QString>

#include <functional>

#include "core/session/session.h"
#include "ui/toast/toast.h"

namespace korvane {

// Shows one toast: the message, its kind and a Material icon name.
using DashboardNotify = std::function<void(const QString&, ToastKind, const QString&)>;

// What the dashboard's cards reach outside themselves.
struct DashboardServices {
    QPointer<Session> session;
    // Starts the account summary's refresh without waiting for it.
    std::function<void()> refreshSummary;
    DashboardNotify notify;
};

}  // namespace korvane
