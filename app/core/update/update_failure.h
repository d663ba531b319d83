#pragma once

#include <QString>

#include <stdexcept>

namespace korvane {

// A failed update step with the code the updater reports for it.
class UpdateFailure : public std::runtime_error {
public:
    explicit UpdateFailure(QString code) : std::runtime_error(code.toStdString()), code_(code) {}

    const QString& code() const { return code_; }

private:
    QString code_;
};

}  // namespace korvane
