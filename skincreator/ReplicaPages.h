#pragma once
// The four replica pages of the skin creator: copies of the game's main, player and settings
// windows with the components a skin reaches, in their designed look, and the messages page.

#include <QImage>

class QPlainTextEdit;
class QWidget;

namespace pomble {

class DemoScoreList;
class ReplicaBevel;
class ReplicaPicture;

constexpr int PageWidth = 1024;
constexpr int PageHeight = 768;
constexpr int MessageLines = 15;

struct TReplicaPages {
    QWidget *PanelMain = nullptr;
    QWidget *PanelUser = nullptr;
    QWidget *PanelSetting = nullptr;
    QWidget *Panel5 = nullptr;
    ReplicaPicture *ImageBgn = nullptr;
    ReplicaPicture *ImageUBgn = nullptr;
    ReplicaPicture *ImageSBgn = nullptr;
    ReplicaPicture *ImageBoard = nullptr;
    ReplicaPicture *ImageQuad = nullptr;
    ReplicaPicture *ImageScore = nullptr;
    ReplicaBevel *Board = nullptr;
    DemoScoreList *Lista = nullptr;
    QPlainTextEdit *MemoKom = nullptr;
};

// Builds the pages as children of parent, stacked 5 pixels from its left edge.
TReplicaPages BuildReplicaPages(QWidget *parent);

// The fifteen default message texts, slots 4 to 8 empty.
QStringList DefaultMessageLines();

// The designed board tile: an empty cell with a ball, as large as a cell of the designed board.
QImage DesignedBoardTile();

} // namespace pomble
