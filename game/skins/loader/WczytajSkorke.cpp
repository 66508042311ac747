#include "WczytajSkorke.h"

#include "Komunikaty.h"
#include "SkinFont.h"
#include "SkinKind.h"
#include "SkinsFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

namespace pomble::skin {

namespace {

// One window's pass: components are looked up in the window; what a skin changes is
// remembered as the game had it, so that a later skin can start from it again.
class WindowPass : public TSkinWalkUser {
public:
    WindowPass(QWidget *window, TSkinContext &context) : window_(window), context_(context) {}

    QWidget *Component(const QString &name) override { return FindSkinComponent(window_, name); }
    void Message(int slot, const QString &text) override
    {
        if (context_.Messages)
            context_.Messages->setText(slot, text);
    }
    QRect BoardFrame() const override { return context_.BoardFrame ? context_.BoardFrame() : QRect(); }
    void SetBoardBound(TBoardBound bound, int value) override
    {
        if (context_.SetBoardBound)
            context_.SetBoardBound(bound, value);
    }
    void BeforeSection(QWidget *component, TSkinKind kind) override
    {
        if (kind == TSkinKind::Button)
            context_.Design.RememberGlyphs(component);
    }
    void BeforeKey(QWidget *component, const TSkinKey &key) override
    {
        context_.Design.Remember(component, key);
    }

private:
    QWidget *window_;
    TSkinContext &context_;
};

} // namespace

void WczytajSkorke(QWidget *window, TSkinContext &context)
{
    if (context.SkinsFolder.isEmpty() || !QDir(context.SkinsFolder).exists())
        return;
    const bool mainWindow = window && window->objectName() == QLatin1String("Form1");
    if (mainWindow)
        UsunCzcionkeSkorki(context);

    QString folder = context.SkinsFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    context.CurrentSkinFolder = folder + context.SkinName + QLatin1Char('/');
    if (!HoldsSkinFile(context.CurrentSkinFolder))
        return;
    if (mainWindow)
        DodajCzcionkeSkorki(context);

    const QStringList lines = ReadSkinFile(context.SkinName, context.CurrentSkinFolder);
    if (!window)
        return;
    // Once per skin, with the main window: the look of all windows goes back together.
    if (mainWindow && ReadSkinHeader(lines).Reset) {
        context.Design.Restore();
        if (context.Messages)
            *context.Messages = Komunikaty();
        if (context.ResetBoard)
            context.ResetBoard();
    }
    WindowPass pass(window, context);
    WalkSkin(lines,
             TSkinWalk{TSkinSide::Game, context.SkinName, context.CurrentSkinFolder, context.PictureLanguage,
                       &context.Refusals},
             pass);
}

void WczytajSkorkeDoOkien(const QList<QWidget *> &windows, TSkinContext &context)
{
    for (QWidget *window : windows)
        WczytajSkorke(window, context);
}

} // namespace pomble::skin
