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
    airports.clear_entries();
    aircraft.clear_entries();

    RenewedLists lists = renew_lists(context, run ? run : program_runner(context));
    for (const std::string& problem : lists.problems) context.ui.message(kBreakTitle, problem);
    context.airport_note = lists.airport_note;

    std::vector<char> checked;
    const int last_checked =
        check_only_main_airport(lists.airports, checked, window.main_airport());
    airports.set_entries(std::move(lists.airports), std::move(checked));
    aircraft.set_entries(std::move(lists.aircraft));
    airports.set_current(-1);
    aircraft.set_current(-1);

    if (const auto missing = first_missing_working_file(context)) {
        context.ui.message(kBreakTitle, missing_working_file_message(context, *missing));
        window.end_at_once();
        return;
    }
    airports.set_top_entry(last_checked);
    window.show();
}

}  // namespace generator
