#include "DesignedButton.h"

#include "TVqPngButton.h"

#include <QFont>

namespace pomble {

QFont designedCaptionFont()
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(16);
    f.setBold(true);
    f.setItalic(true);
    return f;
}

TVqPngButton *makeDesignedButton(QWidget *parent, const QString &name, const QString &glyphPrefix,
                                 QRect geometry, const QString &caption, const QString &hint)
{
    auto *b = new TVqPngButton(parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setButtonStyle(TVqPngButton::btNormal);
    b->setBorder(false);
    b->setGlyphFiles(glyphPrefix);
    b->setFont(designedCaptionFont());
    b->setFontColor(QColor(Qt::blue));
    if (!caption.isEmpty()) {
        b->setCaption(caption);
        b->setTextPosition(TVqPngButton::tpOnGlyph);
    }
    if (!hint.isEmpty())
        b->setHint(hint);
    return b;
}

} // namespace pomble
