/*
 * Builds a dialog of a fixed 319 by 242 pixels with a title bar but no close box, named and titled
 * like trafficbgl; its one control, Ok, accepts it.
 */
#include "generator/windows/traffic_switch_placeholder.h"

#include <QPushButton>

namespace generator {

QDialog* make_traffic_switch_placeholder(QWidget* owner) {
    auto* dialog = new QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setObjectName("trafficbgl");
    dialog->setWindowTitle("Traffic Switch");
    dialog->setFixedSize(319, 242);
    auto* ok = new QPushButton("Ok", dialog);
    ok->setObjectName("Command1");
    ok->setGeometry(200, 200, 105, 25);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    return dialog;
}

}  // namespace generator
