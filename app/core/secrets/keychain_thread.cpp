#include "keychain_thread.h"

#include <QCoreApplication>
#include <QThread>

namespace korvane {
namespace {

QThread* started = nullptr;

void stopKeychainThread() {
    started->quit();
    started->wait();
}

}  // namespace

QThread* keychainThread() {
    static QThread* const thread = [] {
        started = new QThread;
        started->setObjectName(QStringLiteral("keychain"));
        started->start();
        qAddPostRoutine(stopKeychainThread);
        return started;
    }();
    return thread;
}

}  // namespace korvane
