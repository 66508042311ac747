#include "Look.h"

namespace pomble {

namespace gen {

namespace {
Look g_look = Look::Day; // the generator paints on one thread
}

Look currentLook() { return g_look; }

LookScope::LookScope(Look look) : m_previous(g_look) { g_look = look; }

LookScope::~LookScope() { g_look = m_previous; }

} // namespace gen

} // namespace pomble
