/*
 * Exercises the file-selection plugin inside a QQuickWindow. PickerHost registers the plugin on a
 * ChannelRegistry and reaches it through the application's HostServices client or by invoking the
 * channel directly. Tests find the requested QQuickFileDialog and the QQuickFileDialogImpl drawn
 * in the window by scanning the window's child objects, press accept or reject on it as a user
 * would, and compare what the pick resolves to. Further tests cover reuse of one dialog, layout
 * direction, Persian text and palette colours in the drawn dialog, a caller that abandons its
 * pick, and a method the plugin does not answer.
 */
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <korvane/plugins/plugins.h>

#include "core/channels/channel_host_services.h"
#include "main/persian_locale.h"
#include "plugin_registrar.h"
#include "wait_for.h"

using namespace Qt::StringLiterals;
using korvane::engine::ChannelRegistry;
using korvane::engine::ChannelReply;
using korvane::engine::PluginRegistrar;

namespace {

// A window with the file-selection plugin, and the application's own client of its channel.
struct PickerHost {
    // Declaration order matters: the registrar refers to the window, engine and registry above it,
    // and the host client uses the registry, so these are built after them and destroyed before
    // them.
    QQuickWindow window;
    QQmlEngine qmlEngine;
    ChannelRegistry channels;
    PluginRegistrar registrar{u"files"_s, channels, window, qmlEngine};
    std::unique_ptr<korvane::HostServices> host = korvane::channelHostServices(channels);

    PickerHost() { korvane::plugins::registerFileSelectionPlugin(&registrar); }

    // Scans every QObject under the window and keeps those that inherit className, matched by
    // class name, so private dialog types need no headers.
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

// The visible texts of the items under `item`, with the item that shows each.
void collectTexts(QQuickItem* item, QList<std::pair<QString, QQuickItem*>>& texts) {
    // Returns at an invisible or fully transparent item without visiting its children, so only
    // texts a user could see are collected.
    if (!item->isVisible() || item->opacity() == 0) {
        return;
    }
    const QVariant text = item->property("text");
    // Only non-empty text properties of string type count; other types and empty texts are passed
    // over.
    if (text.typeId() == QMetaType::QString && !text.toString().isEmpty()) {
        texts.append({text.toString(), item});
    }
    for (QQuickItem* child : item->childItems()) {
        collectTexts(child, texts);
    }
}

QQuickItem* itemOfClass(QQuickItem* under, const char* className) {
    for (QQuickItem* child : under->childItems()) {
        // Depth-first: a child's subtree is searched before its later siblings, the first match
        // wins, and null means nothing matched.
        QQuickItem* found = child->inherits(className) ? child : itemOfClass(child, className);
        if (found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

QColor colourOf(QObject* item) {
    // An object with no colour property yields an invalid QColor, which then fails the comparison.
    return item->property("color").value<QColor>();
}

}  // namespace

class FileSelectionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // As in the launcher: Persian, right to left.
    void initTestCase() { korvane::usePersianLocale(); }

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
        // An empty file with an image extension is enough to stand as the selection.
        QFile(file).open(QIODevice::WriteOnly);
        PickerHost picker;

        auto picking = picker.host->files().pickImage(u"تصویر"_s);
        // The dialog appears asynchronously, so the test polls until exactly one is present.
        QTRY_COMPARE(picker.dialogs().size(), 1);
        QObject* dialog = picker.dialogs().constFirst();
        // The filter is the caller's label followed by the patterns jpg, jpeg, png and webp.
        QCOMPARE(dialog->property("nameFilters").toStringList(),
                 QStringList{u"تصویر (*.jpg *.jpeg *.png *.webp)"_s});
        QCOMPARE(dialog->property("parentWindow").value<QWindow*>(), &picker.window);
        // As the user's clicks do: a file in the list, then the dialog's own buttons.
        QObject* shown = picker.shownDialogs().constFirst();
        if (choose) {
            // Setting selectedFile and then calling accept stands in for clicking a file and the
            // accept button; reject stands in for cancelling.
            shown->setProperty("selectedFile", QUrl::fromLocalFile(file));
            QMetaObject::invokeMethod(shown, "accept");
        } else {
            QMetaObject::invokeMethod(shown, "reject");
        }

        const std::optional<QString> picked = korvane::test::waitFor(std::move(picking));
        // A chosen file resolves to its local path, a cancel to std::nullopt.
        QCOMPARE(picked, choose ? std::optional(file) : std::nullopt);
    }

    // The dialog drawn in the window stays with it, so each pick must reuse it.
    void picksShareOneDialog() {
        PickerHost picker;
        for (int pick = 0; pick < 3; ++pick) {
            auto picking = picker.host->files().pickImage(u"تصویر"_s);
            // Each round waits for the drawn dialog and rejects it; after three picks only one
            // QQuickFileDialog may exist.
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
        // The application's direction is saved and set back at the end so the change does not
        // carry into later tests.
        const Qt::LayoutDirection before = QGuiApplication::layoutDirection();
        QGuiApplication::setLayoutDirection(direction);
        PickerHost picker;
        auto picking = picker.host->files().pickImage(u"تصویر"_s);
        QTRY_COMPARE(picker.shownDialogs().size(), 1);
        QObject* shown = picker.shownDialogs().constFirst();
        // mirrored must be true only under right to left.
        QCOMPARE(shown->property("mirrored").toBool(), direction == Qt::RightToLeft);
        QMetaObject::invokeMethod(shown, "reject");
        korvane::test::waitFor(std::move(picking));
        QGuiApplication::setLayoutDirection(before);
    }

    // The dialog drawn in the window shows no text in the toolkit's language (the names of
    // folders and files aside) and takes its fills and text colour from the window's palette.
    void theDrawnDialogSpeaksPersianInThePalette_data() {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("light");
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("text");
        QTest::newRow("dark") << QColor(0x06, 0x09, 0x12) << QColor(0x1B, 0x22, 0x33)
                              << QColor(0x0C, 0x13, 0x24) << QColor(0xF2, 0xF6, 0xFF);
        QTest::newRow("light") << QColor(0xF4, 0xFB, 0xF6) << QColor(0xFA, 0xFD, 0xFB)
                               << QColor(0xE3, 0xF5, 0xEA) << QColor(0x0B, 0x2A, 0x1A);
    }

    void theDrawnDialogSpeaksPersianInThePalette() {
        QFETCH(QColor, window);
        QFETCH(QColor, light);
        QFETCH(QColor, base);
        QFETCH(QColor, text);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(u"بازی‌ها"_s));
        QFile(folder.filePath(u"عکس.png"_s)).open(QIODevice::WriteOnly);
        PickerHost picker;
        // The window's palette is an object whose colour roles are set one by one; windowText and
        // buttonText share the text colour.
        auto* colours = picker.window.property("palette").value<QObject*>();
        colours->setProperty("window", window);
        colours->setProperty("light", light);
        colours->setProperty("base", base);
        colours->setProperty("text", text);
        colours->setProperty("windowText", text);
        colours->setProperty("buttonText", text);
        picker.window.resize(980, 680);
        picker.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker.window));

        auto picking = picker.host->files().pickImage(u"تصویر"_s);
        QTRY_COMPARE(picker.shownDialogs().size(), 1);
        QObject* shown = picker.shownDialogs().constFirst();
        // Pointing the dialog at the temporary folder makes its listing show the two Persian-named
        // entries made above.
        shown->setProperty("currentFolder", QUrl::fromLocalFile(folder.path()));
        // The search starts at the parent of the content item, so the items around the content are
        // covered too.
        QQuickItem* popup = shown->property("contentItem").value<QQuickItem*>()->parentItem();
        QList<std::pair<QString, QQuickItem*>> texts;
        // shows collects afresh on every call because the listing fills in asynchronously, and
        // QTRY_VERIFY retries until both entries appear.
        const auto shows = [&](const QString& wanted) {
            texts.clear();
            collectTexts(popup, texts);
            return std::any_of(texts.cbegin(), texts.cend(),
                               [&](const auto& shownText) { return shownText.first == wanted; });
        };
        QTRY_VERIFY(shows(u"عکس.png"_s) && shows(u"بازی‌ها"_s));

        // Texts allowed to hold Latin letters: each segment of the folder's absolute path and the
        // two entries; every other visible text must have no A–Z or a–z.
        QStringList names = QDir(folder.path()).absolutePath().split(u'/');
        names << u"عکس.png"_s << u"بازی‌ها"_s;
        const QRegularExpression latin(u"[A-Za-z]"_s);
        for (const auto& [shownText, by] : std::as_const(texts)) {
            QVERIFY2(names.contains(shownText) || !shownText.contains(latin),
                     qPrintable(shownText));
        }
        // The title given to pickImage and the two other Persian labels must be among the visible
        // texts.
        QVERIFY(shows(u"تصویر"_s) && shows(u"باز کردن"_s) && shows(u"انصراف"_s));

        // Expected mapping: dialog background takes the window colour, footer light, the folder
        // path bar base, and the file's own entry the text colour.
        QCOMPARE(colourOf(shown->property("background").value<QObject*>()), window);
        QCOMPARE(colourOf(shown->property("footer").value<QObject*>()), light);
        QQuickItem* path = itemOfClass(popup, "QQuickFolderBreadcrumbBar");
        QVERIFY(path);
        QCOMPARE(colourOf(path->property("background").value<QObject*>()), base);
        for (const auto& [shownText, by] : std::as_const(texts)) {
            if (shownText == u"عکس.png"_s) {
                QCOMPARE(colourOf(by), text);
            }
        }

        QMetaObject::invokeMethod(shown, "reject");
        QCOMPARE(korvane::test::waitFor(std::move(picking)), std::nullopt);
    }

    // The caller may give up on a pick while its dialog is open; the next pick is answered alone.
    void aChoiceAfterTheCallerLeftIsDropped() {
        PickerHost picker;
        // Invokes the channel directly so the test holds the raw reply and can delete it.
        auto* reply = picker.channels.invoke(QString::fromLatin1(korvane::plugins::kFileSelection),
                                             u"pickImage"_s, QVariantMap{{u"title"_s, u"تصویر"_s}});
        QTRY_COMPARE(picker.shownDialogs().size(), 1);
        // Deleting the reply while the dialog is open is how the caller leaves; the accept that
        // follows has no caller to answer.
        delete reply;
        QMetaObject::invokeMethod(picker.shownDialogs().constFirst(), "accept");

        auto picking = picker.host->files().pickImage(u"تصویر"_s);
        // The dialog from the abandoned pick is reused, so it already exists; this pick resolving
        // to std::nullopt shows the earlier accept did not reach it.
        QMetaObject::invokeMethod(picker.shownDialogs().constFirst(), "reject");
        QCOMPARE(korvane::test::waitFor(std::move(picking)), std::nullopt);
    }

    void otherMethodsAreNotImplemented() {
        PickerHost picker;
        std::unique_ptr<ChannelReply> reply(picker.channels.invoke(
            QString::fromLatin1(korvane::plugins::kFileSelection), u"pickFolder"_s));
        // The reply may finish after invoke returns, so the test polls before reading the error
        // code.
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->errorCode(), ChannelRegistry::kNotImplemented);
    }
};

QTEST_MAIN(FileSelectionTest)
#include "tst_file_selection.moc"
