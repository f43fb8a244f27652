#pragma once
// Walks over many screens cannot know each question in advance: with nothing queued, a
// question of such a script takes its last button (No, Cancel: the one that changes
// nothing) and an input box is cancelled, instead of failing the script.
namespace talvo {

class DialogScript;
void declineUnqueued(DialogScript& script, bool on = true);

} // namespace talvo
