/*
 * Links neighbouring pairs in list order; fewer than two change nothing.
 */
#include "Tabfolge.h"

#include <QWidget>

void Tabfolge(std::initializer_list<QWidget*> steuern)
{
    QWidget* vorige = nullptr;
    for (QWidget* s : steuern) {
        if (vorige) QWidget::setTabOrder(vorige, s);
        vorige = s;
    }
}
