#include "retire_after_view.h"

#include <QTimer>

namespace korvane {

void retireAfterView(QObject* model, QObject* view, std::chrono::milliseconds grace) {
    if (model == nullptr) {
        return;
    }
    if (view != nullptr) {
        // The view's own items may go a turn of the event loop after it (a Repeater's delegates
        // are deleted later): the model outlives them too.
        QObject::connect(view, &QObject::destroyed, model,
                         [model] { QTimer::singleShot(0, model, &QObject::deleteLater); });
    } else {
        QTimer::singleShot(grace, model, &QObject::deleteLater);
    }
}

}  // namespace korvane
