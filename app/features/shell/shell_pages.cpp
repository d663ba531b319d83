#include "shell_pages.h"

namespace korvane {

// Each page's work adds its view-model here.
PageModel* createPageModel(ShellPage page, const PageContext& /*context*/, QObject* /*parent*/) {
    switch (page) {
        case ShellPage::dashboard:
        case ShellPage::profile:
        case ShellPage::library:
            break;
    }
    return nullptr;
}

}  // namespace korvane
