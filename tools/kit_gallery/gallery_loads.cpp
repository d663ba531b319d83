/*
 * Builds the gallery's four AsyncSource objects, each from a coroutine factory owned by this
 * object. One waits on a day-long timer, two throw different exception types after a short delay,
 * and one returns a number that grows on every load.
 */
#include "gallery_loads.h"

#include <QCoroTimer>
#include <QTimer>

#include <chrono>
#include <stdexcept>

#include "core/api/api_exception.h"

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace korvane {
namespace {

// A single-shot 24-hour timer keeps the load unfinished for as long as anyone watches the page.
QCoro::Task<QVariant> never() {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(24h);
    co_await timer;
    co_return QVariant();
}

QCoro::Task<QVariant> failWithApi() {
    co_await QCoro::sleepFor(300ms);
    throw ApiException(u"سرور پاسخ نداد. کمی بعد دوباره امتحان کنید."_s, 503);
}

QCoro::Task<QVariant> failOtherwise() {
    co_await QCoro::sleepFor(300ms);
    throw std::runtime_error("socket closed");
}

QCoro::Task<QVariant> answer(int count) {
    co_await QCoro::sleepFor(400ms);
    co_return QVariant(count);
}

}  // namespace

// Every counting load first increments count_, so successive answers are 1250, 2500, 3750 and so
// on.
GalleryLoads::GalleryLoads(QObject* parent)
    : QObject(parent),
      pending_(new AsyncSource(never, this)),
      apiFailure_(new AsyncSource(failWithApi, this)),
      otherFailure_(new AsyncSource(failOtherwise, this)),
      counting_(new AsyncSource([this] { return answer(++count_ * 1250); }, this)) {}

}  // namespace korvane
