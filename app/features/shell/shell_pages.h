#pragma once

#include <QObject>

#include "features/shell/page_model.h"

namespace korvane {

enum class ShellPage { dashboard = 0, profile = 1, library = 2 };

// The view-model of a new showing of `page`, owned by `parent`; none for a page whose view
// needs none (the library page shows the shell's library controller).
PageModel* createPageModel(ShellPage page, const PageContext& context, QObject* parent);

}  // namespace korvane
