// The engine on Qt: a Qt Quick window as the view, the application module loaded with QLibrary.

#include <QDir>
#include <QGuiApplication>
#include <QLibrary>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>

#include <korvane/engine.h>

#include "channels.h"
#include "host_context.h"
#include "plugin_registrar.h"
#include "unseen_until_drawn.h"

namespace korvane::engine {
namespace {

QString fromUtf8(const std::string& text) {
    // Passing the explicit length keeps embedded NUL bytes instead of ending the text at the first
    // one.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The toolkit needs one application object before anything else; it lives for the process.
void ensureApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    // These are static because QGuiApplication requires argc and argv to stay valid for its whole
    // lifetime.
    static int argc = 1;
    static char programName[] = "korvane_launcher";
    static char* argv[] = {programName, nullptr};
    // No pointer is kept; endApplication deletes the object through QCoreApplication::instance().
    new QGuiApplication(argc, argv);
}

QList<QScreen*> screens() {
    ensureApplication();
    return QGuiApplication::screens();
}

QRect physicalGeometry(const QScreen* screen) {
    const QRect logical = screen->geometry();
    const qreal ratio = screen->devicePixelRatio();
    // Keeps the logical top-left but scales the size. A screen at (1920,0), 1280×720 at ratio 1.5,
    // becomes (1920,0) 1920×1080.
    return {logical.topLeft(), logical.size() * ratio};
}

class QtEngine final : public Engine {
public:
    QtEngine(ChannelRegistry& channels, QQuickWindow& window, QQmlEngine& qmlEngine)
        : channels_(channels), window_(window), qmlEngine_(qmlEngine) {}

    PluginRegistrar* registrarForPlugin(const std::string& name) override {
        // operator[] inserts an empty pointer for a new name. The registrar is then built once and
        // lives as long as the engine.
        auto& registrar = registrars_[name];
        if (!registrar) {
            registrar =
                std::make_unique<PluginRegistrar>(fromUtf8(name), channels_, window_, qmlEngine_);
        }
        return registrar.get();
    }

    void setNextFrameCallback(std::function<void()> callback) override {
        // A new callback replaces any pending one, and the old connection is cut, so at most one
        // callback is waiting.
        nextFrame_ = std::move(callback);
        QObject::disconnect(nextFrameConnection_);
        // A window that is not exposed draws nothing; its first frame is due as soon as the
        // application has put content into it.
        if (window_.isExposed()) {
            nextFrameConnection_ = QObject::connect(&window_, &QQuickWindow::frameSwapped, &window_,
                                                    [this] { runNextFrame(); });
        } else {
            nextFrameConnection_ =
                QObject::connect(window_.contentItem(), &QQuickItem::childrenChanged, &window_,
                                 [this] { runNextFrame(); });
        }
    }

    void reloadSystemFonts() override {
        // The toolkit follows system font changes by itself.
    }

private:
    void runNextFrame() {
        // Disconnects first so that later frames or child changes do not call again. std::exchange
        // empties nextFrame_, so the callback runs at most once.
        QObject::disconnect(nextFrameConnection_);
        if (auto callback = std::exchange(nextFrame_, nullptr)) {
            // Deferred to a later event-loop turn with the window as context, so the callback runs
            // outside the signal's emission.
            QTimer::singleShot(0, &window_, std::move(callback));
        }
    }

    ChannelRegistry& channels_;
    QQuickWindow& window_;
    QQmlEngine& qmlEngine_;
    std::map<std::string, std::unique_ptr<PluginRegistrar>> registrars_;
    std::function<void()> nextFrame_;
    QMetaObject::Connection nextFrameConnection_;
};

class QtView final : public View {
public:
    explicit QtView(QQuickWindow& window) : window_(window) {}

    NativeHandle nativeWindow() const override {
        return static_cast<NativeHandle>(window_.winId());
    }
    void forceRedraw() override { window_.update(); }

    void place(const std::string& title, int x, int y, int width, int height) override {
        const qreal ratio = window_.devicePixelRatio();
        window_.setTitle(fromUtf8(title));
        // Physical size is turned into logical size. For example, 1600×900 at ratio 2 becomes
        // 800×450, while x and y are passed on unchanged.
        window_.setGeometry(QRect(QPoint(x, y), QSize(width, height) / ratio));
    }

    void show() override { window_.show(); }

private:
    QQuickWindow& window_;
};

class QtViewController final : public ViewController {
public:
    bool start(int width, int height, const Project& project) {
        const QDir programDir(QCoreApplication::applicationDirPath());
        context_.dataFolder =
            QDir::cleanPath(programDir.absoluteFilePath(fromUtf8(project.dataFolder)));
        for (const auto& argument : project.entryArguments) {
            context_.arguments.append(fromUtf8(argument));
        }

        // QLibrary adds the platform's prefix and suffix when it looks for this bare name.
        module_.setFileName(context_.dataFolder + QLatin1Char('/') + QLatin1String(kAppModuleName));
        // resolve loads the module. A missing file or symbol gives null, and then no window,
        // engine or channels are created.
        const auto entry = reinterpret_cast<AppEntry>(module_.resolve(kAppEntrySymbol));
        if (entry == nullptr) {
            return false;
        }

        window_ = std::make_unique<QQuickWindow>();
        window_->resize(QSize(width, height) / window_->devicePixelRatio());
        keepUnseenUntilDrawn(*window_);
        qmlEngine_ = std::make_unique<QQmlEngine>();
        // The default resource prefix under which qt_add_qml_module places QML modules.
        qmlEngine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
        channels_ = std::make_unique<ChannelRegistry>();
        engine_ = std::make_unique<QtEngine>(*channels_, *window_, *qmlEngine_);
        view_ = std::make_unique<QtView>(*window_);

        // These are filled before the deferred entry call reads context_.
        context_.qmlEngine = qmlEngine_.get();
        context_.window = window_.get();
        context_.channels = channels_.get();
        // The module starts once the host has registered its plugins and entered the loop.
        QTimer::singleShot(0, window_.get(), [this, entry] { entry(&context_); });
        return true;
    }

    ~QtViewController() override {
        // The scene goes before the engine that created it; the module stays loaded.
        window_.reset();
        qmlEngine_.reset();
    }

    Engine* engine() override { return engine_.get(); }
    View* view() override { return view_.get(); }

    // Qt handles the window's messages itself, so the host always goes on to its own handling.
    std::optional<std::intptr_t> handleTopLevelWindowMessage(const WindowMessage&) override {
        return std::nullopt;
    }

private:
    HostContext context_;
    QLibrary module_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<QQmlEngine> qmlEngine_;
    std::unique_ptr<ChannelRegistry> channels_;
    std::unique_ptr<QtEngine> engine_;
    std::unique_ptr<QtView> view_;
};

}  // namespace

std::unique_ptr<ViewController> ViewController::create(int width, int height,
                                                       const Project& project) {
    ensureApplication();
    auto controller = std::make_unique<QtViewController>();
    // A controller whose start fails is destroyed here. Its destructor resets pointers that are
    // still null, which does nothing.
    if (width <= 0 || height <= 0 || !controller->start(width, height, project)) {
        return nullptr;
    }
    return controller;
}

NativeHandle monitorNearest(int x, int y) {
    const auto all = screens();
    qsizetype best = -1;
    qint64 bestDistance = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QRect area = physicalGeometry(all[i]);
        // The distance to the nearest point of the rectangle, zero inside it. For screen
        // (0,0,1920×1080) and point (2000,500), dx = 2000 − 1919 = 81 and dy = 0.
        const qint64 dx = std::max({area.left() - x, 0, x - area.right()});
        const qint64 dy = std::max({area.top() - y, 0, y - area.bottom()});
        const qint64 distance = dx * dx + dy * dy;
        // Squared distances compare without a square root. On a tie, the earlier screen is kept.
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    // The index is shifted by one, so 0 means no screen was found.
    return best < 0 ? 0 : static_cast<NativeHandle>(best + 1);
}

unsigned int monitorDpi(NativeHandle monitor) {
    const auto all = screens();
    // Zero, or a number past the last screen, gives 96.
    if (monitor == 0 || monitor > static_cast<NativeHandle>(all.size())) {
        return 96;
    }
    const QScreen* screen = all[static_cast<qsizetype>(monitor - 1)];
    // A logical DPI of 96 at ratio 1.25 gives 120.
    return static_cast<unsigned int>(
        std::lround(screen->logicalDotsPerInch() * screen->devicePixelRatio()));
}

void resyncOutputStreams() {
    // Ties the C++ streams to C stdio again, and clear() resets any error state left by writes
    // made while no console was attached.
    std::ios_base::sync_with_stdio(true);
    std::cout.clear();
    std::cerr.clear();
    std::clog.clear();
}

int runEventLoop() {
    ensureApplication();
    return QCoreApplication::exec();
}

void endApplication() {
    // Runs the application object's destructor. If it was never created, this deletes null and
    // does nothing.
    delete QCoreApplication::instance();
}

}  // namespace korvane::engine
