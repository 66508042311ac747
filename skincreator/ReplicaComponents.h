#pragma once
// The components of the replica pages other than the picture button. Each one offers the
// properties a skin reaches under the names the skin keys use, for the inspector; they keep
// their values where the skin format's own accessors (SkinComponent.h) find them.

#include "PictureLabel.h"
#include "SkinComponent.h"

#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

namespace pomble {

// A plain label ("label") or, with styled = true, a styled label ("styledLabel").
class ReplicaLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(int Left READ x WRITE setLeft STORED false)
    Q_PROPERTY(int Top READ y WRITE setTop STORED false)
    Q_PROPERTY(int Width READ width WRITE setWidth STORED false)
    Q_PROPERTY(int Height READ height WRITE setHeight STORED false)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible STORED false)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(QString Hint READ toolTip WRITE setToolTip)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE setFontColor)
    Q_PROPERTY(int FontOrientation READ FontOrientation WRITE setFontOrientation)
    Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
public:
    ReplicaLabel(QWidget *parent, const QString &name, bool styled);
    void setLeft(int v) { move(v, y()); }
    void setTop(int v) { move(x(), v); }
    void setWidth(int v) { resize(v, height()); }
    void setHeight(int v) { resize(width(), v); }
    bool Visible() const { return pomble::skin::SkinVisible(this); }
    QColor FontColor() const { return pomble::skin::SkinFontColour(this); }
    void setFontColor(const QColor &c) { pomble::skin::SetSkinFontColour(this, c); }
    int FontOrientation() const { return pomble::skin::SkinFontOrientation(this); }
    void setFontOrientation(int v) { pomble::skin::SetSkinFontOrientation(this, v); }
    bool Transparent() const { return !autoFillBackground(); }
    void setTransparent(bool v) { setAutoFillBackground(!v); }
    QColor Color() const { return pomble::skin::SkinBackgroundColour(this); }
    void setColor(const QColor &c) { pomble::skin::SetSkinBackgroundColour(this, c); }
};

// A picture component ("picture"); its picture is drawn stretched over its bounds.
class ReplicaPicture : public PictureLabel {
    Q_OBJECT
    Q_PROPERTY(int Left READ x WRITE setLeft STORED false)
    Q_PROPERTY(int Top READ y WRITE setTop STORED false)
    Q_PROPERTY(int Width READ width WRITE setWidth STORED false)
    Q_PROPERTY(int Height READ height WRITE setHeight STORED false)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible STORED false)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(QString Hint READ toolTip WRITE setToolTip)
    Q_PROPERTY(QImage Picture READ Picture WRITE setPicture)
public:
    ReplicaPicture(QWidget *parent, const QString &name);
    void setLeft(int v) { move(v, y()); }
    void setTop(int v) { move(x(), v); }
    void setWidth(int v) { resize(v, height()); }
    void setHeight(int v) { resize(width(), v); }
    bool Visible() const { return pomble::skin::SkinVisible(this); }
    QImage Picture() const { return pixmap().toImage(); }
    void setPicture(const QImage &picture);

    // A picture the game never shows: drawn outlined, and with keyed set, each square cell's
    // top-left colour left out as the game does with a ball strip. Only the look on the page
    // changes; the picture itself, which a skin saves, keeps its key colour.
    void setHiddenInGame(bool keyed);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateShown();

    bool hiddenInGame_ = false;
    bool keyed_ = false;
    QImage shown_; // the keyed picture, when keyed
};

// An edit box ("edit").
class ReplicaEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(int Left READ x WRITE setLeft STORED false)
    Q_PROPERTY(int Top READ y WRITE setTop STORED false)
    Q_PROPERTY(int Width READ width WRITE setWidth STORED false)
    Q_PROPERTY(int Height READ height WRITE setHeight STORED false)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible STORED false)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(QString Hint READ toolTip WRITE setToolTip)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE setFontColor)
    Q_PROPERTY(int FontOrientation READ FontOrientation WRITE setFontOrientation)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
public:
    ReplicaEdit(QWidget *parent, const QString &name);
    void setLeft(int v) { move(v, y()); }
    void setTop(int v) { move(x(), v); }
    void setWidth(int v) { resize(v, height()); }
    void setHeight(int v) { resize(width(), v); }
    bool Visible() const { return pomble::skin::SkinVisible(this); }
    QColor FontColor() const { return pomble::skin::SkinFontColour(this); }
    void setFontColor(const QColor &c) { pomble::skin::SetSkinFontColour(this, c); }
    int FontOrientation() const { return pomble::skin::SkinFontOrientation(this); }
    void setFontOrientation(int v) { pomble::skin::SetSkinFontOrientation(this, v); }
    QColor Color() const { return pomble::skin::SkinBackgroundColour(this); }
    void setColor(const QColor &c) { pomble::skin::SetSkinBackgroundColour(this, c); }
};

// A drop-down list: kind "combo", "pictureCombo" or "extCombo".
class ReplicaCombo : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString Text READ currentText WRITE setCurrentText)
    Q_PROPERTY(int Left READ x WRITE setLeft STORED false)
    Q_PROPERTY(int Top READ y WRITE setTop STORED false)
    Q_PROPERTY(int Width READ width WRITE setWidth STORED false)
    Q_PROPERTY(int Height READ height WRITE setHeight STORED false)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible STORED false)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(QString Hint READ toolTip WRITE setToolTip)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE setFontColor)
    Q_PROPERTY(int FontOrientation READ FontOrientation WRITE setFontOrientation)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
public:
    ReplicaCombo(QWidget *parent, const QString &name, const QString &kind);
    void setLeft(int v) { move(v, y()); }
    void setTop(int v) { move(x(), v); }
    void setWidth(int v) { resize(v, height()); }
    void setHeight(int v) { resize(width(), v); }
    bool Visible() const { return pomble::skin::SkinVisible(this); }
    QColor FontColor() const { return pomble::skin::SkinFontColour(this); }
    void setFontColor(const QColor &c) { pomble::skin::SetSkinFontColour(this, c); }
    int FontOrientation() const { return pomble::skin::SkinFontOrientation(this); }
    void setFontOrientation(int v) { pomble::skin::SetSkinFontOrientation(this, v); }
    QColor Color() const { return pomble::skin::SkinBackgroundColour(this); }
    void setColor(const QColor &c) { pomble::skin::SetSkinBackgroundColour(this, c); }
};

// A bevel frame ("bevel"): only bounds. The board area of the main page is one.
class ReplicaBevel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int Left READ x WRITE setLeft STORED false)
    Q_PROPERTY(int Top READ y WRITE setTop STORED false)
    Q_PROPERTY(int Width READ width WRITE setWidth STORED false)
    Q_PROPERTY(int Height READ height WRITE setHeight STORED false)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible STORED false)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
public:
    ReplicaBevel(QWidget *parent, const QString &name);
    void setLeft(int v) { move(v, y()); }
    void setTop(int v) { move(x(), v); }
    void setWidth(int v) { resize(v, height()); }
    void setHeight(int v) { resize(width(), v); }
    bool Visible() const { return pomble::skin::SkinVisible(this); }
};

} // namespace pomble
