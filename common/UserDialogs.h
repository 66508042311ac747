#pragma once
// The questions and notices the programs put to the user, and the browser they open. Each
// goes through a handler that tests replace, so no test ever waits on a dialog. A box opens in
// front of the window the user works in, modal, in the programs' own look.

#include <QString>

#include <functional>

class QWidget;

namespace pomble {

namespace UserDialogs {

enum class Buttons { Ok, OkNo, YesNo };

// True for OK or Yes; closing the dialog counts as No.
using AskHandler = std::function<bool(const QString &caption, const QString &text, Buttons buttons)>;
using OpenHandler = std::function<void(const QString &url)>;

bool ask(QWidget *parent, const QString &caption, const QString &text, Buttons buttons);
void inform(QWidget *parent, const QString &caption, const QString &text);
// The path of an existing file the user picked, empty if none.
QString chooseFile(QWidget *parent, const QString &caption, const QString &filter);
void openInBrowser(const QString &url);

// An empty handler restores the real dialogs or the real browser.
void setAskHandler(AskHandler handler);
void setOpenHandler(OpenHandler handler);

} // namespace UserDialogs

} // namespace pomble
