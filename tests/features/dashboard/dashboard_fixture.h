#pragma once

#include <fake_host_services.h>
#include <platform_session.h>

#include <QTest>

#include <memory>

#include "core/account/app_state.h"
#include "features/dashboard/dashboard_model.h"
#include "ui/async_panel/async_loader.h"

namespace korvane::test {

struct ShownToast {
    QString message;
    ToastKind kind;
    QString icon;

    bool operator==(const ShownToast&) const = default;
};

// A signed-in session over the fake platform, its account summary, fake host services and a
// dashboard page whose toasts the test sees.
struct DashboardFixture : PlatformSession {
    FakeHost host;
    RecordingToasts toasts;
    std::unique_ptr<AppState> appState;
    int profileOpenings = 0;
    std::unique_ptr<DashboardModel> page;

    DashboardFixture() {
        signIn();
        appState = std::make_unique<AppState>(session);
        page = std::make_unique<DashboardModel>(PageContext{
            .session = session,
            .appState = *appState,
            .services = *host.services,
            .toasts = toasts,
            .openProfile = [this] { ++profileOpenings; },
        });
        // The summary's own first load is not the test's business.
        QTRY_COMPARE(server.requests().size(), 3);
        server.clearRequests();
    }

    QList<ShownToast> shown() const {
        QList<ShownToast> list;
        for (const auto& toast : toasts.shown) {
            list.append({toast.message, toast.kind, toast.icon});
        }
        return list;
    }

    // A panel that loads from `source` as a shown view would: at once.
    static std::unique_ptr<AsyncLoader> panel(AsyncSource* source) {
        auto loader = std::make_unique<AsyncLoader>();
        loader->setLoad(source);
        loader->classBegin();
        loader->componentComplete();
        return loader;
    }

    // The requests sent, but those of the account summary's refresh.
    QList<QByteArray> sent() const {
        static const QList<QByteArray> summary = {"/wallet/me", "/score/me",
                                                  "/notifications/mine/unseen-count"};
        QList<QByteArray> lines;
        for (const RecordedRequest& request : server.requests()) {
            if (!summary.contains(request.path())) {
                lines.append(request.method + ' ' + request.target);
            }
        }
        return lines;
    }

    // Requests of the account summary's refresh.
    qsizetype summaryRefreshes() const { return requestsTo("/wallet/me"); }
};

}  // namespace korvane::test
