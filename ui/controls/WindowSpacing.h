#pragma once

// The room around and between the controls of the windows Qt's layouts
// place (What If, Reminders, Import Statement, Choose the Columns), and the
// least width of their buttons, so that they read as one program.
namespace cashvane {

inline constexpr int kWindowMargin = 8; // from the window's edge
inline constexpr int kControlSpacing = 6; // between neighbouring controls
// A button with a short caption ("OK") still makes a target of this width;
// a longer caption widens it.
inline constexpr int kLeastButtonWidth = 100;

} // namespace cashvane
