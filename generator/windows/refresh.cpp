/*
 * Hides the main window, notes both lists' scroll positions, and passes what they show to
 * renew_lists, which rebuilds them with the given runner or the context's default one. Each
 * problem is reported in its own box, and the airport note is kept for the context. The lists are
 * replaced unless they were kept as shown. Before the window comes back, a missing working file
 * ends the program instead.
 */
#include "generator/windows/refresh.h"

#include "generator/editions/texts.h"
#include "generator/startup/choices.h"
#include "generator/startup/list_renewal.h"
#include "generator/startup/shellw.h"
#include "generator/windows/check_list.h"
#include "generator/windows/startseite.h"

namespace generator {

void refresh_lists(Startseite& window, ProgramContext& context, const ProgramRunner& run) {
    // Hidden, the window takes no user action while the builder runs and events are dispatched.
    window.hide();
    CheckList& airports = window.flughaefen();
    CheckList& aircraft = window.flugzeuge();
    // Read before renew_lists, so that lists kept as shown can return to where the user had
    // scrolled them.
    const int airports_top = airports.top_entry();
    const int aircraft_top = aircraft.top_entry();
    const ShownLists shown{airports.entries(), airports.checked(), aircraft.entries(),
                           aircraft.checked(), window.main_airport()};

    // An empty `run` falls back to program_runner for this context.
    RenewedLists lists = renew_lists(context, run ? run : program_runner(context), &shown);
    for (const std::string& problem : lists.problems) context.ui.message(kBreakTitle, problem);
    context.airport_note = lists.airport_note;
    // Why the lists stayed as they were stays in view after the message box.
    if (lists.airport_list_kept) window.set_status(lists.airport_note);

    if (!lists.kept_as_shown) {
        airports.set_entries(std::move(lists.airports), std::move(lists.airport_checked));
        aircraft.set_entries(std::move(lists.aircraft), std::move(lists.aircraft_checked));
    }
    // Whether the lists were replaced or kept, neither has a current row afterwards.
    airports.set_current(-1);
    aircraft.set_current(-1);

    // Checked after the lists are set but before the window returns, so a missing file ends the
    // program with the window still hidden.
    if (const auto missing = first_missing_working_file(context)) {
        context.ui.message(kBreakTitle, missing_working_file_message(context, *missing));
        window.end_at_once();
        return;
    }
    // Replaced lists scroll to the airport position that renew_lists gives and to the first
    // checked aircraft; kept lists scroll back to their old tops.
    airports.set_top_entry(lists.kept_as_shown ? airports_top : lists.airports_top);
    aircraft.set_top_entry(lists.kept_as_shown ? aircraft_top
                                               : first_checked_entry(aircraft.checked()));
    window.show();
}

}  // namespace generator
