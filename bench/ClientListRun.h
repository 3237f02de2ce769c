#pragma once

// The client list of the loaded new-folder window, measured in a process of its own.
namespace bench {

// The words typed, one keystroke after the other, in the search measurement.
inline constexpr const char* kTypedSearch = "apellido 0042 nombre";

// tolvenas-bench clients: starts the program on the database DAM_PARAMETERS configures, waits
// for the loaded window and, as soon as it has painted, types kTypedSearch into the client list
// one key at a time, each after the first timed until the search popup has painted
// ("keystroke <s>"), and next to each a loop testing the prepared texts for the words typed so
// far ("loop <s>"). Then it times a click on the arrow button until the whole list has painted
// ("open <s>"). Also prints "clients <entries listed>".
int runClientList();

}  // namespace bench
