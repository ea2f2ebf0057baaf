// The host's three entry points into the game. Safe from any thread: each
// hands its work to the engine's main thread, where it runs at the start of
// the next frame, before any scene code reads what it writes.
#pragma once

// The view rescale for the advert banner; text is the host's decimal number
// (may be null, which is ignored).
void Host_ScaleMyView(const char* text);
void Host_isAdColonyAdAvailable();
void Host_AdColonyVideoShown();
