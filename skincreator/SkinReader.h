#pragma once
// Reading a skin's "skin.all" into the replica pages: one pass over the whole file, component
// names looked up across all pages, the author taken from the header, "[Messages]" into the
// message lines and "[Board]" into the board area.

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

struct TSkinReadTarget
{
    QWidget *Root = nullptr;  // where components are looked up
    QWidget *Board = nullptr; // the board area that "[Board]" sets
    std::function<void(const QString &)> SetAuthor;
    // Replaces message line n (from 1); a line that does not exist is left alone.
    std::function<void(int, const QString &)> SetMessageLine;
    // A section the pages cannot take (a component only the game has, or one the creator does
    // not edit), header line included, so that saving can hand it on unchanged.
    std::function<void(const QString &name, const QStringList &lines)> KeepSection;
};

// Throws pomble::skin::SkinError at the first fault of the file; what came before stays.
void ReadSkinIntoPages(const QStringList &lines, const QString &skinFolder, const QString &skinName,
                       TSkinReadTarget &target);

// A picture in the format its extension names; a null image when it cannot be read.
QImage LoadPictureByExtension(const QString &path);
// A picture read as the given format whatever its extension; null when it cannot be read.
QImage LoadPictureAs(const QString &path, const char *format);
