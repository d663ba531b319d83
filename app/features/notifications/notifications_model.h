#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

#include "core/account/app_state.h"
#include "ui/async_panel/async_source.h"
#include "ui/records/record_list_model.h"

namespace korvane {

// One opening of the notifications panel: loads the latest notifications into `items` (the
// panel's asynchronous loader runs `source`), then, while the panel is still open, marks them
// all seen on the platform and, once that succeeded, clears the account summary's unseen count.
// The rows keep the seen flags they had when loaded.
class NotificationsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(korvane::AsyncSource* source READ source CONSTANT)
    Q_PROPERTY(korvane::RecordListModel* items READ items CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(QString closeText READ closeText CONSTANT)

public:
    explicit NotificationsModel(AppState& appState, QObject* parent = nullptr);

    AsyncSource* source() const { return source_; }
    RecordListModel* items() const { return items_; }
    static QString title();
    static QString emptyText();
    static QString closeText();

    Q_INVOKABLE static QString iconFor(const QString& type);
    // A row's entrance: every row starts at once, each later one 70 ms slower.
    Q_INVOKABLE static int entranceDuration(int index);
    // The panel is closing: items that arrive from now on are not shown, so not marked seen.
    Q_INVOKABLE void close();

private:
    static QCoro::Task<QVariant> load(QPointer<NotificationsModel> self, QPointer<AppState> state);

    RecordListModel* items_;
    AsyncSource* source_;
    bool closed_ = false;
};

}  // namespace korvane
