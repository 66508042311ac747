#pragma once
// The skin creator's only window: the replica pages on the left, the skin list, the property
// inspector and the save fields in a column on the right.

#include "ProgramFolders.h"
#include "ReplicaPages.h"
#include "SkinWriter.h"

#include <QPoint>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class QSplitter;

namespace pomble {

class PropertyInspector;

class TFormEdytor : public QWidget {
    Q_OBJECT
public:
    // sharedFolder holds the shipped "Skins/", userFolder the player's own, where skins are
    // saved (the same as sharedFolder when empty); both end with "/".
    explicit TFormEdytor(const QString &sharedFolder, const QString &userFolder = QString(),
                         QWidget *parent = nullptr);
    ~TFormEdytor() override;

    void FormCreate();
    void ListSkinClick(QListWidgetItem *item);
    void WczytajSkorke();
    void ListSkinClick2(QWidget *page);
    void BoardResize();
    void PokazListe();

    void CompMouseDown(QWidget *component, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void CompMouseMove(QWidget *component, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x,
                       int y);
    void CompMouseUp(QWidget *component);
    void BallsListEnter(QWidget *component);
    void ComboCompChange();
    void JInspItemEdit(const QString &itemName, const QString &displayedValue);

    void ButtonSaveClick();

    // Where skins are saved.
    QString SkinsFolder() const { return skinsFolder_; }
    QString CurrentSkinFolder() const { return currentSkinFolder_; }
    const QList<TKeptSection> &KeptSections() const { return kept_; }
    bool Dragging() const { return drag_; }

    QListWidget *ListSkin = nullptr;
    PropertyInspector *JInsp = nullptr;
    QComboBox *ComboComp = nullptr;
    QLineEdit *EDEditAutor = nullptr;
    QLineEdit *EDSkinSelect = nullptr;
    QPushButton *ButtonSave = nullptr;
    QWidget *EDPanel = nullptr;
    QScrollArea *Pages = nullptr;
    TReplicaPages Page;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildColumn(QSplitter *splitter);
    // The skins of the skins folder, current the one of that name when it is there.
    void fillSkinList(const QString &current = {});
    void removeSkinFont();
    void addSkinFont();
    void showInInspector(QWidget *component);
    // Widens the right column so that the inspector gets width, never past half the window;
    // the splitter still lets the user make it wider or narrower.
    void widenColumnFor(int inspectorWidth);
    bool routeComponentEvent(QObject *watched, QEvent *event);

    QSplitter *splitter_ = nullptr;
    QWidget *column_ = nullptr;
    pomble::ProgramFolders folders_;
    QString skinsFolder_;
    QString currentSkinFolder_;
    QList<TKeptSection> kept_;       // sections of the skins read that the pages cannot hold
    TPictureSources pictureSources_; // the files the pages' pictures were read from
    int fontId_ = -1;
    bool reset_ = false; // the skin read last starts from the game's own look ("Reset=1")
    bool drag_ = false;
    QPoint grab_;
};

} // namespace pomble
