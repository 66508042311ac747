#pragma once
// A fault in a skin's files. Its text is shown to the player as it stands.

#include <QString>

#include <stdexcept>

namespace pomble::skin {

class SkinError : public std::runtime_error {
public:
    // line counts from 1; 0 when the fault is not tied to a line.
    SkinError(const QString &skinName, const QString &filePath, int line, const QString &problem);

    QString SkinName() const { return skinName_; }
    QString FilePath() const { return filePath_; }
    int Line() const { return line_; }
    QString Problem() const { return problem_; }
    QString Text() const { return QString::fromUtf8(what()); }

private:
    QString skinName_;
    QString filePath_;
    int line_;
    QString problem_;
};

} // namespace pomble::skin
