/*
 * Drives the gallery window from C++ for headless runs: it steps through palettes and pages saving
 * PNGs, or records frame timings while palettes hand over or a page animates. Each wait is a
 * nested QEventLoop that quits on frameSwapped, a timer or the scope's blendingChanged, so calls
 * block their caller while Qt keeps rendering. FrameRecorder hooks the window's render-thread
 * signals directly and keeps its samples under a mutex. The measuring functions switch recording
 * on only around the span they report, then print mean, median, p95 and max.
 */
#include "gallery_shots.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

#include "core/theme/palette_scope.h"

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

// Runs the event loop until `frames` frames have reached the screen (or a second has passed).
void waitFrames(QQuickWindow& window, int frames) {
    QEventLoop loop;
    int seen = 0;
    // Counts swaps from this point on; the lambda quits on the frames-th one, and the one-second
    // timer below ends the wait if the window draws nothing.
    const auto swapped = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (++seen >= frames) {
            loop.quit();
        }
    });
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    // Asks for a frame so that a swap is scheduled even when nothing on the page has changed.
    window.update();
    loop.exec();
    // The lambda captures seen and loop by reference, so it is cut off before they go out of
    // scope.
    QObject::disconnect(swapped);
}

// A page with animations to settle names the time they take in its `shotDelay`.
void waitShotDelay(QQuickWindow& gallery) {
    // A missing page, or a missing or non-numeric shotDelay, reads as 0, and then no wait happens.
    const auto* page = gallery.property("page").value<QObject*>();
    const int delay = page ? page->property("shotDelay").toInt() : 0;
    if (delay > 0) {
        QEventLoop loop;
        QTimer::singleShot(delay, &loop, &QEventLoop::quit);
        loop.exec();
        // Two more frames make sure the settled state has been drawn before the caller grabs it.
        waitFrames(gallery, 2);
    }
}

// Returns at once when no blend runs; otherwise it blocks until blendingChanged reports the end,
// with no time limit.
void waitBlendEnd(PaletteScope& scope) {
    if (!scope.blending()) {
        return;
    }
    QEventLoop loop;
    QObject::connect(&scope, &PaletteScope::blendingChanged, &loop, [&] {
        if (!scope.blending()) {
            loop.quit();
        }
    });
    loop.exec();
}

void selectTheme(PaletteScope& scope, ThemeId id) {
    scope.controller()->select(id);
    waitBlendEnd(scope);
}

// Takes the values by copy so sorting leaves the caller's series alone, then picks floor(p*(n-1)):
// for 20 values p95 gives index 18, and p=1.0 gives the maximum.
double percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(p * static_cast<double>(values.size() - 1));
    return values[index];
}

void printSeries(const char* what, const std::vector<double>& values) {
    double sum = 0.0;
    for (const double value : values) {
        sum += value;
    }
    // An empty series prints 0 for every figure instead of dividing by zero.
    const double mean = values.empty() ? 0.0 : sum / static_cast<double>(values.size());
    std::printf("%s: %zu frames, mean %.2f ms, median %.2f ms, p95 %.2f ms, max %.2f ms\n", what,
                values.size(), mean, percentile(values, 0.5), percentile(values, 0.95),
                percentile(values, 1.0));
}

// Records, while told to, the interval between frames reaching the screen and the time each
// frame took from synchronising to its swap. The render thread reports; the clock is read-only
// after start, so it may be read there.
class FrameRecorder {
public:
    // The clock starts before either connection exists, so every reading on the render thread
    // finds it running.
    explicit FrameRecorder(QQuickWindow& window) : window_(window) {
        clock_.start();
        QObject::connect(
            &window_, &QQuickWindow::beforeSynchronizing, &window_,
            [this] {
                const std::lock_guard guard(lock_);
                syncStart_ = now();
            },
            Qt::DirectConnection);
        QObject::connect(
            &window_, &QQuickWindow::frameSwapped, &window_,
            [this] {
                const std::lock_guard guard(lock_);
                const double at = now();
                // Swaps outside recording still move lastSwap_, but only recorded swaps add
                // samples; the first recorded swap after setRecording adds work but no interval.
                if (recording_) {
                    if (lastSwap_ >= 0.0) {
                        intervals_.push_back(at - lastSwap_);
                    }
                    work_.push_back(at - syncStart_);
                }
                lastSwap_ = at;
            },
            Qt::DirectConnection);
    }

    // The lambdas capture this, so they are removed first; disconnecting by receiver also drops
    // any other slot on these two signals whose context is the window.
    ~FrameRecorder() {
        QObject::disconnect(&window_, &QQuickWindow::beforeSynchronizing, &window_, nullptr);
        QObject::disconnect(&window_, &QQuickWindow::frameSwapped, &window_, nullptr);
    }

    void setRecording(bool recording) {
        const std::lock_guard guard(lock_);
        recording_ = recording;
        // Resetting lastSwap_ keeps the gap across a pause out of the intervals.
        lastSwap_ = -1.0;
    }

    void print() {
        const std::lock_guard guard(lock_);
        printSeries("frame interval", intervals_);
        printSeries("sync + render + swap", work_);
    }

private:
    // Milliseconds with a fraction: 2,500,000 ns reads as 2.5.
    double now() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }

    QQuickWindow& window_;
    QElapsedTimer clock_;
    std::mutex lock_;
    bool recording_ = false;
    double lastSwap_ = -1.0;
    double syncStart_ = 0.0;
    std::vector<double> intervals_;
    std::vector<double> work_;
};

}  // namespace

bool writeShots(QQuickWindow& gallery, PaletteScope& scope, const QStringList& pages,
                const QDir& folder) {
    bool allWritten = true;
    // Palettes form the outer loop, so each theme blend is waited for once rather than once per
    // page.
    for (const LauncherPalette& palette : palettes()) {
        selectTheme(scope, palette.id);
        for (int index = 0; index < pages.size(); ++index) {
            gallery.setProperty("pageIndex", index);
            // Three frames let the new page build before any page-specific delay.
            waitFrames(gallery, 3);
            waitShotDelay(gallery);
            const QImage shot = gallery.grabWindow();
            const QString file =
                folder.filePath(pages[index] + u"-"_s + themeIdName(palette.id) + u".png"_s);
            // A failed grab or save is reported and makes the result false, but the remaining
            // shots are still written.
            if (shot.isNull() || !shot.save(file)) {
                std::fprintf(stderr, "could not write %s\n", qPrintable(file));
                allWritten = false;
            }
        }
    }
    return allWritten;
}

void measureHandOver(QQuickWindow& gallery, PaletteScope& scope, int count) {
    FrameRecorder recorder(gallery);
    // Every measurement starts from the same palette, and that first switch settles before
    // recording begins.
    selectTheme(scope, ThemeId::official);
    waitFrames(gallery, 3);
    for (int run = 0; run < count; ++run) {
        // Run r selects entry (r+1) modulo the palette count; with five entries, runs 0 to 4 pick
        // 1, 2, 3, 4, 0, and then the cycle repeats.
        const LauncherPalette& next = palettes()[(run + 1) % palettes().size()];
        // Recording spans only the blend, so the time between runs is never sampled.
        recorder.setRecording(true);
        scope.controller()->select(next.id);
        waitBlendEnd(scope);
        recorder.setRecording(false);
    }
    std::printf("%d hand-overs of %d ms\n", count, PaletteScope::kHandOverMs);
    recorder.print();
}

void measureFrames(QQuickWindow& gallery, int milliseconds) {
    FrameRecorder recorder(gallery);
    // The page's first frames build it; they are not its animation.
    waitFrames(gallery, 3);
    // Recording covers exactly the timer's span; frames after it are not counted.
    recorder.setRecording(true);
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    recorder.setRecording(false);
    std::printf("%d ms of the page shown, from its third frame\n", milliseconds);
    recorder.print();
}

}  // namespace korvane
