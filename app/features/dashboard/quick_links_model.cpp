/*
 * Holds the fixed list of quick links and opens one in the system browser through the page's host
 * services. links and address are static and read the same list, so an index QML takes from links
 * is the one that open and address use.
 */
#include "quick_links_model.h"

#include <QList>
#include <QVariantMap>

#include "core/channels/host_services.h"
#include "core/channels/website_links.h"
#include "features/dashboard/dashboard_model.h"
#include "features/dashboard/dashboard_texts.h"

namespace korvane {

namespace texts = dashboard_texts;

namespace {

struct Link {
    QString icon;
    QString label;
    QString path;
};

const QList<Link>& allLinks() {
    // Built once on first use and shared by every later call.
    static const QList<Link> links = {
        {QStringLiteral("extension_rounded"), texts::kMergeQuest, QStringLiteral("/merge-quest")},
        {QStringLiteral("storefront_rounded"), texts::kStore, QStringLiteral("/store")},
        {QStringLiteral("swap_horiz_rounded"), texts::kSteamMarket,
         QStringLiteral("/steam-market")},
        {QStringLiteral("translate_rounded"), texts::kPersianPatches,
         QStringLiteral("/persian-patches")},
    };
    return links;
}

}  // namespace

QuickLinksModel::QuickLinksModel(DashboardModel* page, QObject* parent)
    : QObject(parent), page_(page) {}

QVariantList QuickLinksModel::links() {
    QVariantList list;
    for (const Link& link : allLinks()) {
        list.append(QVariantMap{{QStringLiteral("icon"), link.icon},
                                {QStringLiteral("label"), link.label}});
    }
    return list;
}

QUrl QuickLinksModel::address(int index) {
    return websiteUrl(allLinks().at(index).path);
}

void QuickLinksModel::open(int index) {
    // An out-of-range index, a gone or disposed page, or a page without host services makes the
    // tap do nothing.
    if (index < 0 || index >= allLinks().size() || page_ == nullptr || page_->disposed() ||
        page_->services().host == nullptr) {
        return;
    }
    page_->services().host->urls().openDetached(address(index));
}

}  // namespace korvane
