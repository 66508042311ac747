#pragma once
// The time of day the shared scenery and plate painters draw: the built-in day look, or the
// evening of the shipped skin "Nocna". The same layouts are painted in either.

namespace pomble {

namespace gen {

enum class Look { Day, Night };

Look currentLook();
inline bool night() { return currentLook() == Look::Night; }

// Paints in `look` for as long as it lives, then gives the previous look back.
class LookScope {
public:
    explicit LookScope(Look look);
    ~LookScope();
    LookScope(const LookScope &) = delete;
    LookScope &operator=(const LookScope &) = delete;

private:
    Look m_previous;
};

} // namespace gen

} // namespace pomble
