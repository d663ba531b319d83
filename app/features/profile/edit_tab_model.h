#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QPointer>
#include <QString>

#include "features/profile/profile_tab_model.h"

namespace korvane {

// The image upload refuses larger files, and reads no more than one byte beyond this.
inline constexpr qint64 kMaxImageBytes = 20 * 1024 * 1024;

// The edit tab: the display name and bio, edited in place and saved together, and the photo
// and banner, each picked from a file, uploaded and applied at once. The two texts are seeded
// from the page's profile when the tab is made; later profiles only change what they are
// compared with.
class EditTabModel : public ProfileTabModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString bio READ bio WRITE setBio NOTIFY bioChanged)
    Q_PROPERTY(bool dirty READ dirty NOTIFY dirtyChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    // "avatar" or "banner" while that upload runs, else empty.
    Q_PROPERTY(QString uploading READ uploading NOTIFY uploadingChanged)

public:
    explicit EditTabModel(QObject* parent = nullptr);

    QString name() const { return name_; }
    void setName(const QString& name);
    QString bio() const { return bio_; }
    void setBio(const QString& bio);
    bool dirty() const { return dirty_; }
    bool saving() const { return saving_; }
    QString uploading() const { return uploading_; }

    Q_INVOKABLE void save();
    Q_INVOKABLE void reset();
    // kind: "avatar" or "banner".
    Q_INVOKABLE void pickAndUpload(const QString& kind);

    QCoro::Task<> saveTask();
    QCoro::Task<> pickAndUploadTask(QString kind);

Q_SIGNALS:
    void nameChanged();
    void bioChanged();
    void dirtyChanged();
    void savingChanged();
    void uploadingChanged();

protected:
    void seed() override;

private:
    static QCoro::Task<> upload(QPointer<EditTabModel> self, QString kind, QString path);
    QString storedName() const;
    QString storedBio() const;
    void updateDirty();
    void setSaving(bool saving);
    void setUploading(const QString& kind);

    QString name_;
    QString bio_;
    bool dirty_ = false;
    bool saving_ = false;
    QString uploading_;
};

}  // namespace korvane
