#pragma once

// The client list of the loaded new-folder window, measured in a process of its own.
namespace bench {

// The words typed, one keystroke after the other, in the search measurement.
inline constexpr const char* kTypedSearch = "apellido 0042 nombre";

// tolvenas-bench clients: starts the program on the database DAM_PARAMETERS configures, waits
// for the loaded window, then times a click on the client list's arrow button until its list
// has painted ("open <s>"), and each keystroke of kTypedSearch until the search popup has
// painted ("keystroke <s>"), next to a plain loop testing the same prepared texts for the same
// words ("loop <s>"). Also prints "clients <entries listed>".
int runClientList();

}  // namespace bench
