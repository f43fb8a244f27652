#pragma once
namespace talvo {
// The shell's own tools: preferences, form search, themes, mini menu, monitor settings,
// translation import, attachments and the agenda window.
void registerShellScreens();
} // namespace talvo
