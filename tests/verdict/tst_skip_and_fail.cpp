#include <QTest>

// One skipped case beside one failed case: the program fails. Registered as expected to fail,
// so this test passes only while CTest takes the program's exit code as its verdict and does
// not report such a run as skipped.
class SkipAndFailTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void skipped() { QSKIP("skipped on purpose"); }
    void failed() { QFAIL("failed on purpose"); }
};

QTEST_GUILESS_MAIN(SkipAndFailTest)
#include "tst_skip_and_fail.moc"
