/*
 * Table-driven test of cloakingOf, which reads a window event against the known top-level handle
 * and gives true for cloaked, false for uncloaked, or an empty optional when the event is to be
 * ignored. The first two rows match in every field; each later row changes one field (window,
 * object, child, event kind, or a zero top-level) and expects the empty optional. This shows that
 * only a cloak or uncloak of the top-level window object itself yields a value.
 */
#include <QTest>

#include <optional>

#include "cloak_events.h"

using korvane::engine::cloakingOf;
using korvane::engine::kEventObjectCloaked;
using korvane::engine::kEventObjectUncloaked;
using korvane::engine::NativeHandle;
using korvane::engine::WindowEvent;

// Lets std::optional<bool> serve as a QTest column type and be fetched with QFETCH.
Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

// Nonzero handle that the matching rows use as both the event's window and the top-level.
constexpr NativeHandle kTopLevel = 0x1204;
// The system's object id of a window's client area and an event that is no cloaking.
constexpr long kClientArea = -4;
constexpr unsigned long kObjectShown = 0x8002;

}  // namespace

class CloakEventsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Only the cloaking of the view's own top-level window itself counts.
    void readsTheTopLevelsCloaking_data() {
        QTest::addColumn<unsigned long>("event");
        QTest::addColumn<NativeHandle>("window");
        QTest::addColumn<long>("object");
        QTest::addColumn<long>("child");
        QTest::addColumn<NativeHandle>("topLevel");
        QTest::addColumn<std::optional<bool>>("cloaked");
        // An empty optional is the expected answer for every event that must be ignored.
        const std::optional<bool> none;
        QTest::newRow("cloaked") << kEventObjectCloaked << kTopLevel << 0L << 0L << kTopLevel
                                 << std::optional(true);
        QTest::newRow("uncloaked")
            << kEventObjectUncloaked << kTopLevel << 0L << 0L << kTopLevel << std::optional(false);
        QTest::newRow("another window")
            << kEventObjectCloaked << NativeHandle{0x2208} << 0L << 0L << kTopLevel << none;
        QTest::newRow("a part of the window")
            << kEventObjectCloaked << kTopLevel << kClientArea << 0L << kTopLevel << none;
        QTest::newRow("a child element")
            << kEventObjectUncloaked << kTopLevel << 0L << 3L << kTopLevel << none;
        QTest::newRow("another event")
            << kObjectShown << kTopLevel << 0L << 0L << kTopLevel << none;
        // The window equals the top-level here, yet a zero top-level still yields nothing, so
        // equal handles alone do not count.
        QTest::newRow("no top-level yet")
            << kEventObjectCloaked << NativeHandle{0} << 0L << 0L << NativeHandle{0} << none;
    }
    void readsTheTopLevelsCloaking() {
        QFETCH(unsigned long, event);
        QFETCH(NativeHandle, window);
        QFETCH(long, object);
        QFETCH(long, child);
        QFETCH(NativeHandle, topLevel);
        QFETCH(std::optional<bool>, cloaked);
        // WindowEvent fields are given in the order event, window, object, child.
        QCOMPARE(cloakingOf(WindowEvent{event, window, object, child}, topLevel), cloaked);
    }
};

QTEST_APPLESS_MAIN(CloakEventsTest)
#include "tst_cloak_events.moc"
