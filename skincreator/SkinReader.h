#pragma once
// Reading a skin's "skin.all" into the replica pages: one pass over the whole file, component
// names looked up across all pages, the author taken from the header, "[Messages]" into the
// message lines and "[Board]" into the board area.

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace pomble {

struct TSkinReadTarget {
    QWidget *Root = nullptr;  // where components are looked up
    QWidget *Board = nullptr; // the board area that "[Board]" sets
    std::function<void(const QString &)> SetAuthor;
    // "Reset=1" in the header: the game puts its own look back before this skin.
    std::function<void(bool)> SetReset;
    // Replaces message line n (from 1); a line that does not exist is left alone.
    std::function<void(int, const QString &)> SetMessageLine;
    // Lines passed over because they ask for more than a skin may have (a picture or a size
    // beyond the limit, a board that does not fit), each once, in words for the user.
    QStringList Refusals;
    // A section the pages cannot take (a component only the game has, or one the creator does
    // not edit), header line included, so that saving can hand it on unchanged.
    std::function<void(const QString &name, const QStringList &lines)> KeepSection;
    // The file a component's picture key ("Image", "GlyphUp", ...) was read from.
    std::function<void(QWidget *component, const char *key, const QString &path)> PictureRead;
};

// Throws pomble::skin::SkinError at the first fault of the file; what came before stays. Files
// named outside the skin's folder are not read.
void ReadSkinIntoPages(const QStringList &lines, const QString &skinFolder, const QString &skinName,
                       TSkinReadTarget &target);

} // namespace pomble
