#pragma once

#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <fake_platform_server.h>
#include <memory_secret_store.h>
#include <wait_for.h>

#include <memory>

#include "core/api/api_client.h"
#include "core/prefs/prefs.h"
#include "core/session/session.h"
#include "features/dashboard/dashboard_model.h"
#include "ui/async_panel/async_loader.h"

namespace korvane::test {

struct ShownToast {
    QString message;
    ToastKind kind;
    QString icon;

    bool operator==(const ShownToast&) const = default;
};

// A signed-in session over the fake platform and a dashboard page whose toasts and summary
// refreshes the test sees.
struct DashboardFixture {
    QTemporaryDir dir;
    std::unique_ptr<Prefs> prefs = Prefs::openFile(dir.filePath(QStringLiteral("prefs.ini")));
    FakePlatformServer server;
    QNetworkAccessManager http;
    ApiClient api{http, server.baseUrl(),
                  ApiBounds{std::chrono::milliseconds(2000), std::chrono::milliseconds(2000)}};
    MemorySecretStore secrets;
    Session session{*prefs, api, secrets};
    QList<ShownToast> toasts;
    int refreshes = 0;
    std::unique_ptr<DashboardModel> page;

    DashboardFixture() {
        test::waitFor(session.setTokens({QStringLiteral("tok"), QStringLiteral("ref")}, false));
        page = std::make_unique<DashboardModel>(DashboardServices{
            .session = &session,
            .refreshSummary = [this] { ++refreshes; },
            .notify =
                [this](const QString& message, ToastKind kind, const QString& icon) {
                    toasts.append({message, kind, icon});
                },
        });
    }

    // A panel that loads from `source` as a shown view would: at once.
    static std::unique_ptr<AsyncLoader> panel(AsyncSource* source) {
        auto loader = std::make_unique<AsyncLoader>();
        loader->setLoad(source);
        loader->classBegin();
        loader->componentComplete();
        return loader;
    }

    QList<QByteArray> sent() const {
        QList<QByteArray> lines;
        for (const RecordedRequest& request : server.requests()) {
            lines.append(request.method + ' ' + request.target);
        }
        return lines;
    }
};

}  // namespace korvane::test
