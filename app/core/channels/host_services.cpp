/*
 * Puts the URL gate in front of every subclass's launch, so no implementation can open a refused
 * address, and keeps the three services owned by one QML-visible object.
 */
#include "host_services.h"

#include "core/async/detached.h"
#include "core/channels/url_gate.h"

namespace korvane {
namespace {

// Lets a bool task be started detached by dropping its answer.
QCoro::Task<> ignoreResult(QCoro::Task<bool> opening) {
    co_await std::move(opening);
}

}  // namespace

QCoro::Task<bool> UrlOpener::open(QUrl url) {
    if (!mayOpenUrl(url)) {
        co_return false;
    }
    const bool opened = co_await launch(std::move(url));
    co_return opened;
}

void UrlOpener::openDetached(QUrl url) {
    startDetached(ignoreResult(open(std::move(url))));
}

HostServices::HostServices(std::unique_ptr<UrlOpener> urls, std::unique_ptr<FilePicker> files,
                           std::unique_ptr<Clipboard> clipboard, QObject* parent)
    : QObject(parent),
      urls_(std::move(urls)),
      files_(std::move(files)),
      clipboard_(std::move(clipboard)) {}

HostServices::~HostServices() = default;

}  // namespace korvane
