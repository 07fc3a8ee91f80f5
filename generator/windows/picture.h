// The fixed picture of the main window: an airliner over a runway at dusk, drawn in code so the
// program carries no image file.
#pragma once

#include <QPixmap>
#include <QSize>

namespace generator {

QPixmap runvale_picture(QSize size);

}  // namespace generator
