#pragma once

// The tool windows of the menu "Editors and Programming". Each is created once for the whole run
// (like the topic windows) and registered under its name, by which the frame's menu items and the
// topic windows' action buttons find it.

namespace quorinth {

// Creates every tool window once; calling it again creates nothing.
void RegisterToolWindows();

} // namespace quorinth
