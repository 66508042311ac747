#pragma once
// Applying the key lines of one component section to the component, by its kind.

#include "SkinKind.h"
#include "SplitSkinLine.h"

#include <QString>

#include <optional>

class QWidget;

namespace pomble::skin {

// Run once when a component's section starts: a button loses its four state pictures, so a
// state the section does not name stays without one.
void BeginComponentSection(QWidget *component, TSkinKind kind);

// Whether ApplyComponentKey does anything with key for this component.
bool ComponentTakesKey(const QWidget *component, TSkinKind kind, const QString &key);

// Applies one key line; keys the kind does not use do nothing. Returns the fault, in words
// for the player, when the line is an error of the file (a whole number that is not one, a
// button picture or slider bitmap that cannot be read); what the line changed before the
// fault is not undone. A line that asks for more than a skin may have (a picture or a size
// beyond the limit) changes nothing and is no fault: refusal, when given, receives why.
// Files named outside the skin's folder are not read at all.
std::optional<QString> ApplyComponentKey(QWidget *component, TSkinKind kind, const TSkinKeyLine &line,
                                         const QString &skinFolder, QString *refusal = nullptr);

} // namespace pomble::skin
