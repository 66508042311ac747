#include "SendBody.h"

#include "Text.h"

#include <algorithm>
#include <array>

namespace pomble::server {

namespace {

struct Key {
    std::string_view name;
    int colours; // 0 for the computer identifier
    bool proof;
};

constexpr std::size_t MacKey = 3;
constexpr std::array<Key, 7> Keys = {{{"WWWScore7=", 7, false},
                                      {"WWWScore5=", 5, false},
                                      {"WWWScore3=", 3, false},
                                      {"mac=", 0, false},
                                      {"WWWProof7=", 7, true},
                                      {"WWWProof5=", 5, true},
                                      {"WWWProof3=", 3, true}}};

const Key *keyAt(std::string_view body, std::size_t pos)
{
    for (const Key &k : Keys) {
        if (body.substr(pos, k.name.size()) == k.name)
            return &k;
    }
    return nullptr;
}

// A body is percent-encoded when it has no byte a form encoder would have escaped and every
// "%" starts an escape; anything else is an old client's raw text.
bool isPercentEncoded(std::string_view body)
{
    for (std::size_t i = 0; i < body.size(); ++i) {
        const auto b = static_cast<unsigned char>(body[i]);
        if (b < 0x20 || b >= 0x7F)
            return false;
        if (b == '%' &&
            (i + 2 >= body.size() || hexDigitValue(body[i + 1]) < 0 || hexDigitValue(body[i + 2]) < 0))
            return false;
    }
    return true;
}

bool namesUtf8(std::string_view contentType)
{
    const std::string lower = toLowerAscii(contentType);
    return lower.find("charset=utf-8") != std::string::npos ||
           lower.find("charset=\"utf-8\"") != std::string::npos;
}

} // namespace

std::variant<SendBody, BodyError> parseSendBody(std::string_view body, std::string_view contentType,
                                                Language language)
{
    // Values end only where "&" starts the next known field, since an old client's name
    // may hold "&" itself.
    const bool encoded = isPercentEncoded(body);
    const bool utf8Only = namesUtf8(contentType);
    SendBody parsed;
    bool seen[Keys.size()] = {};
    const Key *key = keyAt(body, 0);
    if (!key)
        return BodyError{
            inLanguage(language, "Nieprawidłowe dane: oczekiwano pól WWWScore7, WWWScore5, WWWScore3 i mac.",
                       "Invalid data: the fields WWWScore7, WWWScore5, WWWScore3 and mac were expected.")};
    std::size_t pos = key->name.size();
    while (key) {
        std::size_t end = pos;
        const Key *next = nullptr;
        while ((end = body.find('&', end)) != std::string_view::npos) {
            next = keyAt(body, end + 1);
            if (next)
                break;
            ++end;
        }
        if (end == std::string_view::npos)
            end = body.size();
        const std::string_view raw = body.substr(pos, end - pos);
        const std::size_t index = std::size_t(key - Keys.data());
        if (seen[index])
            return BodyError{inLanguage(language, "Nieprawidłowe dane: pole ", "Invalid data: the field ") +
                             std::string(key->name.substr(0, key->name.size() - 1)) +
                             inLanguage(language, " występuje dwa razy.", " appears twice.")};
        seen[index] = true;

        std::string bytes = encoded ? percentDecode(raw) : std::string(raw);
        std::string text;
        if (utf8Only) {
            if (!isValidUtf8(bytes))
                return BodyError{inLanguage(language, "Nieprawidłowe dane: tekst nie jest w kodowaniu UTF-8.",
                                            "Invalid data: the text is not in UTF-8.")};
            text = std::move(bytes);
        } else {
            text = isValidUtf8(bytes) ? std::move(bytes) : windows1250ToUtf8(bytes);
        }

        if (key->proof) {
            parsed.proofs.push_back({key->colours, std::move(text)});
        } else if (key->colours == 0) {
            if (text.size() > 16 ||
                !std::all_of(text.begin(), text.end(), [](char c) { return hexDigitValue(c) >= 0; }))
                return BodyError{inLanguage(language, "Nieprawidłowe dane: zły identyfikator komputera.",
                                            "Invalid data: bad computer identifier.")};
            for (char &c : text) {
                if (c >= 'a' && c <= 'f')
                    c = char(c - 'a' + 'A');
            }
            parsed.computer = text;
        } else {
            parsed.records.push_back({key->colours, std::move(text)});
        }
        if (!next)
            break;
        key = next;
        pos = end + 1 + next->name.size();
    }
    if (!seen[MacKey])
        return BodyError{inLanguage(language, "Nieprawidłowe dane: brak identyfikatora komputera (pole mac).",
                                    "Invalid data: no computer identifier (field mac).")};
    if (parsed.records.empty())
        return BodyError{inLanguage(language, "Brak wyników do wysłania.", "No scores to send.")};
    return parsed;
}

} // namespace pomble::server
