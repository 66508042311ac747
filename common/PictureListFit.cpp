#include "PictureListFit.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace pomble {

void fitPicturesToText(QComboBox &list, QSize largest)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    const QRect field =
        list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
    int text = 0;
    for (int i = 0; i < list.count(); ++i)
        text = std::max(text, list.fontMetrics().horizontalAdvance(list.itemText(i)));
    // The style puts a few pixels between picture and text, and some more at the field's end.
    const int room = field.width() - text - 8;
    const int width = std::clamp(room, largest.width() / 2, largest.width());
    list.setIconSize(QSize(width, largest.height() * width / largest.width()));
}

} // namespace pomble
