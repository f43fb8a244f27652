#pragma once
namespace talvo {
// The shell's own tools: preferences, form search, themes, mini menu, monitor settings,
// translation import and attachments.
void registerShellScreens();
} // namespace talvo
