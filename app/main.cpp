// The application module's entry: prepares the window, opens the preferences store and
// starts the root view.

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

#include <QCoroSignal>

#include <cstdio>
#include <memory>

#include "core/async/detached.h"
#include "core/channels/channel_host_services.h"
#include "core/channels/host_channels.h"
#include "core/channels/screen_channel.h"
#include "core/channels/window_channel.h"
#include "core/update/update_crypto.h"
#include "host_context.h"
#include "main/fonts.h"
#include "main/launcher_app_state.h"
#include "main/persian_locale.h"
#include "main/root_view.h"
#include "main/texture_atlas.h"
#include "main/window_setup.h"
#include "ui/brand/asset_folder.h"

namespace korvane {
namespace {

const QUrl kRootView(QStringLiteral("qrc:/qt/qml/Korvane/App/main/LauncherApp.qml"));

void fail(const QString& what) {
    std::fprintf(stderr, "%s\n", qPrintable(what));
    QCoreApplication::exit(1);
}

// The root view compiles on the QML loader thread while the fonts load and the window is set up.
QQmlComponent* startCompilingRoot(const engine::HostContext& host) {
    return new QQmlComponent(host.qmlEngine, kRootView, QQmlComponent::Asynchronous);
}

void runRoot(const engine::HostContext& host, std::unique_ptr<QQmlComponent> component,
             std::unique_ptr<Prefs> prefs) {
    setHostChannels(*host.qmlEngine, *host.channels);
    auto* state = new LauncherAppState(std::move(prefs), channelHostServices(*host.channels));
    QString error;
    QQuickItem* item = createRootItem(
        *component, {{QStringLiteral("appState"), QVariant::fromValue(state)}}, error);
    if (item == nullptr) {
        delete state;
        fail(error);
        return;
    }
    item->setParent(host.window);
    // The state goes after the views that read it: it is the root's last child.
    state->setParent(item);
    item->setParentItem(host.window->contentItem());
}

QCoro::Task<> runMain(engine::HostContext host, std::unique_ptr<QQmlComponent> root) {
    WindowChannel window(*host.channels);
    ScreenChannel screen(*host.channels);
    co_await window.ensureInitialized();
    co_await window.waitUntilReadyToShow();
    co_await applyWindowOptions(window, screen);
    co_await restoreIfMinimized(window);
    // The window is shown only with the root in it: its first frame is the boot stage.
    if (root->isLoading()) {
        co_await qCoro(root.get(), &QQmlComponent::statusChanged);
    }
    // Not awaited, and its failure is not observed. The show goes out at once and the root is
    // made before the loop runs again: the window system maps the window while the root is
    // built, and no frame can be drawn before the root is in.
    startDetached([](engine::ChannelRegistry& channels) -> QCoro::Task<> {
        WindowChannel shown(channels);
        co_await showAndFocus(shown);
    }(*host.channels));
    runRoot(host, std::move(root), Prefs::openDefault());
}

}  // namespace
}  // namespace korvane

extern "C" Q_DECL_EXPORT void korvane_app_entry(const korvane::engine::HostContext* host) {
    using namespace korvane;
    // Glyphs drawn natively cost less per frame on a software rasteriser than distance fields,
    // and the bundled Persian font reads as well at every size the screens use. Texts made
    // from here on take it.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    keepImagesOutOfTextureAtlas(*host->window);
    std::unique_ptr<QQmlComponent> root(startCompilingRoot(*host));
    usePersianLocale();
    loadBundledFonts(host->dataFolder);
    Assets::setDataFolder(host->dataFolder);
    setUpdateCryptoFolder(host->dataFolder);
    startDetached(runMain(*host, std::move(root)), [](std::exception_ptr failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            fail(QString::fromUtf8(error.what()));
        }
    });
}
