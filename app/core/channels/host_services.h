#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace korvane {

// Hands an address to the system. Only what the URL gate lets through goes out; anything else
// answers false, as if nothing had opened it.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // True when something opened the address.
    QCoro::Task<bool> open(QUrl url);
    // The same without waiting; whether it opened is not used.
    void openDetached(QUrl url);

protected:
    // Hands an address that passed the gate to the system.
    virtual QCoro::Task<bool> launch(QUrl url) = 0;
};

// Lets the user choose one image file.
class FilePicker {
public:
    virtual ~FilePicker() = default;

    // The chosen file's path, or none when the user cancelled.
    virtual QCoro::Task<std::optional<QString>> pickImage(QString title) = 0;
};

// The system clipboard.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual void setText(const QString& text) = 0;
};

// What view-models may ask of the host, handed to them by whoever creates them; tests hand
// in fakes. No view-model reaches the host any other way.
class HostServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the root")

public:
    HostServices(std::unique_ptr<UrlOpener> urls, std::unique_ptr<FilePicker> files,
                 std::unique_ptr<Clipboard> clipboard, QObject* parent = nullptr);
    ~HostServices() override;

    UrlOpener& urls() const { return *urls_; }
    FilePicker& files() const { return *files_; }
    Clipboard& clipboard() const { return *clipboard_; }

private:
    std::unique_ptr<UrlOpener> urls_;
    std::unique_ptr<FilePicker> files_;
    std::unique_ptr<Clipboard> clipboard_;
};

}  // namespace korvane
