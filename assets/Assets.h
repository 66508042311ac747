#pragma once
// The game's built-in pictures and clips, embedded as Qt resources:
//   (each window's background also in English: ImageBgnEn.png, ImageUBgnEn.png, ImageSBgnEn.png)
//   :/skin/main/ImageBgn.png, :/skin/main/<Button>_Glyph{Up,Down,Over,Disable}.png
//     (the main window's buttons and the editor's VqButton1)
//   :/skin/user/ImageUBgn.png, :/skin/user/<Button>_Glyph{Up,Down,Over,Disable}.png
//     (the player window: BtnUser1..5, BtnULevel1..3, BtnUPlay, BtnUSetting, BtnUClose)
//   :/skin/set/ImageSBgn.png, :/skin/set/<Button>_Glyph{Up,Down,Over,Disable}.png
//     (the settings window: BtnSSound, BtnSGrafikError, BtnSClearScore7/5/3/ALL, BtnSendScore,
//      BtnDaily, BtnSInfo, BtnSSave, BtnSHide, BtnSClose; the two switches' Down picture is "on")
//   :/players/default-photo.jpg (120 x 120, the photo of a player who has none)
//   :/balls/builtin.png, :/balls/marbles.png, :/balls/symbols.png
//   :/sprites/linia.bmp, :/sprites/placeholder.png
//   :/sounds/SoundClick.wav, :/sounds/SoundZnik.wav, :/sounds/SoundClap.wav
//   :/splash/ImageBgn.png, :/splash/ImageEn.png, :/info/ImageBgn.png, :/info/ImageEn.png,
//   :/info/BtnClose_Glyph{Up,Down,Over,Disable}.png (the info window's close button)
// Linking pomble_assets is enough to open them.

namespace pomble {

// True when the resources are present in the program (a cheap sanity check for callers).
bool assetsAvailable();

} // namespace pomble
