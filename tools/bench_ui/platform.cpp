#include <QCoreApplication>

#include <korvane/build_settings.h>

#include <cstdio>

#include "platform.h"

// The stand-in platform on 127.0.0.1 for bench.sh, with no update on offer: a development
// launcher would otherwise show the update card on every stage, which the default build, whose
// update check finds nothing, never does. Usage: bench_ui_platform <port>
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bool valid = false;
    const uint port = argc == 2 ? QByteArray(argv[1]).toUInt(&valid) : 0;
    if (!valid || port == 0 || port > 65535) {
        std::fprintf(stderr, "usage: bench_ui_platform <port>\n");
        return 2;
    }
    korvane::test::FakePlatformServer server(nullptr, static_cast<quint16>(port));
    if (!server.isListening()) {
        std::fprintf(stderr, "bench_ui_platform: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    korvane::fake::Platform platform(server.baseUrl(),
                                     QString::fromLatin1(korvane::build::kWebsiteUrl));
    server.setHandler([&platform](const korvane::test::RecordedRequest& request) {
        return platform.handle(request);
    });
    // Nobody reads the log of requests here; keep it from growing.
    QObject::connect(&server, &korvane::test::FakePlatformServer::requestReceived, &server,
                     [&server] { server.clearRequests(); });
    std::printf("bench_ui_platform: listening on %s\n", qPrintable(server.baseUrl()));
    std::fflush(stdout);
    return app.exec();
}
