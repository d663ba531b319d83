/*
 * Declares the update banner's view-model. QML sets its updater and reads derived properties that
 * all share one changed signal, plus two actions that pass to the updater.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include "core/update/updater.h"

namespace korvane {

// What the update banner shows of the updater, rebuilt at each of its notifications. While the
// card is hidden the last content stays, so the card leaves as it was.
class UpdateBannerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvane::Updater* updater READ updater WRITE setUpdater NOTIFY updaterChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QStringList notes READ notes NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(bool showsProgress READ showsProgress NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
    Q_PROPERTY(bool showsActions READ showsActions NOTIFY changed)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY changed)
    Q_PROPERTY(QString laterLabel READ laterLabel CONSTANT)

public:
    explicit UpdateBannerModel(QObject* parent = nullptr);

    Updater* updater() const { return updater_; }
    // Ignores the same updater again; otherwise it moves the connection to the new one, emits
    // updaterChanged and refreshes.
    void setUpdater(Updater* updater);

    bool shown() const { return shown_; }
    bool failed() const { return failed_; }
    const QString& title() const { return title_; }
    const QStringList& notes() const { return notes_; }
    const QString& detail() const { return detail_; }
    bool showsProgress() const { return showsProgress_; }
    double progress() const { return progress_; }
    const QString& percentText() const { return percentText_; }
    bool showsActions() const { return showsActions_; }
    const QString& actionLabel() const { return actionLabel_; }
    QString laterLabel() const;

    // Both do nothing when there is no updater.
    Q_INVOKABLE void updateNow();
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void updaterChanged();
    void changed();

private:
    void refresh();

    // QPointer becomes null when the updater is destroyed, and the methods then treat it as
    // absent.
    QPointer<Updater> updater_;
    // The card starts hidden, with empty texts, until the first refresh that shows it.
    bool shown_ = false;
    bool failed_ = false;
    QString title_;
    QStringList notes_;
    QString detail_;
    bool showsProgress_ = false;
    // A fraction as the updater reports it; refresh rounds a hundred times this value for
    // percentText.
    double progress_ = 0.0;
    QString percentText_;
    bool showsActions_ = false;
    // The retry label after a failure, and the update label otherwise.
    QString actionLabel_;
};

}  // namespace korvane
