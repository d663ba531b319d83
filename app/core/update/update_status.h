#pragma once

namespace korvane {

// The updater's states, in the order it usually passes them.
enum class UpdateStatus { idle, checking, available, downloading, ready, installing, error };

}  // namespace korvane
