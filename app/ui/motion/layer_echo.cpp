#include "layer_echo.h"

#include <QSGTextureProvider>

namespace korvane {

LayerEcho::LayerEcho(QQuickItem* item) : QObject(item), item_(item) {
    connect(item_, &QQuickItem::windowChanged, this, &LayerEcho::followWindow);
}

LayerEcho* LayerEcho::qmlAttachedProperties(QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr) {
        qWarning("LayerEcho is only for items");
        return nullptr;
    }
    return new LayerEcho(item);
}

void LayerEcho::setMuted(bool muted) {
    if (muted == muted_) {
        return;
    }
    muted_ = muted;
    followWindow();
    Q_EMIT mutedChanged();
}

void LayerEcho::followWindow() {
    QQuickWindow* window = muted_ ? item_->window() : nullptr;
    if (window == window_) {
        return;
    }
    disconnect(synchronised_);
    window_ = window;
    if (window_ != nullptr) {
        synchronised_ = connect(window_, &QQuickWindow::afterSynchronizing, this,
                                &LayerEcho::muteLayer, Qt::DirectConnection);
    }
}

void LayerEcho::muteLayer() {
    QSGTextureProvider* provider = item_->textureProvider();
    QSGTexture* layer = provider != nullptr ? provider->texture() : nullptr;
    if (layer == nullptr || layer == mutedLayer_) {
        return;
    }
    // Only the request to the effect source item: the texture's consumers are told of the change
    // through the same signal, and layers drawn from this one depend on that.
    if (QQuickItem* source = effectSource()) {
        QObject::disconnect(layer, SIGNAL(updateRequested()), source, SLOT(update()));
        mutedLayer_ = layer;
    }
}

QQuickItem* LayerEcho::effectSource() const {
    if (item_->inherits("QQuickShaderEffectSource")) {
        return item_;
    }
    // layer.enabled draws the item through an effect source placed beside it.
    QQuickItem* parent = item_->parentItem();
    if (parent == nullptr) {
        return nullptr;
    }
    for (QQuickItem* sibling : parent->childItems()) {
        if (sibling->inherits("QQuickShaderEffectSource") &&
            sibling->property("sourceItem").value<QQuickItem*>() == item_) {
            return sibling;
        }
    }
    return nullptr;
}

}  // namespace korvane
