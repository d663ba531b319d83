#pragma once

#include <QObject>

#include "ui/async_panel/async_source.h"

namespace korvane {

// Loads for the asynchronous panel's page: one that never ends, two that fail, one that
// answers a new count each time.
class GalleryLoads : public QObject {
    Q_OBJECT
    Q_PROPERTY(korvane::AsyncSource* pending MEMBER pending_ CONSTANT)
    Q_PROPERTY(korvane::AsyncSource* apiFailure MEMBER apiFailure_ CONSTANT)
    Q_PROPERTY(korvane::AsyncSource* otherFailure MEMBER otherFailure_ CONSTANT)
    Q_PROPERTY(korvane::AsyncSource* counting MEMBER counting_ CONSTANT)

public:
    explicit GalleryLoads(QObject* parent = nullptr);

private:
    int count_ = 0;
    AsyncSource* pending_;
    AsyncSource* apiFailure_;
    AsyncSource* otherFailure_;
    AsyncSource* counting_;
};

}  // namespace korvane
