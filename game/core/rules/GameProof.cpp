#include "GameProof.h"

#include "Base64Url.h"
#include "Game.h"

namespace pomble {

std::vector<std::uint8_t> EncodeProof(const GameProof &proof)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(ProofHeaderSize + 2 * proof.presses.size());
    bytes.push_back(ProofVersion);
    for (int shift = 56; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(proof.seed >> shift));
    bytes.push_back(static_cast<std::uint8_t>(proof.levelIndex));
    bytes.push_back(static_cast<std::uint8_t>(proof.columns));
    bytes.push_back(static_cast<std::uint8_t>(proof.rows));
    bytes.push_back(static_cast<std::uint8_t>(proof.presses.size()));
    for (const ProofPress &p : proof.presses) {
        bytes.push_back(p.column);
        bytes.push_back(p.row);
    }
    return bytes;
}

std::optional<GameProof> DecodeProof(const std::vector<std::uint8_t> &bytes)
{
    if (bytes.size() < std::size_t(ProofHeaderSize) || bytes[0] != ProofVersion)
        return std::nullopt;
    GameProof proof;
    for (int i = 1; i <= 8; ++i)
        proof.seed = (proof.seed << 8) | bytes[std::size_t(i)];
    proof.levelIndex = bytes[9];
    proof.columns = bytes[10];
    proof.rows = bytes[11];
    const std::size_t count = bytes[12];
    if (proof.levelIndex > 2 || proof.columns < 3 || proof.columns > GridColumns || proof.rows < 3 ||
        proof.rows > GridRows)
        return std::nullopt;
    // Every press removes two balls at least.
    if (count > std::size_t(proof.columns * proof.rows / 2) || bytes.size() != ProofHeaderSize + 2 * count)
        return std::nullopt;
    proof.presses.reserve(count);
    for (std::size_t k = 0; k < count; ++k)
        proof.presses.push_back({bytes[ProofHeaderSize + 2 * k], bytes[ProofHeaderSize + 2 * k + 1]});
    return proof;
}

std::string ProofText(const GameProof &proof) { return Base64UrlEncode(EncodeProof(proof)); }

std::optional<GameProof> ParseProofText(std::string_view text)
{
    const auto bytes = Base64UrlDecode(text);
    if (!bytes)
        return std::nullopt;
    return DecodeProof(*bytes);
}

} // namespace pomble
