/*
 * Turns a check-in answer (a StreakState) into the map the streak card's QML reads, and into the
 * toast text for a new check-in. StreakCardModel's AsyncSource uses the static checkIn coroutine
 * as its load. checkIn posts the check-in through authorised() with the page's sign-in and awaits
 * the state. When the answer says the user just checked in, it raises a toast on the page and
 * calls the page's checkedIn(). It then hands streakView's map back as the load's result. The card
 * and the page are held as QPointers, so one destroyed during the await is skipped.
 */
#include "streak_card_model.h"

#include <QStringList>
#include <QVariantList>

#include <algorithm>

#include "core/api/api_client.h"
#include "core/session/authorised_call.h"
#include "features/dashboard/dashboard_model.h"
#include "features/dashboard/dashboard_texts.h"
#include "ui/text/text_helpers.h"

namespace korvane {

namespace texts = dashboard_texts;

namespace {

const QString kCheckInIcon = QStringLiteral("local_fire_department_rounded");

// The day of the month of a "year-month-day" text, as written there; empty for a short text.
QString dayLabel(const QString& day) {
    // For a text of at least ten characters laid out year-month-day, characters 8 and 9 are the
    // day. For example, "YYYY-MM-DD" gives "DD". Anything shorter gets an empty label rather than
    // a wrong slice.
    return day.size() < 10 ? QString() : toPersianDigits(day.mid(8, 2));
}

bool hasMilestone(const StreakState& state) {
    return state.milestoneDays.has_value() && state.milestoneRemaining.has_value();
}

double milestoneFraction(const StreakState& state) {
    // A missing milestone, or one of zero days, gives a full bar. The zero-day guard keeps the
    // division below from dividing by zero.
    if (!hasMilestone(state) || *state.milestoneDays == 0) {
        return 1.0;
    }
    const double days = static_cast<double>(*state.milestoneDays);
    // Progress is the days already done over the milestone's length. For example, 30 days with 12
    // remaining gives (30 - 12) / 30 = 0.6. A remaining count above the length clamps to 0, and a
    // negative one clamps to 1.
    return std::clamp((days - static_cast<double>(*state.milestoneRemaining)) / days, 0.0, 1.0);
}

QString milestoneText(const StreakState& state) {
    if (!hasMilestone(state)) {
        return {};
    }
    const QString days = toPersianDigits(*state.milestoneDays);
    // Zero days remaining means the milestone is reached, so the text names only its length.
    if (*state.milestoneRemaining == 0) {
        return texts::kMilestoneTakenPrefix + days + texts::kMilestoneTakenEnd;
    }
    // Otherwise the text reads remaining, then the ahead text, then the length. For example, 12
    // remaining of 30 puts 12 first and 30 second.
    return toPersianDigits(*state.milestoneRemaining) + texts::kMilestoneAhead + days +
           texts::kMilestoneDaysEnd;
}

}  // namespace

QVariantMap streakView(const StreakState& state) {
    QVariantList days;
    for (const StreakDay& day : state.recentDays) {
        days.append(QVariantMap{{QStringLiteral("visited"), day.visited},
                                {QStringLiteral("label"), dayLabel(day.day)}});
    }
    // These keys are the ones the card's QML binds to; renaming one here breaks that binding
    // silently.
    return {
        {QStringLiteral("currentStreak"), state.currentStreak},
        {QStringLiteral("recordText"),
         texts::kRecordPrefix + toPersianDigits(state.longestStreak) + texts::kDayUnit},
        {QStringLiteral("days"), days},
        {QStringLiteral("hasMilestone"), hasMilestone(state)},
        {QStringLiteral("milestoneFraction"), milestoneFraction(state)},
        {QStringLiteral("milestoneText"), milestoneText(state)},
    };
}

QString checkInToastText(const StreakState& state) {
    QStringList parts;
    // A reward of zero (or less) is left out. When neither reward is positive, the plain check-in
    // text is used instead of an empty list.
    if (state.rewardTokens > 0) {
        parts.append(toPersianDigits(state.rewardTokens) + texts::kTokenUnit);
    }
    if (state.rewardPoints > 0) {
        parts.append(toPersianDigits(state.rewardPoints) + texts::kPointUnit);
    }
    // Tokens are always appended before points. For example, 5 tokens and 20 points give the
    // prefix, then the tokens part, the kAnd text, and the points part.
    return parts.isEmpty() ? texts::kCheckedInPlain
                           : texts::kCheckedInPrefix + parts.join(texts::kAnd);
}

StreakCardModel::StreakCardModel(DashboardModel* page, QObject* parent)
    : QObject(parent),
      page_(page),
      source_(new AsyncSource([this] { return checkIn(QPointer<StreakCardModel>(this), page_); },
                              this)) {}

QCoro::Task<QVariant> StreakCardModel::checkIn(QPointer<StreakCardModel> self,
                                               QPointer<DashboardModel> page) {
    // If the call throws, the coroutine leaves here, before any toast or checkedIn() call.
    auto pending = authorised(DashboardModel::signInOf(page), &ApiClient::checkIn);
    const StreakState state = co_await std::move(pending);
    if (state.justCheckedIn) {
        // The toast needs both the card and the page alive.
        if (self != nullptr && page != nullptr) {
            page->notify(checkInToastText(state), ToastKind::success, kCheckInIcon);
        }
        // The page may have built this card anew meanwhile; it still celebrates.
        if (page != nullptr) {
            // This needs only the page, so a page that replaced the card still hears of the
            // check-in.
            page->checkedIn();
        }
    }
    co_return streakView(state);
}

}  // namespace korvane
