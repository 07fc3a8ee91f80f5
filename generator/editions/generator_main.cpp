/*
 * Runs the window mode: builds the Qt application before any widget, shows the edition's start
 * window and returns the event loop's exit code.
 */
#include "generator/editions/generator_main.h"

#include <QApplication>

#include "generator/windows/startseite.h"

namespace generator {

int generator_main(int argc, char** argv, const Edition& edition) {
    QApplication app(argc, argv);
    init_common_controls();
    Startseite window(edition);
    window.show();
    return app.exec();
}

}  // namespace generator
