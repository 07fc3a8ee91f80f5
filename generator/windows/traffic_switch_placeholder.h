// A stand-in for the Traffic Switch dialog until the dialog itself exists: an empty modal
// dialog with its caption and an Ok button.
#pragma once

#include <QDialog>

namespace generator {

QDialog* make_traffic_switch_placeholder(QWidget* owner);

}  // namespace generator
