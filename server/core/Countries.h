#pragma once
// The countries the game lets a player pick, from the game's own list.

#include <string>
#include <string_view>
#include <vector>

namespace pomble::server {

struct Country {
    std::string code;       // alpha-2, lower case, as the game sends it
    std::string name;       // the game's (English) display name
    std::string polishName; // for the page; the game's name where none is known
};

// The 246 rows, in the order of the game's list.
const std::vector<Country> &countries();

// The same rows in Polish alphabetical order of polishName.
const std::vector<const Country *> &countriesByPolishName();

// Case-blind; nullptr for a code the game does not know.
const Country *findCountry(std::string_view code);

} // namespace pomble::server
