/*
 * Builds the view-model for one showing of a shell page from the shared page context, and hands
 * its ownership to the given parent.
 */
#include "shell_pages.h"

#include "core/api/api_client.h"
#include "core/session/session.h"
#include "features/dashboard/dashboard_model.h"
#include "features/library/library_page_model.h"
#include "features/profile/profile_page_factory.h"

namespace korvane {

// Each page's work adds its view-model here.
PageModel* createPageModel(ShellPage page, const PageContext& context, QObject* parent) {
    // Each enumerator returns from its own case; only a value outside the enum, such as one cast
    // from an int, reaches the final nullptr.
    switch (page) {
        case ShellPage::library:
            return new LibraryPageModel(*context.library, context.services, context.toasts,
                                        context.session.api().baseUrl(), parent);
        case ShellPage::dashboard:
            return new DashboardModel(context, parent);
        case ShellPage::profile:
            return createProfilePage(context, parent);
    }
    return nullptr;
}

}  // namespace korvane
