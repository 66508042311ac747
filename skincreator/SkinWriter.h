#pragma once
// Writing the replica pages as a skin: the lines of "skin.all" and the picture files beside
// it. Failures throw std::runtime_error with the text the user sees.

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPair>
#include <QString>
#include <QStringList>

class QWidget;

namespace pomble {

// Where the pictures of the skins read came from, by component and key ("GlyphUp", "Image").
using TPictureSources = QHash<QPair<const QWidget *, QByteArray>, QString>;

// Appends one section per written component of page, in the page's order, and saves their
// pictures into skinFolder (which ends with "/"). A picture still as it was read from its file
// in sources takes that file's companions along (PictureCompanions).
void SaveComp(const QWidget *page, const QString &skinFolder, QStringList &lines,
              const TPictureSources &sources = {});

// The files beside a picture that stand for it on screens at 200 % and in other languages, as
// the game looks for them: "<name>@2x.<ext>", "<name>.<language>.<ext>" and
// "<name>.<language>@2x.<ext>", each as the part after "<name>" ("@2x.png", ".en.png", ...).
QStringList PictureCompanions(const QString &path);
// Writes from's companions beside to, named after it, in to's format; none over itself.
void CopyPictureCompanions(const QString &from, const QString &to, const char *format);
// Removes path's companions: a picture drawn anew has none yet.
void RemovePictureCompanions(const QString &path);

// The "[Board]" section for the preview's bounds.
void AppendBoardSection(const QRect &bounds, QStringList &lines);

// A section read from a skin that the pages cannot hold, and the folder its files lie in.
struct TKeptSection {
    QString Name;
    QStringList Lines; // header first
    QString Folder;    // ends with "/"
};

// Appends the kept sections unchanged and copies the pictures they name into skinFolder, so
// a skin saved again still restyles what only the game has. A name that would leave the skin
// folder is not copied.
void AppendKeptSections(const QList<TKeptSection> &sections, const QString &skinFolder, QStringList &lines);

// "[Messages]" with the keys 1 to 15; a missing line is written empty.
void AppendMessagesSection(const QStringList &messageLines, QStringList &lines);

// Windows-1250 without byte-order mark, CR LF after every line.
QByteArray EncodeSkinFile(const QStringList &lines);

// The whole file or nothing: a failed write leaves what was there before.
void WriteFileAtomically(const QString &path, const QByteArray &bytes);
void WritePictureAtomically(const QString &path, const QImage &picture, const char *format);

// A name usable as one folder inside the skins folder: not empty, no path separator, not "."
// or "..". The empty text when it is, else what is wrong with it.
QString SkinNameProblem(const QString &name);

} // namespace pomble
