#pragma once
// What the shooting-gallery screen's template must carry beyond what every screen carries: the screen's own
// component with its four parts, the angle bar with its power arrow, the extra-try offer with both buttons, the
// shots counter's label and the keys row. UiContentNeeds (game/ui/UiContentNeeds.h) adds these.
//
// Thread: any (it only builds a table).

#include "game/services/paths/ContentNeeds.h"

namespace Brindle::Gui {

void AddShootingGalleryScreenNeeds(Paths::ContentNeeds& needs);

} // namespace Brindle::Gui
