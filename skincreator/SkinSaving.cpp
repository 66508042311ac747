// Saving the replica pages as a skin folder inside the skins folder.

#include "TFormEdytor.h"

#include "ReplicaComponents.h"
#include "SkinPreview.h"
#include "SkinWriter.h"
#include "SkinsFolder.h"
#include "UserDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <stdexcept>

namespace pomble {

void TFormEdytor::ButtonSaveClick()
{
    const QString name = EDSkinSelect->text();
    // The name becomes a folder: one that climbs out of the skins folder is refused.
    if (const QString problem = SkinNameProblem(name); !problem.isEmpty())
        throw std::runtime_error(problem.toStdString());
    const QString folder = skinsFolder_ + name + QLatin1Char('/');
    const QString caption = windowTitle();
    if (QFileInfo(folder + pomble::skin::SkinFileName).exists() &&
        !UserDialogs::ask(this, caption, QStringLiteral("Skin \"%1\" allready exists, Overwrite?").arg(name),
                          UserDialogs::Buttons::YesNo))
        return;
    if (!QDir(skinsFolder_).exists() && !QDir().mkpath(skinsFolder_))
        throw std::runtime_error("Cannot create Directory SKINS");
    if (!QDir(folder).exists() && !QDir(skinsFolder_).mkdir(name))
        throw std::runtime_error(QStringLiteral("Cannot create Directory %1").arg(name).toStdString());

    QStringList lines{QStringLiteral("Version=1"), QStringLiteral("Autor=") + EDEditAutor->text()};
    if (reset_)
        lines << QStringLiteral("Reset=1");
    // The rectangle, not the frame the game lays out from it: the game lays it out itself.
    AppendBoardSection(Page.Board->geometry(), lines);
    for (QWidget *page : {Page.PanelMain, Page.PanelUser, Page.PanelSetting})
        SaveComp(page, folder, lines, pictureSources_);
    // The preview shows this skin, not the one it was made from: over the copy the settings
    // page holds goes a picture of the main page as it is now, and the source's previews for
    // other languages and screens, which would show the old skin, go.
    const QString preview = folder + QStringLiteral("SkinScreenShot.png");
    WritePictureAtomically(preview, SkinPreviewPicture(*Page.PanelMain), "PNG");
    RemovePictureCompanions(preview);
    AppendKeptSections(KeptSections(), folder, lines);
    AppendMessagesSection(Page.MemoKom->toPlainText().split(QLatin1Char('\n')), lines);
    WriteFileAtomically(folder + pomble::skin::SkinFileName, EncodeSkinFile(lines));
    fillSkinList(name); // a new skin is listed at once
    UserDialogs::inform(this, caption, QStringLiteral("Skin \"%1\" Saved.").arg(name));
}

} // namespace pomble
