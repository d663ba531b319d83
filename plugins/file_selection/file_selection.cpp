#include <QFileDialog>
#include <QPointer>

#include <korvane/plugins/plugins.h>

#include "plugin_registrar.h"

namespace korvane::plugins {

// pickImage {title}: lets the user choose one image file; answers its path, or null when
// the user cancels.
void registerFileSelectionPlugin(engine::PluginRegistrar* registrar) {
    registrar->channels().setHandler(
        QString::fromLatin1(kFileSelection),
        [](const QString& method, const QVariant& arguments, engine::ChannelReply* reply) {
            if (method != QLatin1String("pickImage")) {
                reply->fail(engine::ChannelRegistry::kNotImplemented, method);
                return;
            }
            auto* dialog = new QFileDialog(
                nullptr, arguments.toMap().value(QStringLiteral("title")).toString());
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->setFileMode(QFileDialog::ExistingFile);
            dialog->setNameFilter(QStringLiteral("Images (*.png *.jpg *.jpeg *.webp *.gif)"));
            QPointer<engine::ChannelReply> pending(reply);
            QObject::connect(dialog, &QFileDialog::fileSelected, reply,
                             [pending](const QString& path) {
                                 if (pending) {
                                     pending->succeed(path);
                                 }
                             });
            QObject::connect(dialog, &QFileDialog::rejected, reply, [pending] {
                if (pending) {
                    pending->succeed(QVariant());
                }
            });
            dialog->open();
        });
}

}  // namespace korvane::plugins
