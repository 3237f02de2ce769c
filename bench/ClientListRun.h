#pragma once

// The client list of the loaded new-folder window, measured in a process of its own.
namespace bench {

// The words typed, one keystroke after the other, in the search measurement.
inline constexpr const char* kTypedSearch = "apellido 0042 nombre";

// tolvenas-bench clients: starts the program on the database DAM_PARAMETERS configures, waits
// for the loaded window and, as soon as it has painted, types kTypedSearch into the client list
// one key at a time, each timed until the search popup has painted ("first <s>", then
// "keystroke <s>"); next to the first, a plain scan of the list's texts for the same word
// without regard to case ("scan <s>"), next to each later one a loop testing the prepared
// texts for the words typed so far ("loop <s>"). Then it times a click on the arrow button
// until the whole list has painted ("open <s>"). Also prints "clients <entries listed>".
int runClientList();

}  // namespace bench
