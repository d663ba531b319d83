#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <korvane/plugins/plugins.h>

#include "core/channels/channel_host_services.h"
#include "plugin_registrar.h"
#include "wait_for.h"

using namespace Qt::StringLiterals;
using korvane::engine::ChannelRegistry;
using korvane::engine::ChannelReply;
using korvane::engine::PluginRegistrar;

namespace {

// A window with the file-selection plugin, and the application's own client of its channel.
struct PickerHost {
    QQuickWindow window;
    QQmlEngine qmlEngine;
    ChannelRegistry channels;
    PluginRegistrar registrar{u"files"_s, channels, window, qmlEngine};
    std::unique_ptr<korvane::HostServices> host = korvane::channelHostServices(channels);

    PickerHost() { korvane::plugins::registerFileSelectionPlugin(&registrar); }

    QList<QObject*> children(const char* className) const {
        QList<QObject*> found;
        for (QObject* child : window.findChildren<QObject*>()) {
            if (child->inherits(className)) {
                found.append(child);
            }
        }
        return found;
    }
    // The dialog asked for, and the one drawn in the window where the platform has none.
    QList<QObject*> dialogs() const { return children("QQuickFileDialog"); }
    QList<QObject*> shownDialogs() const { return children("QQuickFileDialogImpl"); }
};

}  // namespace

class FileSelectionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answersWhatTheUserDid_data() {
        QTest::addColumn<bool>("choose");
        QTest::newRow("a file chosen") << true;
        QTest::newRow("cancelled") << false;
    }

    // The dialog offers the image group under the given label, and what the user did reaches
    // the caller.
    void answersWhatTheUserDid() {
        QFETCH(bool, choose);
        QTemporaryDir folder;
        const QString file = folder.filePath(u"avatar.webp"_s);
        QFile(file).open(QIODevice::WriteOnly);
        PickerHost picker;

        auto picking = picker.host->files().pickImage(u"تصویر"_s);
        QTRY_COMPARE(picker.dialogs().size(), 1);
        QObject* dialog = picker.dialogs().constFirst();
        QCOMPARE(dialog->property("nameFilters").toStringList(),
                 QStringList{u"تصویر (*.jpg *.jpeg *.png *.webp)"_s});
        QCOMPARE(dialog->property("parentWindow").value<QWindow*>(), &picker.window);
        // As the user's clicks do: a file in the list, then the dialog's own buttons.
        QObject* shown = picker.shownDialogs().constFirst();
        if (choose) {
            shown->setProperty("selectedFile", QUrl::fromLocalFile(file));
            QMetaObject::invokeMethod(shown, "accept");
        } else {
            QMetaObject::invokeMethod(shown, "reject");
        }

        const std::optional<QString> picked = korvane::test::waitFor(std::move(picking));
        QCOMPARE(picked, choose ? std::optional(file) : std::nullopt);
    }

    // The dialog drawn in the window stays with it, so each pick must reuse it.
    void picksShareOneDialog() {
        PickerHost picker;
        for (int pick = 0; pick < 3; ++pick) {
            auto picking = picker.host->files().pickImage(u"تصویر"_s);
            QTRY_COMPARE(picker.shownDialogs().size(), 1);
            QMetaObject::invokeMethod(picker.shownDialogs().constFirst(), "reject");
            QCOMPARE(korvane::test::waitFor(std::move(picking)), std::nullopt);
        }
        QCOMPARE(picker.dialogs().size(), 1);
    }

    void theDrawnDialogTakesTheApplicationsDirection_data() {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("right to left") << Qt::RightToLeft;
        QTest::newRow("left to right") << Qt::LeftToRight;
    }

    void theDrawnDialogTakesTheApplicationsDirection() {
        QFETCH(Qt::LayoutDirection, direction);
        QGuiApplication::setLayoutDirection(direction);
        PickerHost picker;
        auto picking = picker.host->files().pickImage(u"تصویر"_s);
        QTRY_COMPARE(picker.shownDialogs().size(), 1);
        QObject* shown = picker.shownDialogs().constFirst();
        QCOMPARE(shown->property("mirrored").toBool(), direction == Qt::RightToLeft);
        QMetaObject::invokeMethod(shown, "reject");
        korvane::test::waitFor(std::move(picking));
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // The caller may give up on a pick while its dialog is open; the next pick is answered alone.
    void aChoiceAfterTheCallerLeftIsDropped() {
        PickerHost picker;
        auto* reply = picker.channels.invoke(QString::fromLatin1(korvane::plugins::kFileSelection),
                                             u"pickImage"_s, QVariantMap{{u"title"_s, u"تصویر"_s}});
        QTRY_COMPARE(picker.shownDialogs().size(), 1);
        delete reply;
        QMetaObject::invokeMethod(picker.shownDialogs().constFirst(), "accept");

        auto picking = picker.host->files().pickImage(u"تصویر"_s);
        QMetaObject::invokeMethod(picker.shownDialogs().constFirst(), "reject");
        QCOMPARE(korvane::test::waitFor(std::move(picking)), std::nullopt);
    }

    void otherMethodsAreNotImplemented() {
        PickerHost picker;
        std::unique_ptr<ChannelReply> reply(picker.channels.invoke(
            QString::fromLatin1(korvane::plugins::kFileSelection), u"pickFolder"_s));
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->errorCode(), ChannelRegistry::kNotImplemented);
    }
};

QTEST_MAIN(FileSelectionTest)
#include "tst_file_selection.moc"
