#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include "features/library/game_card_model.h"
#include "features/library/library_controller.h"
#include "features/library/library_filter.h"
#include "features/shell/page_model.h"

namespace korvane {

class HostServices;
class ToastNotifier;

// One showing of the library page: what it shows of the shell's library controller, the
// search text and the chosen store tab, rebuilt at each of the controller's notifications.
class LibraryPageModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(korvane::GameCardModel* cards READ cards CONSTANT)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed)
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY changed)
    Q_PROPERTY(QStringList tabLabels READ tabLabels NOTIFY changed)
    Q_PROPERTY(QString headerText READ headerText NOTIFY changed)
    Q_PROPERTY(bool showsConsent READ showsConsent NOTIFY changed)
    Q_PROPERTY(bool scanning READ scanning NOTIFY changed)
    Q_PROPERTY(QString rescanLabel READ rescanLabel NOTIFY changed)
    Q_PROPERTY(bool showsTabs READ showsTabs NOTIFY changed)
    Q_PROPERTY(bool showsError READ showsError NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(Content content READ content NOTIFY changed)
    Q_PROPERTY(bool showsPlaying READ showsPlaying NOTIFY changed)
    Q_PROPERTY(QString playingText READ playingText NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)

public:
    // What fills the page below the tabs, besides the error card.
    enum class Content { Grid, Skeletons, NoGames, NoMatch };
    Q_ENUM(Content)

    LibraryPageModel(LibraryController& controller, HostServices& services, ToastNotifier& toasts,
                     const QString& apiBaseUrl, QObject* parent = nullptr);

    GameCardModel* cards() { return &cards_; }
    const QString& search() const { return search_; }
    void setSearch(const QString& search);
    int tab() const { return int(tab_); }
    void setTab(int tab);
    const QStringList& tabLabels() const { return tabLabels_; }
    QString headerText() const;
    bool showsConsent() const { return status_ == LibraryStatus::needsConsent; }
    bool scanning() const { return status_ == LibraryStatus::scanning; }
    QString rescanLabel() const;
    bool showsTabs() const;
    bool showsError() const { return status_ == LibraryStatus::error; }
    const QString& errorText() const { return errorText_; }
    Content content() const { return content_; }
    bool showsPlaying() const { return playingTitle_.has_value(); }
    QString playingText() const;
    static QVariantMap texts();

    // How many tiles of at most 210 px, 16 px apart, fill a row of this width.
    Q_INVOKABLE static int gridColumns(qreal width);

    // After the page's first frame: the first visit after the consent scans.
    Q_INVOKABLE void start();
    Q_INVOKABLE void agree();
    Q_INVOKABLE void rescan();
    Q_INVOKABLE void stopPlaying();
    // Starts the game of a card and tells how that went in a toast.
    Q_INVOKABLE void launch(int row);
    // Opens the game's page on the platform website.
    Q_INVOKABLE void openGamePage(int row);

    void dispose() override;

Q_SIGNALS:
    void changed();

private:
    void refresh();
    QCoro::Task<> runLaunch(LibraryEntry entry);

    QPointer<LibraryController> controller_;
    HostServices& services_;
    ToastNotifier& toasts_;
    GameCardModel cards_;
    QString search_;
    LibraryTab tab_ = LibraryTab::all;
    bool disposed_ = false;
    // What the controller showed at its last notification.
    LibraryStatus status_ = LibraryStatus::needsConsent;
    qsizetype entryCount_ = 0;
    std::optional<QString> playingTitle_;
    QString errorText_;
    QStringList tabLabels_;
    Content content_ = Content::Grid;
};

}  // namespace korvane
