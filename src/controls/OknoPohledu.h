#pragma once

#include "sluzby/Pohled.h"

#include <QWidget>

// The widget base of the frame's views: the view interface on a widget of its own.
class COknoPohledu : public QWidget, public CPohled {
    Q_OBJECT
public:
    using QWidget::QWidget;

    QWidget* Okno() const override { return const_cast<COknoPohledu*>(this); }
};
