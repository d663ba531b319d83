#pragma once

namespace korvane {

// Persian, right to left: the default locale, the layout direction and Persian for the texts
// Qt itself draws (the buttons of the file dialog drawn in the window).
void usePersianLocale();

}  // namespace korvane
