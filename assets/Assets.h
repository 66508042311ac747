#pragma once
// The game's built-in pictures and clips, embedded as Qt resources:
//   :/skin/main/ImageBgn.png, :/skin/main/<Button>_Glyph{Up,Down,Over,Disable}.png
//     (the main window's buttons and the editor's VqButton1)
//   :/skin/user/ImageUBgn.png, :/skin/user/<Button>_Glyph{Up,Down,Over,Disable}.png
//     (the player window: BtnUser1..5, BtnULevel1..3, BtnUPlay, BtnUSetting, BtnUClose)
//   :/players/default-photo.jpg (120 x 120, the photo of a player who has none)
//   :/balls/builtin.png, :/balls/marbles.png, :/balls/symbols.png
//   :/sprites/linia.bmp, :/sprites/placeholder.png
//   :/sounds/SoundClick.wav, :/sounds/SoundZnik.wav, :/sounds/SoundClap.wav
//   :/splash/ImageBgn.png, :/splash/ImageEn.png, :/info/ImageBgn.png, :/info/ImageEn.png
// Linking pomble_assets is enough to open them.

namespace pomble {

// True when the resources are present in the program (a cheap sanity check for callers).
bool assetsAvailable();

} // namespace pomble
