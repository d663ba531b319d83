#pragma once

#include <QObject>

#include <memory>

#include <korvane/engine.h>

class QWindow;

namespace korvane::engine {

class WindowsCloakWatch;

// Whether the platform reports a window as fully covered, so that nothing of it reaches the
// screen: on X11 when the server reports it fully obscured by other windows, on Windows when
// its top-level window is cloaked. Where the platform reports nothing it stays uncovered.
class KORVANE_ENGINE_API WindowCover : public QObject {
    Q_OBJECT

public:
    // The window's cover, made at the first call; it goes with the window.
    static WindowCover& of(QWindow& window);
    ~WindowCover() override;

    bool covered() const { return covered_; }

Q_SIGNALS:
    void coveredChanged();

private:
    explicit WindowCover(QWindow& window);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void watchSurface();
    void forgetSurface();
    void setCovered(bool covered);

    QWindow& window_;
    NativeHandle watched_ = 0;
    bool covered_ = false;
#if defined(_WIN32)
    std::unique_ptr<WindowsCloakWatch> cloak_;
#endif
};

}  // namespace korvane::engine
