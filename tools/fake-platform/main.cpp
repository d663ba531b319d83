#include <QCommandLineParser>
#include <QCoreApplication>

#include <korvane/build_settings.h>

#include <cstdio>

#include "platform.h"
#include "stand_in_control.h"
#include "update_offer.h"

using namespace Qt::StringLiterals;

// Serves the stand-in platform on 127.0.0.1 until the process is stopped.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(u"A stand-in of the platform API on loopback."_s);
    options.addHelpOption();
    const QCommandLineOption portOption(u"port"_s, u"Port on 127.0.0.1 (default 8787)."_s,
                                        u"port"_s, u"8787"_s);
    options.addOption(portOption);
    const QCommandLineOption latencyOption(
        u"latency"_s, u"Milliseconds before every answer (default 0), to see loading states."_s,
        u"ms"_s, u"0"_s);
    options.addOption(latencyOption);
    const QCommandLineOption noUpdateOption(
        u"no-update"_s, u"Offer no newer build, so that no update card shows."_s);
    options.addOption(noUpdateOption);
    options.process(app);

    bool valid = false;
    // toUInt rejects text that is not a number; 0 and anything above 65535 are refused too, so
    // "70000" parses but still exits with 2.
    const uint port = options.value(portOption).toUInt(&valid);
    if (!valid || port == 0 || port > 65535) {
        std::fprintf(stderr, "fake-platform: invalid port\n");
        return 2;
    }
    korvane::test::FakePlatformServer server(nullptr, static_cast<quint16>(port));
    if (!server.isListening()) {
        std::fprintf(stderr, "fake-platform: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    // A newer build is on offer unless asked not to, its installer on the next port.
    const bool offerUpdate = !options.isSet(noUpdateOption);
    korvane::fake::UpdateOffer update(u"0.3.1"_s);
    // port 65535 is refused first, because port + 1 would wrap to 0 in quint16.
    if (offerUpdate && (port == 65535 || !update.listen(static_cast<quint16>(port + 1)))) {
        std::fprintf(stderr, "fake-platform: cannot listen on 127.0.0.1:%u\n", port + 1);
        return 1;
    }
    korvane::fake::Platform platform(server.baseUrl(),
                                     QString::fromLatin1(korvane::build::kWebsiteUrl));
    // There is no validity check here: text that is not a number gives 0, so no delay.
    const std::chrono::milliseconds latency(options.value(latencyOption).toUInt());
    korvane::fake::StandInControl control(platform);
    server.setHandler([&](const korvane::test::RecordedRequest& request) {
        korvane::test::FakeReply reply = control.answer(request, [&] {
            return offerUpdate && update.isManifestRequest(request) ? update.manifestReply()
                                                                    : platform.handle(request);
        });
        // Added rather than set, so a reply that already carries a delay gets the latency on top.
        reply.delay += latency;
        return reply;
    });
    // Nobody reads the log of requests here; keep it from growing.
    QObject::connect(&server, &korvane::test::FakePlatformServer::requestReceived, &server,
                     [&server] { server.clearRequests(); });
    std::printf("fake-platform: listening on %s\n", qPrintable(server.baseUrl()));
    std::fflush(stdout);
    return app.exec();
}
