#pragma once

#include <QString>
#include <stdexcept>

namespace pomble {

// A registry operation that cannot do what it was asked (missing value, wrong kind,
// unwritable file). Reaches the application's general error report unless caught.
class RegistryError : public std::runtime_error {
public:
    explicit RegistryError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

} // namespace pomble
