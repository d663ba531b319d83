#include "host_services.h"

#include "core/channels/url_gate.h"

namespace korvane {

QCoro::Task<bool> UrlOpener::open(QUrl url) {
    if (!mayOpenUrl(url)) {
        co_return false;
    }
    const bool opened = co_await launch(std::move(url));
    co_return opened;
}

HostServices::HostServices(std::unique_ptr<UrlOpener> urls, std::unique_ptr<FilePicker> files,
                           std::unique_ptr<Clipboard> clipboard, QObject* parent)
    : QObject(parent),
      urls_(std::move(urls)),
      files_(std::move(files)),
      clipboard_(std::move(clipboard)) {}

HostServices::~HostServices() = default;

}  // namespace korvane
