#include "shell_pages.h"

#include "features/dashboard/dashboard_model.h"

namespace korvane {

// Each page's work adds its view-model here.
PageModel* createPageModel(ShellPage page, const PageContext& context, QObject* parent) {
    switch (page) {
        case ShellPage::dashboard:
            return new DashboardModel(context, parent);
        case ShellPage::profile:
        case ShellPage::library:
            break;
    }
    return nullptr;
}

}  // namespace korvane
