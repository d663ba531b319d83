#pragma once

#include <QByteArray>

namespace korvane {

// The right-to-left page the browser shows when it comes back from the Steam sign-in, as UTF-8.
QByteArray callbackPage(bool success);

}  // namespace korvane
