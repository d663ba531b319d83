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
    const auto swapped = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (++seen >= frames) {
            loop.quit();
        }
    });
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    window.update();
    loop.exec();
    QObject::disconnect(swapped);
}

// A page with animations to settle names the time they take in its `shotDelay`.
void waitShotDelay(QQuickWindow& gallery) {
    const auto* page = gallery.property("page").value<QObject*>();
    const int delay = page ? page->property("shotDelay").toInt() : 0;
    if (delay > 0) {
        QEventLoop loop;
        QTimer::singleShot(delay, &loop, &QEventLoop::quit);
        loop.exec();
        waitFrames(gallery, 2);
    }
}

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
    const double mean = values.empty() ? 0.0 : sum / static_cast<double>(values.size());
    std::printf("%s: %zu frames, mean %.2f ms, median %.2f ms, p95 %.2f ms, max %.2f ms\n", what,
                values.size(), mean, percentile(values, 0.5), percentile(values, 0.95),
                percentile(values, 1.0));
}

}  // namespace

bool writeShots(QQuickWindow& gallery, PaletteScope& scope, const QStringList& pages,
                const QDir& folder) {
    bool allWritten = true;
    for (const LauncherPalette& palette : palettes()) {
        selectTheme(scope, palette.id);
        for (int index = 0; index < pages.size(); ++index) {
            gallery.setProperty("pageIndex", index);
            waitFrames(gallery, 3);
            waitShotDelay(gallery);
            const QImage shot = gallery.grabWindow();
            const QString file =
                folder.filePath(pages[index] + u"-"_s + themeIdName(palette.id) + u".png"_s);
            if (shot.isNull() || !shot.save(file)) {
                std::fprintf(stderr, "could not write %s\n", qPrintable(file));
                allWritten = false;
            }
        }
    }
    return allWritten;
}

void measureHandOver(QQuickWindow& gallery, PaletteScope& scope, int count) {
    QElapsedTimer clock;
    clock.start();
    std::mutex lock;
    bool recording = false;
    double lastSwap = -1.0;
    double syncStart = 0.0;
    std::vector<double> intervals;
    std::vector<double> work;
    // The render thread reports; the clock is read-only after start, so it may be read there.
    const auto now = [&clock] { return static_cast<double>(clock.nsecsElapsed()) / 1e6; };
    QObject::connect(
        &gallery, &QQuickWindow::beforeSynchronizing, &gallery,
        [&] {
            const std::lock_guard guard(lock);
            syncStart = now();
        },
        Qt::DirectConnection);
    QObject::connect(
        &gallery, &QQuickWindow::frameSwapped, &gallery,
        [&] {
            const std::lock_guard guard(lock);
            const double at = now();
            if (recording) {
                if (lastSwap >= 0.0) {
                    intervals.push_back(at - lastSwap);
                }
                work.push_back(at - syncStart);
            }
            lastSwap = at;
        },
        Qt::DirectConnection);

    selectTheme(scope, ThemeId::official);
    waitFrames(gallery, 3);
    for (int run = 0; run < count; ++run) {
        const LauncherPalette& next = palettes()[(run + 1) % palettes().size()];
        {
            const std::lock_guard guard(lock);
            recording = true;
            lastSwap = -1.0;
        }
        scope.controller()->select(next.id);
        waitBlendEnd(scope);
        const std::lock_guard guard(lock);
        recording = false;
    }
    QObject::disconnect(&gallery, &QQuickWindow::beforeSynchronizing, &gallery, nullptr);
    QObject::disconnect(&gallery, &QQuickWindow::frameSwapped, &gallery, nullptr);
    std::printf("%d hand-overs of %d ms\n", count, PaletteScope::kHandOverMs);
    printSeries("frame interval", intervals);
    printSeries("sync + render + swap", work);
}

}  // namespace korvane
