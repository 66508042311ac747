#pragma once
// The game's built-in pictures and clips, embedded as Qt resources:
//   :/skin/main/ImageBgn.png, :/skin/main/<Button>_Glyph{Up,Down,Over,Disable}.png
//   :/balls/builtin.png, :/balls/marbles.png, :/balls/symbols.png
//   :/sprites/linia.bmp, :/sprites/placeholder.png
//   :/sounds/SoundClick.wav, :/sounds/SoundZnik.wav, :/sounds/SoundClap.wav
//   :/splash/ImageBgn.png, :/splash/ImageEn.png, :/info/ImageBgn.png, :/info/ImageEn.png
// Linking pomble_assets is enough to open them.

namespace pomble {

// True when the resources are present in the program (a cheap sanity check for callers).
bool assetsAvailable();

} // namespace pomble
