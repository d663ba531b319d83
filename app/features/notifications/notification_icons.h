#pragma once

#include <QString>

namespace korvane {

// The icon of a notification's type: the first rule whose word the lower-cased type contains.
QString iconForType(const QString& type);

}  // namespace korvane
