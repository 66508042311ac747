#pragma once

#include "ScoreStore.h"

#include <vector>

namespace pomble::server {

// Rows best first get places where equal scores share one: 1, 2, 2, 4.
void assignPlaces(std::vector<ListedScore> &rows);

} // namespace pomble::server
