#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>

#include <korvane/plugins/plugins.h>

#include "plugin_registrar.h"

namespace korvane::plugins {
namespace {

// Qt Quick's own file dialog: the system's dialog where the platform offers one, else one drawn
// inside the window. It is made at the first pick, so nothing of the dialogs module loads before
// the user asks for a file, and then kept: the dialog drawn in the window outlives the one that
// asked for it.
constexpr char kDialogSource[] = R"(import QtQuick
import QtQuick.Dialogs
FileDialog { fileMode: FileDialog.OpenFile }
)";

// The one type group the picker offers, under the label the caller gives.
QString imageFilter(const QString& label) {
    return label + QStringLiteral(" (*.jpg *.jpeg *.png *.webp)");
}

QObject* makeDialog(engine::PluginRegistrar& registrar, QString& error) {
    QQmlComponent component(&registrar.qmlEngine());
    component.setData(kDialogSource, QUrl());
    QObject* dialog = component.createWithInitialProperties(
        {{QStringLiteral("parentWindow"), QVariant::fromValue<QWindow*>(&registrar.window())}});
    if (dialog == nullptr) {
        error = component.errorString();
        return nullptr;
    }
    dialog->setParent(&registrar.window());
    return dialog;
}

// What the drawn dialog changes of the toolkit's look. Rows of the file list show icon, name and
// the time of the last change in the application's locale: the toolkit's rows add a size whose
// units come only in Latin letters. The folder path's box is filled from the palette, not white.
constexpr char kLookSource[] = R"(import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Dialogs.quickimpl
QtObject {
    id: look
    required property QtObject dialog
    readonly property Item path: dialog.FileDialogImpl.breadcrumbBar
    property Binding pathFill: Binding {
        target: look.path ? look.path.background : null
        property: "color"
        value: look.path ? look.path.palette.base : "transparent"
    }
    property Component row: FileDialogDelegate {
        id: row
        required property int index
        required property string fileName
        required property url fileUrl
        required property date fileModified
        required property bool fileIsDir
        width: ListView.view.width
        implicitHeight: 40
        highlighted: ListView.isCurrentItem
        dialog: look.dialog
        file: fileUrl
        leftPadding: 12
        rightPadding: 12
        icon.width: 16
        icon.height: 16
        icon.color: highlighted ? palette.highlightedText : palette.text
        icon.source: "qrc:/qt-project.org/imports/QtQuick/Dialogs/quickimpl/images/"
            + (fileIsDir ? "folder" : "file") + "-icon-round.png"
        contentItem: Item {
            IconImage {
                id: kind
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                source: row.icon.source
                sourceSize: Qt.size(row.icon.width, row.icon.height)
                color: row.icon.color
            }
            Label {
                anchors.left: kind.right
                anchors.leftMargin: 8
                anchors.right: changed.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: row.fileName
                color: row.icon.color
                elide: Text.ElideMiddle
            }
            Label {
                id: changed
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: row.fileModified.toLocaleString(row.locale, Locale.ShortFormat)
                font.pixelSize: row.font.pixelSize * 0.85
                color: row.icon.color
                opacity: 0.7
            }
        }
        background: Rectangle {
            visible: row.down || row.highlighted || row.visualFocus
            color: Color.blend(row.down ? row.palette.midlight : row.palette.light,
                               row.palette.highlight, row.highlighted ? 0.15 : 0.0)
        }
    }
}
)";

QObject* drawnDialog(QQuickWindow& window) {
    for (QObject* drawn : window.findChildren<QObject*>()) {
        if (drawn->inherits("QQuickFileDialogImpl")) {
            return drawn;
        }
    }
    return nullptr;
}

// Qt's dialog drawn in the window lays out left to right whatever the application's direction:
// mirror it as the rest of the window is. Its colours are the window's palette, which popups
// take from the window.
void followApplicationDirection(QQuickItem& popup, QQmlContext* context) {
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft) {
        return;
    }
    QQmlProperty(&popup, QStringLiteral("LayoutMirroring.enabled"), context).write(true);
    QQmlProperty(&popup, QStringLiteral("LayoutMirroring.childrenInherit"), context).write(true);
}

// The footer: the one type group offers no choice, so its row (a label in the toolkit's
// language and the group with its extensions) is left out, the dialog's title naming the group;
// the buttons stand at the row's end, clear of the dialog's edge.
void fitFooter(QQuickItem& item) {
    for (QQuickItem* child : item.childItems()) {
        if (child->inherits("QQuickComboBox")) {
            for (QQuickItem* beside : item.childItems()) {
                if (beside == child || beside->inherits("QQuickLabel")) {
                    beside->setVisible(false);
                } else if (beside->inherits("QQuickDialogButtonBox")) {
                    // Named in the context of the toolkit's file, which imports the layouts.
                    QQmlContext* own = qmlContext(beside);
                    QQmlProperty(beside, QStringLiteral("Layout.leftMargin"), own).write(20);
                    QQmlProperty(beside, QStringLiteral("Layout.alignment"), own)
                        .write(int(Qt::AlignRight | Qt::AlignVCenter));
                }
            }
            return;
        }
        fitFooter(*child);
    }
}

void changeLook(QQmlEngine& engine, QObject& drawn, QQuickItem& list) {
    QQmlComponent component(&engine);
    component.setData(kLookSource, QUrl());
    QObject* look = component.createWithInitialProperties(
        {{QStringLiteral("dialog"), QVariant::fromValue(&drawn)}});
    if (look != nullptr) {
        look->setParent(&list);
        list.setProperty("delegate", look->property("row"));
    }
}

// The drawn dialog, made at its first opening, in the application's direction and without
// texts of the toolkit's language.
void fitDrawnDialog(engine::PluginRegistrar& registrar, QObject* dialog) {
    QObject* drawn = drawnDialog(registrar.window());
    auto* list = drawn != nullptr ? drawn->property("contentItem").value<QQuickItem*>() : nullptr;
    if (list == nullptr || list->parentItem() == nullptr) {
        return;
    }
    QQuickItem& popup = *list->parentItem();
    followApplicationDirection(popup, qmlContext(dialog));
    fitFooter(popup);
    changeLook(registrar.qmlEngine(), *drawn, *list);
}

// Answers one pick when the dialog closes.
class PickAnswer : public QObject {
    Q_OBJECT
public:
    PickAnswer(QObject* dialog, engine::ChannelReply* reply) : QObject(dialog), reply_(reply) {
        connect(dialog, SIGNAL(accepted()), this, SLOT(chosen()));
        connect(dialog, SIGNAL(rejected()), this, SLOT(cancelled()));
    }

public Q_SLOTS:
    void chosen() { answer(parent()->property("selectedFile").toUrl().toLocalFile()); }
    void cancelled() { answer(QVariant()); }

private:
    void answer(const QVariant& path) {
        if (reply_) {
            reply_->succeed(path);
        }
        deleteLater();
    }

    QPointer<engine::ChannelReply> reply_;
};

}  // namespace

// pickImage {title}: lets the user choose one image file; answers its local path, or null when
// the user cancels. The title labels the image type group.
void registerFileSelectionPlugin(engine::PluginRegistrar* registrar) {
    registrar->channels().setHandler(
        QString::fromLatin1(kFileSelection),
        [registrar, dialog = QPointer<QObject>()](const QString& method, const QVariant& arguments,
                                                  engine::ChannelReply* reply) mutable {
            if (method != QLatin1String("pickImage")) {
                reply->fail(engine::ChannelRegistry::kNotImplemented, method);
                return;
            }
            const bool first = !dialog;
            if (first) {
                QString error;
                dialog = makeDialog(*registrar, error);
                if (!dialog) {
                    reply->fail(engine::ChannelRegistry::kNotImplemented, error);
                    return;
                }
            }
            const QString label = arguments.toMap().value(QStringLiteral("title")).toString();
            dialog->setProperty("title", label);
            dialog->setProperty("nameFilters", QStringList{imageFilter(label)});
            new PickAnswer(dialog, reply);
            QMetaObject::invokeMethod(dialog, "open");
            if (first) {
                fitDrawnDialog(*registrar, dialog);
            }
        });
}

}  // namespace korvane::plugins

#include "file_selection.moc"
