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

// Qt's dialog drawn in the window lays out left to right whatever the application's direction;
// mirror it as the rest of the window is. A system dialog has no such part.
void followApplicationDirection(QObject* dialog, QQuickWindow& window) {
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft) {
        return;
    }
    for (QObject* drawn : window.findChildren<QObject*>()) {
        const auto* content = drawn->inherits("QQuickFileDialogImpl")
                                  ? drawn->property("contentItem").value<QQuickItem*>()
                                  : nullptr;
        if (content != nullptr && content->parentItem() != nullptr) {
            QQmlContext* context = qmlContext(dialog);
            QQmlProperty(content->parentItem(), QStringLiteral("LayoutMirroring.enabled"), context)
                .write(true);
            QQmlProperty(content->parentItem(), QStringLiteral("LayoutMirroring.childrenInherit"),
                         context)
                .write(true);
        }
    }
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
                followApplicationDirection(dialog, registrar->window());
            }
        });
}

}  // namespace korvane::plugins

#include "file_selection.moc"
