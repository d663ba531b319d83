#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

#include "core/channels/host_services.h"
#include "ui/toast/toast_notifier.h"

namespace korvane::test {

// Records the addresses that passed the URL gate and answers `answer` for each.
class FakeUrlOpener : public UrlOpener {
public:
    QList<QUrl> opened;
    bool answer = true;

protected:
    QCoro::Task<bool> launch(QUrl url) override {
        opened.append(url);
        co_return answer;
    }
};

// Answers every pick with `answer` and records the titles asked with.
class FakeFilePicker : public FilePicker {
public:
    std::optional<QString> answer;
    QStringList titles;

    QCoro::Task<std::optional<QString>> pickImage(QString title) override {
        titles.append(title);
        co_return answer;
    }
};

class FakeClipboard : public Clipboard {
public:
    QStringList texts;

    void setText(const QString& text) override { texts.append(text); }
};

// Host services over the three fakes, which stay reachable for checks.
struct FakeHost {
    FakeUrlOpener* urls = new FakeUrlOpener;
    FakeFilePicker* files = new FakeFilePicker;
    FakeClipboard* clipboard = new FakeClipboard;
    std::unique_ptr<HostServices> services = std::make_unique<HostServices>(
        std::unique_ptr<UrlOpener>(urls), std::unique_ptr<FilePicker>(files),
        std::unique_ptr<Clipboard>(clipboard));
};

// Keeps every toast a view-model shows, in order.
class RecordingToasts : public QObject, public ToastNotifier {
public:
    struct Shown {
        QString message;
        ToastKind kind;
        QString icon;
    };
    QList<Shown> shown;

    void show(const QString& message, ToastKind kind, const QString& icon = {}) override {
        shown.append(Shown{message, kind, icon});
    }
};

}  // namespace korvane::test
