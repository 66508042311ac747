#include "TFormEdytor.h"

#include "ErrorReportingApplication.h"

#include "BallStrip.h"
#include "BoardPreview.h"
#include "DemoScoreList.h"
#include "PictureListFit.h"
#include "PropertyInspector.h"
#include "ReplicaComponents.h"
#include "SkinFilePath.h"
#include "SkinReader.h"
#include "SkinWalker.h"
#include "SkinsFolder.h"
#include "UserDialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace pomble {

TFormEdytor::TFormEdytor(const QString &sharedFolder, const QString &userFolder, QWidget *parent)
    : QWidget(parent), folders_{sharedFolder, userFolder.isEmpty() ? sharedFolder : userFolder}
{
    setObjectName(QStringLiteral("FormEdytor"));
    setWindowTitle(QStringLiteral("Pomble - Skin Creator 1.0"));
    setMinimumSize(600, 450);
    resize(1260, 786);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(splitter);

    EDPanel = new QWidget;
    EDPanel->setObjectName(QStringLiteral("EDPanel"));
    auto *panelLayout = new QVBoxLayout(EDPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    Pages = new QScrollArea;
    auto *stack = new QWidget;
    stack->setObjectName(QStringLiteral("PageStack"));
    stack->setFixedSize(PageWidth + 5, 4 * PageHeight);
    Page = BuildReplicaPages(stack);
    Pages->setWidget(stack);
    panelLayout->addWidget(Pages);
    EDPanel->hide();
    auto *pagesHolder = new QWidget;
    auto *holderLayout = new QVBoxLayout(pagesHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->addWidget(EDPanel);
    splitter->addWidget(pagesHolder);
    buildColumn(splitter);
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({1060, 200});
    splitter_ = splitter;

    Page.Board->installEventFilter(this);
    connect(ComboComp, &QComboBox::currentTextChanged, this, ReportingSlot([this] { ComboCompChange(); }));
    connect(JInsp, &PropertyInspector::ItemEdit, this, [this](const QString &item, const QString &value) {
        ReportingErrors([&] { JInspItemEdit(item, value); });
    });
    connect(ListSkin, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { ReportingErrors([&] { ListSkinClick(item); }); });
    connect(ButtonSave, &QPushButton::clicked, this, ReportingSlot([this] { ButtonSaveClick(); }));
    BoardResize();
    FormCreate();
}

TFormEdytor::~TFormEdytor() { removeSkinFont(); }

void TFormEdytor::buildColumn(QSplitter *splitter)
{
    auto *column = new QSplitter(Qt::Vertical);
    column->setObjectName(QStringLiteral("Column"));

    auto *top = new QWidget;
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(2, 2, 2, 2);
    topLayout->addWidget(new QLabel(QStringLiteral(" Select Skin:")));
    ListSkin = new QListWidget;
    ListSkin->setObjectName(QStringLiteral("ListSkin"));
    topLayout->addWidget(ListSkin);

    auto *middle = new QWidget;
    auto *middleLayout = new QVBoxLayout(middle);
    middleLayout->setContentsMargins(2, 2, 2, 2);
    JInsp = new PropertyInspector;
    middleLayout->addWidget(JInsp, 1);
    ComboComp = new QComboBox;
    ComboComp->setObjectName(QStringLiteral("ComboComp"));
    middleLayout->addWidget(ComboComp);

    auto *bottom = new QWidget;
    auto *bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(2, 2, 2, 2);
    bottomLayout->addWidget(new QLabel(QCoreApplication::translate("TFormEdytor", "Autor Name:")));
    EDEditAutor = new QLineEdit;
    EDEditAutor->setObjectName(QStringLiteral("EDEditAutor"));
    bottomLayout->addWidget(EDEditAutor);
    bottomLayout->addWidget(new QLabel(QStringLiteral("Skin Save as:")));
    EDSkinSelect = new QLineEdit(QStringLiteral("EDSkinSelect"));
    EDSkinSelect->setObjectName(QStringLiteral("EDSkinSelect"));
    bottomLayout->addWidget(EDSkinSelect);
    ButtonSave = new QPushButton(QStringLiteral("Save"));
    ButtonSave->setObjectName(QStringLiteral("ButtonSave"));
    bottomLayout->addWidget(ButtonSave);
    bottomLayout->addStretch();

    column->addWidget(top);
    column->addWidget(middle);
    column->addWidget(bottom);
    column->setStretchFactor(1, 1);
    column->setMinimumWidth(200);
    splitter->addWidget(column);
    column_ = column;
}

void TFormEdytor::FormCreate()
{
    skinsFolder_ = pomble::skin::SkinsFolder(folders_.User);
    fillSkinList();
    Page.Lista->Fill();
}

void TFormEdytor::fillSkinList(const QString &current)
{
    const QSignalBlocker block(ListSkin);
    ListSkin->clear();
    for (const QString &name : pomble::skin::ListSkinsOf(folders_.both(QStringLiteral("Skins"))))
        ListSkin->addItem(name);
    const QList<QListWidgetItem *> found = ListSkin->findItems(current, Qt::MatchExactly);
    if (!current.isEmpty() && !found.isEmpty())
        ListSkin->setCurrentItem(found.first());
}

void TFormEdytor::ListSkinClick(QListWidgetItem *item)
{
    if (!item)
        return;
    EDSkinSelect->setText(item->text());
    WczytajSkorke();
    {
        const QSignalBlocker block(ComboComp);
        ComboComp->clear();
    }
    for (QWidget *page : {Page.PanelMain, Page.PanelUser, Page.PanelSetting})
        ListSkinClick2(page);
    EDPanel->show();
    PokazListe();
}

void TFormEdytor::removeSkinFont()
{
    if (fontId_ < 0)
        return;
    QFontDatabase::removeApplicationFont(fontId_);
    fontId_ = -1;
}

void TFormEdytor::addSkinFont()
{
    const std::optional<QString> font =
        pomble::skin::ResolveSkinFileInside(currentSkinFolder_, QStringLiteral("MyFont.TTF"));
    if (font && QFileInfo(*font).isFile())
        fontId_ = QFontDatabase::addApplicationFont(*font);
}

void TFormEdytor::WczytajSkorke()
{
    const QStringList folders = folders_.both(QStringLiteral("Skins"));
    const QString holder = pomble::skin::SkinsFolderHolding(folders, EDSkinSelect->text());
    if (holder.isEmpty() && !QDir(skinsFolder_).exists())
        return;
    removeSkinFont();
    currentSkinFolder_ = (holder.isEmpty() ? skinsFolder_ : holder) + EDSkinSelect->text() + QLatin1Char('/');
    if (!pomble::skin::HoldsSkinFile(currentSkinFolder_))
        return;
    addSkinFont();
    const QStringList lines = pomble::skin::ReadSkinFile(EDSkinSelect->text(), currentSkinFolder_);
    TSkinReadTarget target;
    target.Root = Page.PanelMain->parentWidget();
    target.Board = Page.Board;
    target.SetAuthor = [this](const QString &author) { EDEditAutor->setText(author); };
    reset_ = false;
    target.SetReset = [this](bool reset) { reset_ = reset; };
    target.SetMessageLine = [this](int n, const QString &text) {
        QStringList memo = Page.MemoKom->toPlainText().split(QLatin1Char('\n'));
        if (n < 1 || n > memo.size())
            return;
        memo[n - 1] = text;
        Page.MemoKom->setPlainText(memo.join(QLatin1Char('\n')));
    };
    target.KeepSection = [this](const QString &name, const QStringList &section) {
        // A later skin's section for the same name replaces the earlier one, as the pages do.
        const TKeptSection kept{name, section, currentSkinFolder_};
        for (TKeptSection &k : kept_) {
            if (k.Name.compare(name, Qt::CaseInsensitive) == 0) {
                k = kept;
                return;
            }
        }
        kept_ << kept;
    };
    target.PictureRead = [this](QWidget *component, const char *key, const QString &path) {
        pictureSources_.insert({component, QByteArray(key)}, path);
    };
    ReadSkinIntoPages(lines, currentSkinFolder_, EDSkinSelect->text(), target);
    // A skin's font for the ball-set list leaves a different room for the set's name.
    if (auto *balls = Page.PanelSetting->findChild<QComboBox *>(QStringLiteral("BallsList")))
        fitPicturesToText(*balls, BallSetPreviewSize);
    try {
        BoardResize();
    } catch (...) {
        // the preview is only a picture; the skin itself has been read
    }
    if (!target.Refusals.isEmpty())
        UserDialogs::inform(this, windowTitle(), target.Refusals.join(QLatin1Char('\n')));
}

void TFormEdytor::BoardResize()
{
    pomble::BoardResize(Page.Board, Page.ImageBoard, Page.ImageBgn, Page.ImageQuad);
}

void TFormEdytor::widenColumnFor(int inspectorWidth)
{
    if (!splitter_ || !column_)
        return;
    // The column holds the inspector with a small margin on each side.
    const int wanted = qMin(inspectorWidth + column_->width() - JInsp->width(), width() / 2);
    QList<int> sizes = splitter_->sizes();
    if (sizes.size() != 2 || sizes.at(1) >= wanted)
        return;
    sizes[0] -= wanted - sizes.at(1);
    sizes[1] = wanted;
    splitter_->setSizes(sizes);
}

void TFormEdytor::PokazListe() { pomble::PokazListe(Page.Lista, Page.ImageScore); }

bool TFormEdytor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Page.Board && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        BoardResize();
        return false;
    }
    return routeComponentEvent(watched, event) || QWidget::eventFilter(watched, event);
}

} // namespace pomble
