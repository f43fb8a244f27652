#pragma once
// The note documents in the screen registry and the action other screens open them with.
namespace talvo {

void registerPromissoryNoteScreens();

} // namespace talvo
