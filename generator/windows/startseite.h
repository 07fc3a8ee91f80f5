// The main window of the generator.
#pragma once

#include <QWidget>

#include "generator/editions/edition.h"

namespace generator {

class Startseite : public QWidget {
public:
    explicit Startseite(const Edition& edition, QWidget* parent = nullptr);

private:
    const Edition& edition_;
};

// Readies the toolkit before the first window is created; true when it is ready.
bool init_common_controls();

}  // namespace generator
