#include "keychain_secret_store.h"

#include <qt6keychain/keychain.h>
#include <QCoroSignal>

#include <functional>
#include <memory>
#include <type_traits>

#include "core/secrets/keychain_thread.h"

namespace korvane {
namespace {

// How a job ended: its error and, for a read, the text read.
struct JobOutcome {
    QKeychain::Error error = QKeychain::NoError;
    QString text;
};

using JobFactory = std::function<QKeychain::Job*(QObject* parent)>;

// Makes and runs one job on the keychain thread and reports how it ended. It goes with its job
// only once the job has finished: the keyring answers into the job.
class JobRun : public QObject {
    Q_OBJECT

public:
    explicit JobRun(JobFactory make) : make_(std::move(make)) {}

    void start() {
        QKeychain::Job* job = make_(this);
        job->setAutoDelete(false);
        job->setInsecureFallback(false);
        connect(job, &QKeychain::Job::finished, this, &JobRun::report);
        job->start();
    }

Q_SIGNALS:
    void ended(int error, const QString& text);

private:
    void report(QKeychain::Job* job) {
        const auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job);
        Q_EMIT ended(job->error(), read != nullptr ? read->textData() : QString());
        deleteLater();
    }

    JobFactory make_;
};

// Takes a job's outcome on the thread that waits for it.
class OutcomeWait : public QObject {
    Q_OBJECT

public:
    void take(int error, const QString& text) {
        outcome.error = static_cast<QKeychain::Error>(error);
        outcome.text = text;
        Q_EMIT arrived();
    }

    JobOutcome outcome;

Q_SIGNALS:
    void arrived();
};

// The outcome comes back through the waiting caller's event loop, which cannot take it before
// the caller waits; a caller that goes first leaves the job to finish on its own.
QCoro::Task<JobOutcome> runJob(JobFactory make) {
    const auto wait = std::make_unique<OutcomeWait>();
    auto* run = new JobRun(std::move(make));
    QObject::connect(run, &JobRun::ended, wait.get(), &OutcomeWait::take);
    run->moveToThread(keychainThread());
    QMetaObject::invokeMethod(run, &JobRun::start);
    co_await qCoro(wait.get(), &OutcomeWait::arrived);
    const JobOutcome outcome = wait->outcome;
    co_return outcome;
}

template <typename Job>
JobFactory jobFor(const QString& service, const QString& key, const QString& text = QString()) {
    return [service, key, text](QObject* parent) {
        auto* job = new Job(service, parent);
        job->setKey(key);
        if constexpr (std::is_same_v<Job, QKeychain::WritePasswordJob>) {
            job->setTextData(text);
        }
        return job;
    };
}

std::optional<QString> readOutcome(const JobOutcome& outcome) {
    switch (outcome.error) {
        case QKeychain::NoError:
            return outcome.text;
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
    auto pending = runJob(jobFor<QKeychain::ReadPasswordJob>(service_, key));
    const JobOutcome outcome = co_await std::move(pending);
    co_return readOutcome(outcome);
}

QCoro::Task<bool> KeychainSecretStore::write(QString key, QString value) {
    auto pending = runJob(jobFor<QKeychain::WritePasswordJob>(service_, key, value));
    const JobOutcome outcome = co_await std::move(pending);
    co_return outcome.error == QKeychain::NoError;
}

QCoro::Task<bool> KeychainSecretStore::remove(QString key) {
    auto pending = runJob(jobFor<QKeychain::DeletePasswordJob>(service_, key));
    const JobOutcome outcome = co_await std::move(pending);
    co_return outcome.error == QKeychain::NoError || outcome.error == QKeychain::EntryNotFound;
}

}  // namespace korvane

#include "keychain_secret_store.moc"
