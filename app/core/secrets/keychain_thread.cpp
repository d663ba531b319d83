/*
 * Creates the keychain thread once, on first call, and stops it when the application shuts down.
 */
#include "keychain_thread.h"

#include <QCoreApplication>
#include <QThread>

namespace korvane {
namespace {

void stopKeychainThread() {
    QThread* thread = keychainThread();
    thread->quit();
    thread->wait();
}

}  // namespace

QThread* keychainThread() {
    static QThread* const thread = [] {
        auto* created = new QThread;
        created->setObjectName(QStringLiteral("keychain"));
        created->start();
        // At application teardown this quits the thread's loop and waits for it to end.
        qAddPostRoutine(stopKeychainThread);
        return created;
    }();
    return thread;
}

}  // namespace korvane
