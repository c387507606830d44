#pragma once

#include <QString>

#include <functional>

namespace platform {

// Sets what every window relies on, once, before any window is built: a style that paints the
// layouts' colours exactly, and stand-ins for the layouts' font faces.
void setUpApplication();

// Gives every window the icon in file, read the first time a window shows it rather than now:
// the main menu's first frame does not wait for it where nothing draws it so soon (in the
// browser only a title bar does, and the main menu has none).
void setWindowIcon(const QString& file);

// Ends the program once its windows have gone: the event loop returns 0, and what was asked for
// with atQuit() is done, in the order it was asked for.
void quitApplication();

// Asks for farewell to be done when the program ends: what lives outside the program's windows
// goes with it (in the browser, where the page outlives the program, the page's elements for
// assistive technology), and whoever waits for the end is told (the page, which then says so).
void atQuit(std::function<void()> farewell);

} // namespace platform
