#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickItem>
#include <QVariantAnimation>

#include "ui/confetti/confetti_model.h"

namespace korvane {

// Plays one burst of confetti each time `trigger` changes to a value above 0 after the item
// is complete. Draws through one geometry node and takes no pointer input.
class ConfettiCanvas : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int trigger READ trigger WRITE setTrigger NOTIFY triggerChanged)
    Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY colorsChanged)
    Q_PROPERTY(QColor accent2 READ accent2 WRITE setAccent2 NOTIFY colorsChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    explicit ConfettiCanvas(QQuickItem* parent = nullptr);

    int trigger() const { return trigger_; }
    void setTrigger(int trigger);
    QColor accent() const { return accent_; }
    void setAccent(const QColor& color);
    QColor accent2() const { return accent2_; }
    void setAccent2(const QColor& color);
    double progress() const { return progress_; }
    const ConfettiPieces& pieces() const { return pieces_; }

Q_SIGNALS:
    void triggerChanged();
    void colorsChanged();
    void progressChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void burst();

    int trigger_ = 0;
    QColor accent_;
    QColor accent2_;
    double progress_ = 0;
    ConfettiPieces pieces_{};
    QVariantAnimation clock_;
};

}  // namespace korvane
