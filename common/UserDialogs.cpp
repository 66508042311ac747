#include "UserDialogs.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace UserDialogs {

namespace {

AskHandler askHandler;
OpenHandler openHandler;

} // namespace

bool ask(QWidget *parent, const QString &caption, const QString &text, Buttons buttons)
{
    if (askHandler)
        return askHandler(caption, text, buttons);
    switch (buttons) {
    case Buttons::Ok:
        QMessageBox::information(parent, caption, text);
        return true;
    case Buttons::OkNo:
        return QMessageBox::information(parent, caption, text, QMessageBox::Ok | QMessageBox::No,
                                        QMessageBox::No) == QMessageBox::Ok;
    case Buttons::YesNo:
        return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    }
    return false;
}

void inform(QWidget *parent, const QString &caption, const QString &text)
{
    ask(parent, caption, text, Buttons::Ok);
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
