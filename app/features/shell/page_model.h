#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <functional>

namespace korvane {

class AppState;
class HostServices;
class LibraryController;
class Session;
class ToastNotifier;

// The view-model of one showing of a page: the shell makes a new one each time the page is
// shown, disposes it at the moment the page is switched away (timers stopped, answers
// dropped) and deletes it once the page has faded out.
class PageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")

public:
    using QObject::QObject;

    virtual void dispose() = 0;
};

// What the shell hands to a page's view-model.
struct PageContext {
    Session& session;
    AppState& appState;
    HostServices& services;
    ToastNotifier& toasts;
    // Shows the profile page, as its sidebar entry does.
    std::function<void()> openProfile;
    // The shell's library controller, for the library page only.
    LibraryController* library = nullptr;
};

}  // namespace korvane
