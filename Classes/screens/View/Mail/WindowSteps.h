#pragma once

class ZQFrameBase;

// The two ways the mail box's family of windows and the profile's enter and leave the scene. The
// frame base's entry switches the event dispatcher back on (the loading scene and the table turn it
// off); the plain node's leaves it as it stands, which is enough for the windows the player opens
// from the lobby or from another window, where touches are on already. The frame base's exit takes
// the window's listeners away at once; the plain node's leaves them with the window until it is
// freed, and a window off the screen is offered no touch, so either is sound for a window that is
// never added again. Each window keeps the steps it was designed with: the mail box, the settings
// and the about window run the frame base's both ways; the notice window and the profile's dialogs
// enter plainly; the customer-service window and the profile run the plain node's both ways. Each
// lets go of the textures no longer in use on entering, and of its sheet's frames on leaving.
namespace WindowSteps {
void enterWithFrame(ZQFrameBase& window);
void enterPlain(ZQFrameBase& window);
// The frame base's exit (its listeners go), then the sheet's frames; the plain-entering windows
// let go of the unused textures once more.
void leave(ZQFrameBase& window, const char* sheet, bool purgeTextures = false);
// The plain node's exit (the listeners stay with the window until it is freed), then the sheet's
// frames and the unused textures.
void leavePlain(ZQFrameBase& window, const char* sheet);
}  // namespace WindowSteps
