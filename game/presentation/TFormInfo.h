#pragma once
// The small info window: the version and a link to the product's web page.

#include <QPointer>
#include <QWidget>

class QLabel;

namespace pomble {

class PictureLabel;
class TVqPngButton;
class TVqProMouseRegion;

class TFormInfo : public QWidget {
    Q_OBJECT
public:
    static const QString WebPage;

    explicit TFormInfo(QWidget *parent = nullptr);
    QLabel *versionLabel() const { return LVersion; }
    // The picture the window shows, after the language test.
    QImage backgroundPicture() const;
    void VqProMouseRegion1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // Closes the window and gives the keyboard back to the window it was opened from.
    void BtnCloseClick();

    QPointer<QWidget> openedFrom_;
    PictureLabel *ImageBgn = nullptr;
    QLabel *LVersion = nullptr;
    TVqProMouseRegion *VqProMouseRegion1 = nullptr;
    TVqPngButton *BtnClose = nullptr;
};

} // namespace pomble
