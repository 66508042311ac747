#include "UserDialogs.h"

#include "GameMessageBox.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace pomble {

namespace UserDialogs {

namespace {

AskHandler askHandler;
OpenHandler openHandler;

} // namespace

bool ask(QWidget *parent, const QString &caption, const QString &text, Buttons buttons)
{
    if (askHandler)
        return askHandler(caption, text, buttons);
    using A = GameMessageBox::Answer;
    QWidget *owner = GameMessageBox::ownerFor(parent);
    switch (buttons) {
    case Buttons::Ok: GameMessageBox(owner, caption, text, {A::Ok}, A::Ok).ask(); return true;
    case Buttons::OkNo: return GameMessageBox(owner, caption, text, {A::Ok, A::No}, A::No).ask() == A::Ok;
    case Buttons::YesNo: return GameMessageBox(owner, caption, text, {A::Yes, A::No}, A::No).ask() == A::Yes;
    }
    return false;
}

void inform(QWidget *parent, const QString &caption, const QString &text)
{
    ask(parent, caption, text, Buttons::Ok);
}

QString chooseFile(QWidget *parent, const QString &caption, const QString &filter)
{
    QWidget *owner = GameMessageBox::ownerFor(parent);
    QFileDialog dialog(owner, caption, QString(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A desktop's own dialog cannot be kept above a window that stays on top.
    if (owner && owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    dialog.setWindowModality(Qt::ApplicationModal);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    GameMessageBox::giveBackFocus(owner);
    return chosen ? dialog.selectedFiles().first() : QString();
}

void openInBrowser(const QString &url)
{
    if (openHandler)
        openHandler(url);
    else
        QDesktopServices::openUrl(QUrl(url));
}

void setAskHandler(AskHandler handler) { askHandler = std::move(handler); }
void setOpenHandler(OpenHandler handler) { openHandler = std::move(handler); }

} // namespace UserDialogs

} // namespace pomble
