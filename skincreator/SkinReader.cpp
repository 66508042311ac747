#include "SkinReader.h"

#include "SkinKind.h"
#include "SkinWalker.h"

#include <QWidget>

using namespace pomble::skin;

namespace pomble {

namespace {

// Components are looked up across all pages; "[Board]" sets the board area itself.
class PagesPass : public TSkinWalkUser {
public:
    explicit PagesPass(TSkinReadTarget &target) : target_(target) {}

    QWidget *Component(const QString &name) override { return FindSkinComponent(target_.Root, name); }
    void Message(int slot, const QString &text) override
    {
        if (target_.SetMessageLine)
            target_.SetMessageLine(slot, text);
    }
    QRect BoardFrame() const override { return target_.Board ? target_.Board->geometry() : QRect(); }
    void SetBoardBound(TBoardBound bound, int value) override
    {
        QWidget *b = target_.Board;
        if (!b)
            return;
        switch (bound) {
        case TBoardBound::Left: b->move(value, b->y()); break;
        case TBoardBound::Top: b->move(b->x(), value); break;
        case TBoardBound::Width: b->resize(value, b->height()); break;
        case TBoardBound::Height: b->resize(b->width(), value); break;
        }
    }
    void PictureRead(QWidget *component, const TSkinKey &key, const QString &path) override
    {
        if (target_.PictureRead)
            target_.PictureRead(component, key.Name, path);
    }
    void SectionNotHeld(const QString &name, const QStringList &lines) override
    {
        if (target_.KeepSection)
            target_.KeepSection(name, lines);
    }

private:
    TSkinReadTarget &target_;
};

} // namespace

void ReadSkinIntoPages(const QStringList &lines, const QString &skinFolder, const QString &skinName,
                       TSkinReadTarget &target)
{
    const TSkinHeader header = ReadSkinHeader(lines);
    if (header.Author && target.SetAuthor)
        target.SetAuthor(*header.Author);
    if (target.SetReset)
        target.SetReset(header.Reset);
    PagesPass pass(target);
    WalkSkin(lines, TSkinWalk{TSkinSide::Creator, skinName, skinFolder, QString(), &target.Refusals}, pass);
}

} // namespace pomble
