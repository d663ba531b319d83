/*
 * Runs the launcher on Linux. It scales a 1280 by 720 frame at (10, 10) by the DPI of the monitor
 * nearest that origin, creates the engine's view controller and registers the four native plugins.
 * It then places the view, keeps it hidden until the first frame and runs the engine's event loop,
 * returning its exit code.
 */
#include "host.h"

#include <cstdio>

#include <korvane/plugins/plugins.h>

namespace korvane::runner {
namespace {

constexpr char kTitle[] = "korvane_launcher";
constexpr int kOriginX = 10;
constexpr int kOriginY = 10;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

void registerPlugins(engine::Engine& engine) {
    plugins::registerFileSelectionPlugin(engine.registrarForPlugin(plugins::kFileSelection));
    plugins::registerScreenInfoPlugin(engine.registrarForPlugin(plugins::kScreenInfo));
    plugins::registerUrlLauncherPlugin(engine.registrarForPlugin(plugins::kUrlLauncher));
    plugins::registerWindowManagerPlugin(engine.registrarForPlugin(plugins::kWindowManager));
}

}  // namespace

std::vector<std::string> entryArguments(int argc, char** argv) {
    std::vector<std::string> arguments;
    // Starts at 1 to drop the program path in argv[0].
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    return arguments;
}

int runHost(const engine::Project& project) {
    // The frame is given at 96 DPI and scaled to the monitor holding its origin.
    const double scale = engine::monitorDpi(engine::monitorNearest(kOriginX, kOriginY)) / 96.0;
    // At 144 DPI the scale is 1.5, so a width of 1280 becomes 1920; the cast drops any fraction.
    const auto scaled = [scale](int units) { return static_cast<int>(units * scale); };

    auto controller = engine::ViewController::create(scaled(kWidth), scaled(kHeight), project);
    // Without a controller, engine or view there is nothing to show, so the host stops with exit
    // code 1.
    if (!controller || controller->engine() == nullptr || controller->view() == nullptr) {
        std::fputs("Failed to create view controller.\n", stderr);
        return 1;
    }
    engine::View& view = *controller->view();
    registerPlugins(*controller->engine());
    view.place(kTitle, scaled(kOriginX), scaled(kOriginY), scaled(kWidth), scaled(kHeight));
    // Hidden until the engine has its first frame.
    controller->engine()->setNextFrameCallback([&view] { view.show(); });
    view.forceRedraw();
    const int exitCode = engine::runEventLoop();
    // The controller, with its view and engine, is released before the application is ended.
    controller.reset();
    engine::endApplication();
    return exitCode;
}

}  // namespace korvane::runner
