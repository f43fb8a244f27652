#pragma once
namespace talvo {
// Registers the screens and commands of every folder, as the main program does at start (the
// folder libraries register only when called).
void registerProgramScreens();
} // namespace talvo
