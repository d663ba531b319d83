#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>

class QQuickWindow;

namespace korvane::plugins {

// A window-manager method: its answer (null unless it is a query) to the arguments.
using WindowOperation = std::function<QVariant(QQuickWindow&, const QVariantMap&)>;

// Every method of the window-manager channel but the drag, given the engine's view. Each acts
// on the window the user sees: the view's own where it is a top-level window, the host's
// window that holds it where it is a child (Windows).
const QHash<QString, WindowOperation>& windowOperations();

// Readies the view's window for the channel and answers how a drag starts (the answer of
// `startDragging`).
std::function<bool()> setUpWindow(QQuickWindow& view);

}  // namespace korvane::plugins
