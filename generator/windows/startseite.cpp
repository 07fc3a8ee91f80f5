#include "generator/windows/startseite.h"

#include "platform/qt/qt_interaction.h"

namespace generator {

Startseite::Startseite(const Edition& edition, QWidget* parent)
    : QWidget(parent), edition_(edition) {
    setObjectName("startseite");
    setWindowTitle(platform::from_local(edition_.window_title));
}

bool init_common_controls() { return platform::toolkit_ready(); }

}  // namespace generator
