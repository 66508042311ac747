#pragma once

#include <QString>

namespace pomble {

// One row behind the "ALL" and "Online" views of the score list.
struct TScore {
    QString place;
    QString name;
    QString score; // "%7.0d" text, or the server's text in the "Online" view
    QString online4;
    QString country; // lower-case alpha-2 code ("Online" view)
    QString online6;
    QString spare;
    QString level; // "7", "5", "3", " ", or "-" in an "ALL" placeholder row
};

} // namespace pomble
