#pragma once

class ZQFrameBase;

// The two ways the mail box's family of windows and the profile's enter and leave the scene. The
// mail box, the settings and the about window run the frame base's own steps; the notice and
// customer-service windows and the profile's dialogs run the plain node's on entering, and the
// profile runs the plain node's both ways. Each lets go of the textures no longer in use on
// entering, and of its sheet's frames on leaving.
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
