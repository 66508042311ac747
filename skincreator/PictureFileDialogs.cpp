#include "PictureFileDialogs.h"

#include <QFileDialog>

namespace pomble {

namespace PictureFileDialogs {

namespace {
Chooser &current()
{
    static Chooser chooser;
    return chooser;
}
} // namespace

QString choose(QWidget *parent, const QString &filter)
{
    if (current())
        return current()(parent, filter);
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

void setChooser(Chooser chooser) { current() = std::move(chooser); }

} // namespace PictureFileDialogs

} // namespace pomble
