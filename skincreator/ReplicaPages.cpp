#include "ReplicaPages.h"

#include "BallStrip.h"
#include "BoardLayout.h"
#include "BoardPreview.h"
#include "DemoScoreList.h"
#include "DesignedButton.h"
#include "Komunikaty.h"
#include "PictureListFit.h"
#include "ProgramTranslation.h"
#include "ReplicaComponents.h"
#include "TVqPngButton.h"
#include "WindowLayout.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>

namespace pomble {

namespace {

using pomble::layout::LayoutFont;
using pomble::layout::MainWindowLayout;
using pomble::layout::PlayerWindowLayout;
using pomble::layout::SettingsWindowLayout;
using pomble::layout::TLayoutItem;
using pomble::layout::TLayoutKind;
using pomble::layout::TWindowLayout;

QWidget *makePage(QWidget *parent, const char *name, int index)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QString::fromLatin1(name));
    page->setGeometry(5, index * PageHeight, PageWidth, PageHeight);
    return page;
}

ReplicaPicture *makePicture(QWidget *page, const TWindowLayout &layout, const char *name,
                            const QString &resource = {})
{
    const TLayoutItem &item = layout.Item(name);
    auto *p = new ReplicaPicture(page, QString::fromLatin1(name));
    p->setGeometry(item.Rect);
    p->setToolTip(layout.Hint(item));
    if (!resource.isEmpty())
        p->setPicture(QImage(resource));
    return p;
}

// folder is the resource folder of the window's pictures: "main", "user" or "set".
TVqPngButton *makeButton(QWidget *page, const char *folder, const TWindowLayout &layout, const char *name)
{
    const TLayoutItem &item = layout.Item(name);
    auto *b = new TVqPngButton(page);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(item.Rect);
    b->setButtonStyle(item.Kind == TLayoutKind::SpeedButton ? TVqPngButton::btSpeed : TVqPngButton::btNormal);
    b->setBorder(false);
    b->setDesignMode(true);
    const QString base = QStringLiteral(":/skin/%1/%2_").arg(QLatin1String(folder), QLatin1String(name));
    b->setGlyphUp(QImage(base + QStringLiteral("GlyphUp.png")));
    b->setGlyphDown(QImage(base + QStringLiteral("GlyphDown.png")));
    b->setGlyphOver(QImage(base + QStringLiteral("GlyphOver.png")));
    b->setGlyphDisable(QImage(base + QStringLiteral("GlyphDisable.png")));
    b->setFont(LayoutFont(item, designedCaptionFont()));
    b->setFontColor(Qt::blue);
    if (const QString caption = layout.Caption(item); !caption.isEmpty()) {
        b->setCaption(caption);
        b->setTextPosition(TVqPngButton::tpOnGlyph);
    }
    if (const QString hint = layout.Hint(item); !hint.isEmpty())
        b->setHint(hint);
    return b;
}

ReplicaLabel *makeLabel(QWidget *page, const TWindowLayout &layout, const char *name)
{
    const TLayoutItem &item = layout.Item(name);
    auto *l = new ReplicaLabel(page, QString::fromLatin1(name), item.Kind == TLayoutKind::StyledLabel);
    l->setGeometry(item.Rect);
    l->setText(layout.Caption(item));
    l->setFont(LayoutFont(item, l->font()));
    return l;
}

ReplicaCombo *makeCombo(QWidget *page, const TWindowLayout &layout, const char *name)
{
    const TLayoutItem &item = layout.Item(name);
    static const char *const kinds[] = {"combo", "pictureCombo", "extCombo"};
    const char *kind = kinds[item.Kind == TLayoutKind::PictureCombo ? 1
                             : item.Kind == TLayoutKind::ExtCombo   ? 2
                                                                    : 0];
    auto *c = new ReplicaCombo(page, QString::fromLatin1(name), QString::fromLatin1(kind));
    c->setGeometry(item.Rect);
    c->setFont(LayoutFont(item, c->font()));
    return c;
}

void buildMain(TReplicaPages &pages)
{
    QWidget *page = pages.PanelMain;
    const TWindowLayout &main = MainWindowLayout;
    pages.ImageBgn = makePicture(page, main, "ImageBgn",
                                 pomble::LocalisedPicture(QStringLiteral(":/skin/main/ImageBgn.png")));
    // Hidden in the game; shown here so they can be picked with the mouse, but under every
    // other component so that they never take a press meant for a button. Pictures carry no
    // Visible key, so this does not reach the saved skin.
    auto *start = makePicture(page, main, "ImageStart", QStringLiteral(":/balls/builtin.png"));
    start->setHiddenInGame(true);
    pages.ImageQuad = makePicture(page, main, "ImageQuad");
    // Unlike the game's, the tile here is one cell of the designed board, so that the preview
    // draws whole cells.
    pages.ImageQuad->resize(DesignedPreviewCell, DesignedPreviewCell);
    pages.ImageQuad->setPicture(DesignedBoardTile());
    pages.ImageQuad->setHiddenInGame(false);
    // The preview lies under the board area so that a press reaches the area, not the picture.
    const QRect board(pomble::DesignedBoardLeft, pomble::DesignedBoardTop, pomble::DesignedBoardWidth,
                      pomble::DesignedBoardHeight);
    pages.ImageBoard = new ReplicaPicture(page, QStringLiteral("ImageBoard"));
    pages.ImageBoard->setGeometry(board);
    pages.ImageBoard->setAttribute(Qt::WA_TransparentForMouseEvents);
    pages.Board = new ReplicaBevel(page, QStringLiteral("Board"));
    pages.Board->setGeometry(board);

    makeLabel(page, main, "Punkty");
    makeLabel(page, main, "LRuchVal")->setFontColor(Qt::black);

    for (const char *name : {"BtnRestart", "BtnBack", "BtnNext", "BtnLevel3", "BtnLevel2", "BtnLevel1"})
        makeButton(page, "main", main, name);
    page->findChild<TVqPngButton *>(QStringLiteral("BtnLevel2"))->setDown(true);
    makeButton(page, "main", main, "BtnUserChange")->setFontColor(Qt::black);
    for (const char *name : {"BtnSetting", "BtnListOnline", "BtnListALL", "BtnListOne"})
        makeButton(page, "main", main, name);
    page->findChild<TVqPngButton *>(QStringLiteral("BtnListOne"))->setDown(true);

    pages.ImageScore = makePicture(page, main, "ImageScore");
    makeLabel(page, main, "LOnline")->hide(); // the game shows it only while it knows the count

    for (const char *name : {"BtnHide", "BtnFullscreen", "BtnClose", "BtnHide2"})
        makeButton(page, "main", main, name);

    pages.Lista = new DemoScoreList(page);
    pages.Lista->move(pages.ImageScore->pos());
    pages.Lista->hide();
}

void buildUser(QWidget *page, TReplicaPages &pages)
{
    const TWindowLayout &user = PlayerWindowLayout;
    pages.ImageUBgn = makePicture(page, user, "ImageUBgn",
                                  pomble::LocalisedPicture(QStringLiteral(":/skin/user/ImageUBgn.png")));
    for (int i = 1; i <= 5; ++i) {
        const QByteArray name = QStringLiteral("BtnUser%1").arg(i).toLatin1();
        auto *b = makeButton(page, "user", user, name.constData());
        b->setFontColor(QColor(20, 40, 110));
        b->setDown(i == 1);
    }
    for (const char *name : {"EUserName", "EUserYear"}) {
        auto *e = new ReplicaEdit(page, QString::fromLatin1(name));
        e->setGeometry(user.Item(name).Rect);
        e->setFont(LayoutFont(user.Item(name), e->font()));
        e->setFrame(false);
        e->setColor(Qt::transparent); // the plate under it shows through
        e->setFontColor(QColor(0x14, 0x2a, 0x6e));
    }
    page->findChild<QLineEdit *>(QStringLiteral("EUserName"))->setText(QStringLiteral("Player1"));
    page->findChild<QLineEdit *>(QStringLiteral("EUserYear"))->setText(QStringLiteral("1980"));
    makeCombo(page, user, "ECountry")->addItem(QStringLiteral("Polska"));

    makePicture(page, user, "UserPhoto", QStringLiteral(":/players/default-photo.jpg"));
    for (int k = 1; k <= 3; ++k) {
        const QByteArray name = QStringLiteral("BtnULevel%1").arg(k).toLatin1();
        makeButton(page, "user", user, name.constData())->setDown(k == 2);
    }
    for (const char *name : {"BtnUPlay", "BtnUSetting", "BtnUClose"})
        makeButton(page, "user", user, name);
}

void buildSettings(QWidget *page, TReplicaPages &pages)
{
    const TWindowLayout &set = SettingsWindowLayout;
    pages.ImageSBgn = makePicture(page, set, "ImageSBgn",
                                  pomble::LocalisedPicture(QStringLiteral(":/skin/set/ImageSBgn.png")));
    // Empty until a skin brings its preview, as in the game.
    makePicture(page, set, "SkinScreenShot");
    ReplicaCombo *skins = makeCombo(page, set, "SkinList");
    skins->addItem(QCoreApplication::translate("TFrmSet", "Skórka"));
    ReplicaCombo *balls = makeCombo(page, set, "BallsList");
    for (ReplicaCombo *list : {skins, balls})
        list->setColor(Qt::white);
    // The set's own 200 % strip keeps the balls sharp at 200 %.
    QIcon preview(QPixmap::fromImage(
        ballSetPreview(QImage(QStringLiteral(":/balls/builtin.png")), BallSetPreviewSize)));
    QImage sharp = ballSetPreview(QImage(QStringLiteral(":/balls/builtin@2x.png")), BallSetPreviewSize * 2);
    sharp.setDevicePixelRatio(2);
    preview.addPixmap(QPixmap::fromImage(sharp));
    balls->addItem(preview, QCoreApplication::translate("TFrmSet", "WBUDOWANE"));
    fitPicturesToText(*balls, BallSetPreviewSize);

    for (const char *name :
         {"BtnSSound", "BtnSGrafikError", "BtnSClearScore7", "BtnSClearScore5", "BtnSClearScore3",
          "BtnSClearScoreALL", "BtnSendScore", "BtnDaily", "BtnSInfo", "BtnSSave", "BtnSHide", "BtnSClose"})
        makeButton(page, "set", set, name);
    page->findChild<TVqPngButton *>(QStringLiteral("BtnSSound"))->setDown(true);
}

void buildMessages(QWidget *page, TReplicaPages &pages)
{
    auto *heading = new QLabel(QStringLiteral("Messages:"), page);
    heading->setGeometry(10, 10, 300, 24);
    QFont f = heading->font();
    f.setBold(true);
    f.setPixelSize(16);
    heading->setFont(f);
    pages.MemoKom = new QPlainTextEdit(page);
    pages.MemoKom->setObjectName(QStringLiteral("MemoKom"));
    pages.MemoKom->setGeometry(10, 40, 1000, 700);
    pages.MemoKom->setLineWrapMode(QPlainTextEdit::NoWrap);
    pages.MemoKom->setPlainText(DefaultMessageLines().join(QLatin1Char('\n')));
}

} // namespace

QStringList DefaultMessageLines()
{
    const Komunikaty builtIn;
    QStringList lines;
    for (int slot = 1; slot <= MessageLines; ++slot)
        lines << builtIn.text(slot);
    return lines;
}

QImage DesignedBoardTile()
{
    const int size = DesignedPreviewCell;
    QImage tile(size, size, QImage::Format_ARGB32);
    tile.fill(Qt::transparent);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    // The empty cell: a slightly lighter well of the board's teal with a soft rim.
    QPainterPath well;
    well.addRoundedRect(QRectF(1.5, 1.5, size - 3, size - 3), 6, 6);
    p.fillPath(well, QColor(18, 92, 96, 150));
    p.setPen(QPen(QColor(120, 200, 200, 120), 1));
    p.drawPath(well);
    // One ball of the built-in set, its cell's transparent colour (the top-left pixel) left out.
    const QImage ball = cutBallStrip(QImage(QStringLiteral(":/balls/builtin.png")))[1];
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(3, 3, size - 6, size - 6), ball);
    return tile;
}

TReplicaPages BuildReplicaPages(QWidget *parent)
{
    TReplicaPages pages;
    pages.PanelMain = makePage(parent, "PanelMain", 0);
    pages.PanelUser = makePage(parent, "PanelUser", 1);
    pages.PanelSetting = makePage(parent, "PanelSetting", 2);
    pages.Panel5 = makePage(parent, "Panel5", 3);
    buildMain(pages);
    buildUser(pages.PanelUser, pages);
    buildSettings(pages.PanelSetting, pages);
    buildMessages(pages.Panel5, pages);
    return pages;
}

} // namespace pomble
