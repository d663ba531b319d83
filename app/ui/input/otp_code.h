#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

namespace korvane {

// The state behind the one-time-code cells: the code as ASCII digits (at most `length`), the
// digit each cell shows and which cell carries the caret.
class OtpCode : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(int length READ length WRITE setLength NOTIFY lengthChanged)
    Q_PROPERTY(bool focused READ focused WRITE setFocused NOTIFY focusedChanged)
    Q_PROPERTY(QStringList cells READ cells NOTIFY textChanged)
    Q_PROPERTY(int activeIndex READ activeIndex NOTIFY activeIndexChanged)
public:
    using QObject::QObject;

    QString text() const { return text_; }
    int length() const { return length_; }
    void setLength(int length);
    bool focused() const { return focused_; }
    void setFocused(bool focused);

    // One entry per cell: its digit in Persian form, or empty.
    QStringList cells() const;
    // The caret cell of a focused field, -1 when unfocused.
    int activeIndex() const;

    // Takes what the hidden input holds after an edit and returns the code it keeps: Persian and
    // Arabic-Indic digits as ASCII, everything else dropped, at most `length` digits.
    Q_INVOKABLE QString edit(const QString& edited);
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void textChanged();
    void lengthChanged();
    void focusedChanged();
    void activeIndexChanged();
    // The code changed; `completed` follows when it has all its digits. A caret move alone
    // reports nothing, so the same code is never sent twice.
    void changed(const QString& text);
    void completed(const QString& text);

private:
    void setText(const QString& text);

    QString text_;
    int length_ = 5;
    bool focused_ = false;
};

}  // namespace korvane
