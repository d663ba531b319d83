#pragma once

#include <QObject>

#include <chrono>

namespace korvane {

// Deletes a view-model that has left once the view that showed it is gone, or after `grace`
// when no view showed it. A view fades out over a number of drawn frames, which a loaded
// machine draws late: a fixed delay alone could delete the model under its fading view.
void retireAfterView(QObject* model, QObject* view, std::chrono::milliseconds grace);

}  // namespace korvane
