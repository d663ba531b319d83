/*
 * Holds a one-time code of up to length digits for a row of cells. edit runs the hidden input's
 * text through filterEdit, with an ASCII-digit rule and the length as the limit. setText is the
 * only writer of text_: it announces the text, the caret cell and changed, and adds completed once
 * the code is full. cells and activeIndex are computed from text_, length_ and focused_ on each
 * read.
 */
#include "otp_code.h"

#include <algorithm>

#include "input_filter.h"
#include "ui/text/text_helpers.h"

namespace korvane {

void OtpCode::setLength(int length) {
    if (length_ == length || length < 1) {
        return;
    }
    length_ = length;
    Q_EMIT lengthChanged();
    setText(text_.left(length_));
    Q_EMIT activeIndexChanged();
}

void OtpCode::setFocused(bool focused) {
    if (focused_ == focused) {
        return;
    }
    focused_ = focused;
    Q_EMIT focusedChanged();
    Q_EMIT activeIndexChanged();
}

QStringList OtpCode::cells() const {
    QStringList cells;
    cells.reserve(length_);
    for (int i = 0; i < length_; ++i) {
        cells.append(i < text_.size() ? toPersianDigits(QString(text_[i])) : QString());
    }
    return cells;
}

int OtpCode::activeIndex() const {
    // With all cells filled the caret stays on the last one: length 5 with 5 digits gives min(5,
    // 4) = 4.
    return focused_ ? std::min(int(text_.size()), length_ - 1) : -1;
}

QString OtpCode::edit(const QString& edited) {
    static const CharacterRule rule{true, QStringLiteral("0123456789")};
    setText(filterEdit(text_, edited, int(edited.size()), rule, length_).text);
    return text_;
}

void OtpCode::clear() {
    setText(QString());
}

void OtpCode::setText(const QString& text) {
    if (text_ == text) {
        return;
    }
    text_ = text;
    Q_EMIT textChanged();
    Q_EMIT activeIndexChanged();
    Q_EMIT changed(text_);
    if (text_.size() == length_) {
        Q_EMIT completed(text_);
    }
}

}  // namespace korvane
