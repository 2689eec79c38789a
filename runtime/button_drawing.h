#pragma once
// Owner-draw push buttons in the 3D look: a picture face inside a black outline and a bevel, and
// buttons that show one whole picture per state.
#include <string>

#include "platform/win/window_api.h"

// A 3D push button whose face is the named bitmap (isBitmap) or icon, or light gray for an empty
// name; a checkerboard of light gray over the face when disabled, the focus mark inside the frame
// when focused. Only for an owner-draw button being drawn entirely, selected or (un)focused. Returns 1 drawn, 0 when not drawn or the picture is missing
// (a missing bitmap still gets its empty face and frame).
int Draw3DButton(const DRAWITEMSTRUCT& item, const std::string& name, bool isBitmap, int mode);

// The outline and bevel of a button whose top-left corner is (left, top) and whose face is
// faceWidth x faceHeight; the button is 6 pixels larger each way. Returns 1.
int Draw3DFrame(HDC dc, int left, int top, int faceWidth, int faceHeight, bool pressed);

// The dotted focus mark inside an owner-draw button's frame, when the button has the focus.
void DrawButtonFocusMark(const DRAWITEMSTRUCT& item);

// With only the normal picture named, a 3D button with it as face; otherwise the picture of the
// current state (disabled, pressed, focused, normal, the first named) over the whole item, with the
// focus mark when focused.
int DrawStateBitmapButton(const DRAWITEMSTRUCT& item, const std::string& normal, const std::string& focus,
                          const std::string& pressed, const std::string& disabled, int mode);
int DrawStateIconButton(const DRAWITEMSTRUCT& item, const std::string& normal, const std::string& focus,
                        const std::string& pressed, const std::string& disabled);
