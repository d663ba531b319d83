/*
 * Builds the host services of a running launcher from three adapters: URL launching and image
 * picking go over the host's plugin channels, and clipboard text goes straight to the
 * application's clipboard. Channel errors never leave these adapters; each turns a refused or
 * unanswered call into its ordinary negative answer, false or no file. The adapters hold a
 * reference to the registry, so the registry must outlive the services built here.
 */
#include "channel_host_services.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QVariantMap>

#include <korvane/plugins/plugins.h>

#include "core/channels/channel_call.h"

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

// Wraps one named string as the argument map a channel method expects, e.g. a map whose single key
// "url" holds the address.
QVariantMap oneArgument(const QString& name, const QString& value) {
    QVariantMap arguments;
    arguments.insert(name, value);
    return arguments;
}

// A refused call counts as nothing opened or nothing chosen.
class ChannelUrlOpener : public UrlOpener {
public:
    explicit ChannelUrlOpener(engine::ChannelRegistry& channels) : channels_(channels) {}

protected:
    QCoro::Task<bool> launch(QUrl url) override {
        try {
            // The address goes out fully percent-encoded, so spaces and non-ASCII characters reach
            // the plugin as escapes.
            const QVariant opened = co_await callChannel(
                channels_, QString::fromLatin1(plugins::kUrlLauncher), u"launch"_s,
                oneArgument(u"url"_s, url.toString(QUrl::FullyEncoded)));
            co_return opened.toBool();
        } catch (const ChannelError&) {
            co_return false;
        }
    }

private:
    engine::ChannelRegistry& channels_;
};

class ChannelFilePicker : public FilePicker {
public:
    explicit ChannelFilePicker(engine::ChannelRegistry& channels) : channels_(channels) {}

    QCoro::Task<std::optional<QString>> pickImage(QString title) override {
        try {
            const QVariant path =
                co_await callChannel(channels_, QString::fromLatin1(plugins::kFileSelection),
                                     u"pickImage"_s, oneArgument(u"title"_s, title));
            // A null answer and an empty path both mean the user chose nothing.
            if (path.isNull() || path.toString().isEmpty()) {
                co_return std::nullopt;
            }
            co_return path.toString();
        } catch (const ChannelError&) {
            co_return std::nullopt;
        }
    }

private:
    engine::ChannelRegistry& channels_;
};

class ApplicationClipboard : public Clipboard {
public:
    void setText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
};

}  // namespace

std::unique_ptr<HostServices> channelHostServices(engine::ChannelRegistry& channels) {
    return std::make_unique<HostServices>(std::make_unique<ChannelUrlOpener>(channels),
                                          std::make_unique<ChannelFilePicker>(channels),
                                          std::make_unique<ApplicationClipboard>());
}

}  // namespace korvane
