#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTimer>

#include <chrono>

#include "ui/toast/toast_notifier.h"

namespace korvane {

// "ToastKind." and the value's name.
QString toastKindText(ToastKind kind);

// The one short notice on screen. Showing a new one drops the current one at once; a notice
// stays until its hold time passes, then leaves and is gone after its exit time.
class Toast : public QObject, public ToastNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool showing READ showing NOTIFY changed)
    Q_PROPERTY(bool leaving READ leaving NOTIFY changed)
    Q_PROPERTY(int generation READ generation NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString kindName READ kindName NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    // A part of the window that holds buttons the user needs (the update banner's card): a
    // notice never covers it. Window coordinates; empty when there is none.
    Q_PROPERTY(QRectF keepClear READ keepClear WRITE setKeepClear NOTIFY keepClearChanged)

public:
    static constexpr std::chrono::milliseconds kHoldTime{3200};
    static constexpr std::chrono::milliseconds kExitTime{420};

    explicit Toast(QObject* parent = nullptr);
    Toast(std::chrono::milliseconds holdTime, std::chrono::milliseconds exitTime,
          QObject* parent = nullptr);

    void show(const QString& message, ToastKind kind, const QString& icon = {}) override;
    // The same with the kind by its name ("success", "error", "info"), as QML calls it: QML
    // cannot reach enumerators that begin with a small letter.
    Q_INVOKABLE void show(const QString& message, const QString& kind = QStringLiteral("info"),
                          const QString& icon = {});

    bool showing() const { return showing_; }
    bool leaving() const { return leaving_; }
    int generation() const { return generation_; }
    QString message() const { return message_; }
    ToastKind kind() const { return kind_; }
    QString kindName() const;
    QString icon() const { return icon_; }
    QRectF keepClear() const { return keepClear_; }
    void setKeepClear(const QRectF& area);

    static QString defaultIcon(ToastKind kind);
    Q_INVOKABLE static QString defaultIcon(const QString& kind);
    // The card's rise at animation value v: easeOutBack of v limited to [0, 1].
    Q_INVOKABLE static double rise(double v);
    // Where a card of that size goes in a window of that size: at the bottom centre, 28 px up;
    // when that covers `keepClear`, beside it as near the centre as the room allows, or above
    // it when neither side holds the card.
    Q_INVOKABLE static QPointF cardPosition(QSizeF window, QSizeF card, QRectF keepClear);

Q_SIGNALS:
    void changed();
    void keepClearChanged();

private:
    void startLeaving();
    void dismiss();

    bool showing_ = false;
    bool leaving_ = false;
    int generation_ = 0;
    QString message_;
    ToastKind kind_ = ToastKind::info;
    QString icon_;
    QRectF keepClear_;
    QTimer hold_;
    QTimer exit_;
};

}  // namespace korvane
