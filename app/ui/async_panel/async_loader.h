#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>

#include "ui/async_panel/async_source.h"

namespace korvane {

// The state behind an asynchronous panel: loads once when complete, again on `reload` and on
// each change of `reloadKey`. Data, once there, is never cleared and stays shown; a failure
// shows only while no data has arrived. Only the newest load applies its answer: an older one
// that finishes later is dropped.
class AsyncLoader : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(korvane::AsyncSource* load READ load WRITE setLoad NOTIFY loadChanged)
    Q_PROPERTY(QVariant reloadKey READ reloadKey WRITE setReloadKey NOTIFY reloadKeyChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    Q_PROPERTY(QVariant data READ data NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(QString retryLabel READ retryLabel CONSTANT)

public:
    // What the panel shows: the placeholder, the data view or the error line.
    enum Phase { Loading, Loaded, Failed };
    Q_ENUM(Phase)

    explicit AsyncLoader(QObject* parent = nullptr);

    AsyncSource* load() const { return load_; }
    void setLoad(AsyncSource* load);
    QVariant reloadKey() const { return reloadKey_; }
    void setReloadKey(const QVariant& key);

    Phase phase() const;
    QVariant data() const { return data_; }
    QString errorMessage() const { return errorMessage_; }
    static QString retryLabel();

    // One load; finishes after its answer is applied (or dropped) and never fails.
    QCoro::Task<> run();
    Q_INVOKABLE void reload();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void loadChanged();
    void reloadKeyChanged();
    void changed();

private:
    static QCoro::Task<> runFor(QPointer<AsyncLoader> self);
    int beginRun();
    void applyData(int run, const QVariant& data);
    void applyFailure(int run, const QString& message);

    QPointer<AsyncSource> load_;
    QVariant reloadKey_;
    bool complete_ = false;
    int newestRun_ = 0;
    bool hasData_ = false;
    QVariant data_;
    bool hasError_ = false;
    QString errorMessage_;
};

}  // namespace korvane
