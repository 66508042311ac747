#pragma once
// The body of a score send: "WWWScore7=..&WWWScore5=..&WWWScore3=..&mac=..", each record
// possibly followed by its proof "WWWProof7=..".
//
// This game percent-encodes each value; older clients sent the values as stored, in
// Windows-1250, where a name may hold "&", "%" or "+" of its own.

#include "Text.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pomble::server {

struct SentRecord {
    int colours = 0;    // 7, 5 or 3
    std::string record; // UTF-8
};

struct SendBody {
    std::vector<SentRecord> records; // in the order sent
    std::vector<SentRecord> proofs;  // "WWWProof<n>": the game behind record n, not checked yet
    std::string computer;            // upper case, may be empty
};

struct BodyError {
    std::string message;
};

// contentType picks UTF-8 when it names that charset; otherwise each value is UTF-8 when
// it reads as such and Windows-1250 when not.
std::variant<SendBody, BodyError> parseSendBody(std::string_view body, std::string_view contentType,
                                                Language language = Language::Polish);

} // namespace pomble::server
