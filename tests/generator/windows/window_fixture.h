// A program folder with working files and lists, and a main window filled from it the way the
// start-up fills it; for the window tests.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "generator/startup/start.h"
#include "generator/windows/check_list.h"
#include "generator/windows/startseite.h"
#include "platform/interaction.h"
#include "tests/support/scripted_interaction.h"
#include "tests/support/temp_dir.h"

namespace generator_test {

// Lines joined with CR LF, each ended by one.
inline std::string crlf_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

struct WindowFixture {
    explicit WindowFixture(const generator::Edition& edition = generator::fs2004_edition())
        : context(edition, ui) {
        context.program_folder = dir.path();
    }

    void write(std::string_view name, const std::vector<std::string>& lines) const {
        dir.write(name, crlf_lines(lines));
    }
    std::string airport_list() const { return std::string(context.edition.airport_list); }
    std::string catalogue() const { return std::string(context.edition.aircraft_catalogue); }

    // Reads the working files as the start-up does, fills a new window and shows it active.
    generator::Startseite& open() {
        window = std::make_unique<generator::Startseite>(context);
        window->fill(
            generator::load_start_values(context, generator::read_stored_main_airport(context)));
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) qWarning("main window not active");
        return *window;
    }

    template <typename T = QWidget>
    T* child(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* box(const char* name) const { return child<QLineEdit>(name); }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    generator::CheckList& list(const char* name) const {
        return *child<generator::CheckList>(name);
    }
    // Moves the focus to another control as a mouse click would.
    void focus(const char* name) const { child(name)->setFocus(Qt::MouseFocusReason); }

    test_support::TempDir dir;
    test_support::ScriptedInteraction ui;
    generator::ProgramContext context;
    std::unique_ptr<generator::Startseite> window;
};

}  // namespace generator_test
