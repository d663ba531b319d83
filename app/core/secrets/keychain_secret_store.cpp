#include "keychain_secret_store.h"

#include <qt6keychain/keychain.h>
#include <QCoroSignal>

#include <memory>

namespace korvane {
namespace {

struct JobDeleter {
    void operator()(QKeychain::Job* job) const { job->deleteLater(); }
};

// A started job and whether it has finished (a job may finish before anyone waits).
template <typename Job>
struct RunningJob {
    std::unique_ptr<Job, JobDeleter> job;
    std::shared_ptr<bool> finished;
};

template <typename Job>
RunningJob<Job> startJob(const QString& service, const QString& key,
                         const QString* value = nullptr) {
    RunningJob<Job> running{std::unique_ptr<Job, JobDeleter>(new Job(service)),
                            std::make_shared<bool>(false)};
    Job* job = running.job.get();
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    if constexpr (std::is_same_v<Job, QKeychain::WritePasswordJob>) {
        job->setTextData(*value);
    }
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [finished = running.finished] { *finished = true; });
    job->start();
    return running;
}

std::optional<QString> readOutcome(const QKeychain::ReadPasswordJob& job) {
    switch (job.error()) {
        case QKeychain::NoError:
            return job.textData();
        case QKeychain::EntryNotFound:
            return std::nullopt;
        default:
            throw SecretStoreError("credential store unavailable");
    }
}

}  // namespace

KeychainSecretStore::KeychainSecretStore(QString service) : service_(std::move(service)) {}

QString KeychainSecretStore::defaultService() {
    return QStringLiteral("Korvane Games Launcher");
}

QCoro::Task<std::optional<QString>> KeychainSecretStore::read(QString key) {
    const auto running = startJob<QKeychain::ReadPasswordJob>(service_, key);
    if (!*running.finished) {
        co_await qCoro(running.job.get(), &QKeychain::Job::finished);
    }
    co_return readOutcome(*running.job);
}

QCoro::Task<bool> KeychainSecretStore::write(QString key, QString value) {
    const auto running = startJob<QKeychain::WritePasswordJob>(service_, key, &value);
    if (!*running.finished) {
        co_await qCoro(running.job.get(), &QKeychain::Job::finished);
    }
    co_return running.job->error() == QKeychain::NoError;
}

QCoro::Task<bool> KeychainSecretStore::remove(QString key) {
    const auto running = startJob<QKeychain::DeletePasswordJob>(service_, key);
    if (!*running.finished) {
        co_await qCoro(running.job.get(), &QKeychain::Job::finished);
    }
    const QKeychain::Error error = running.job->error();
    co_return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}

}  // namespace korvane
