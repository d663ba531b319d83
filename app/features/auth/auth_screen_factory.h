#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "core/session/session.h"
#include "features/auth/auth_screen_model.h"

namespace korvane {

// Makes the sign-in screen's model for QML: the session's API client and token store, the
// host's browser opener. The model belongs to `owner` and goes with it.
class AuthScreenFactory : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE korvane::AuthScreenModel* create(korvane::Session* session, QObject* owner);
};

}  // namespace korvane
