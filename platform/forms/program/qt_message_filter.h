#pragma once
// Keeps Qt's own notices off standard error where they only confuse (the off-screen
// platform's "does not support raise()" on every screenshot), and turns Qt's abort
// when it cannot reach a display into the program's own one-line error.

namespace forms {

// A run that shows no window draws on Qt's off-screen platform, at 96 dots per inch
// unless the environment says otherwise, so its pictures do not depend on a display.
// Call before the application object is made.
void useOffscreenPlatform();

// Installs the filter; call before the application object is made. With `offscreen`
// Qt's notices (debug, info, warning) are dropped for the whole run, otherwise only
// the platform's while the application starts. When Qt cannot start a platform,
// `noDisplayLine` (one line, with its newline) goes to standard error and the
// program ends with status 2; it must outlive the start.
void installQtMessageFilter(bool offscreen, const char* noDisplayLine);

// The application has started: from now on Qt's messages pass as usual (but for the
// notices of a run without windows).
void qtStartupFinished();

}  // namespace forms
