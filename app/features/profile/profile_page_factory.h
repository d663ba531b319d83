#pragma once

#include <QObject>

#include "features/profile/profile_page_model.h"
#include "features/shell/page_model.h"

namespace korvane {

// The profile page's view-model for one showing, over what the shell hands its pages: it
// follows the account summary's score and starts loading the profile at once.
ProfilePageModel* createProfilePage(const PageContext& context, QObject* parent);

}  // namespace korvane
