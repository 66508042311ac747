#include "TabOrder.h"

#include <QWidget>

namespace pomble {

void setTabOrderOf(const QList<QWidget *> &widgets)
{
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

} // namespace pomble
