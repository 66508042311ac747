#pragma once
// The skin's own font "MyFont.TTF", registered while its skin is in use.

#include "TSkinContext.h"

namespace pomble::skin {

inline const QString SkinFontFileName = QStringLiteral("MyFont.TTF");

// Registers "MyFont.TTF" of context.CurrentSkinFolder when that folder holds one. A font file
// Qt cannot read is passed over without a message, as the window system did.
void DodajCzcionkeSkorki(TSkinContext &context);

// Unregisters the skin font registered last, if any. The settings window calls it once more
// when it is destroyed.
void UsunCzcionkeSkorki(TSkinContext &context);

} // namespace pomble::skin
