#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGTexture>

namespace korvane {

// A live layer (a ShaderEffectSource, or an item with layer.enabled) whose source changes asks
// for one more frame after each frame that drew it afresh, a frame with nothing new in it. On a
// decorative tick that doubles the frames drawn. `LayerEcho.muted: true` on such an item drops
// that request; the layer is still drawn afresh in every frame its source changes in.
// Only for live layers: a layer with live: false needs the request for scheduleUpdate().
class LayerEcho : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("LayerEcho is an attached property.")
    QML_ATTACHED(LayerEcho)
    Q_PROPERTY(bool muted READ muted WRITE setMuted NOTIFY mutedChanged)

public:
    explicit LayerEcho(QQuickItem* item);

    static LayerEcho* qmlAttachedProperties(QObject* object);

    bool muted() const { return muted_; }
    void setMuted(bool muted);

Q_SIGNALS:
    void mutedChanged();

private:
    void followWindow();
    // On the render thread, while the scene is synchronised.
    void muteLayer();
    // The item that draws the layer: the item itself, or the one layer.enabled made for it.
    QQuickItem* effectSource() const;

    QQuickItem* item_;
    QPointer<QQuickWindow> window_;
    QMetaObject::Connection synchronised_;
    // The layer last muted; a layer made anew (a new window or scene graph) is muted again.
    QPointer<QSGTexture> mutedLayer_;
    bool muted_ = false;
};

}  // namespace korvane
