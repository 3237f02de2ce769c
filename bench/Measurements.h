#pragma once

#include "Spread.h"

#include <QString>
#include <QStringList>

#include <vector>

// The measurements, each made in processes of its own on the database a parameter file
// configures.
namespace bench {

class RawConnection;
class XInput;

// The queries the window's first load sends, as one tolvenas-bench queries reports them.
QStringList windowLoadQueries(const QString& parameterFile);

// A person's clock on the real program, paired in fresh processes with the plain program doing
// the same job and with the statements alone:
// - window ready: from the process start to the window painted with its lists loaded and its
//   list prepared for searching, against the plain program from its start to painted;
// - "Generar" to the number: from the press to the number's line read (what a calling script
//   waits for), against the statements-only floor from its signal to its number's line;
// - "Generar" to gone: from the press to the window unmapped (what a person waits for), and
//   "Generar" to exit: to the process's end, each against the plain program's.
struct PersonPairs {
    std::vector<Pair> windowReady;
    std::vector<Pair> generarToNumber;
    // The same clock on the plain program, which writes its number the same way.
    std::vector<Pair> generarToNumberPlain;
    std::vector<Pair> generarToGone;
    std::vector<Pair> generarToExit;
    int clientsListed = 0;
};
PersonPairs measurePerson(const QString& parameterFile, int repetitions, XInput& keyboard);

// The first key typed in the client list through the X server, a person's pause after the
// window is ready, to the search popup painted with the matches: the program's against the
// plain program's QCompleter popup.
std::vector<Pair> measureFirstKeystroke(const QString& parameterFile, int repetitions,
                                        XInput& keyboard);

// The clients a window lists and their texts' own UTF-16 size (the entry shown and the hidden
// identifier with the tax number).
struct TextSizes {
    double clients = 0;
    double bytes = 0;
};
TextSizes clientTextSizes(const QString& connectionString, const QStringList& queries);

// `runs` pairs of each: the program's growth per listed client (its peak resident set with the
// clients less that with none, over the clients) and its texts' size per client; the program's
// peak with the clients and the plain program's.
struct MemoryPairs {
    std::vector<Pair> bytesPerClient;
    std::vector<Pair> peak;
};
MemoryPairs measureMemory(const QString& withClients, const QString& withoutClients,
                          const TextSizes& texts, int runs);

// People pressing "Generar" at one signal: program processes, as many plain programs and as
// many statements-only floors.
struct PeopleStep {
    int people = 0;
    // Each one's wait, over every run: the program's from its press to its number's line and
    // to its end, the floor's from its signal to its number's line, the plain program's from
    // its press to its end.
    std::vector<double> programNumberWaits;
    std::vector<double> programExitWaits;
    std::vector<double> floorNumberWaits;
    std::vector<double> plainNumberWaits;
    std::vector<double> plainExitWaits;
    // Per pair of runs, the median waits: to the number, the program's and the floor's; to the
    // end, the program's and the plain program's.
    std::vector<Pair> numberMedians;
    std::vector<Pair> exitMedians;
    // To the number, the program's and the plain program's.
    std::vector<Pair> numberPlainMedians;
};
std::vector<PeopleStep> measurePeople(const QString& parameterFile, const QString& connectionString,
                                      const std::vector<int>& counts, int repetitions,
                                      XInput& keyboard);

// No folders and no counters: the next run starts every counter at 1.
void clearFolders(RawConnection& connection);
// The numbers handed out since clearFolders() are exactly 1..total on one counter: no number
// twice, none skipped, no folder lost; fails naming `what` otherwise.
void requireGapFreeNumbers(RawConnection& connection, int total, const QString& what);

struct NumberingRun {
    // Folders over the time from the start signal to the last worker done.
    double foldersPerSecond = 0;
    // The time of each folder of every worker.
    std::vector<double> folderSeconds;
};

// `processes` workers in `mode` ("program" or "raw") creating `foldersEach` folders each,
// started together.
NumberingRun measureNumbering(const QString& parameterFile, const QString& mode, int processes,
                              int foldersEach);

// The saturation loop: per count of processes, pairs of program and raw workers each creating
// `foldersEach` folders one after the other with its window loaded before the start signal.
struct SaturationStep {
    int processes = 0;
    // Per pair: folders per second of the program and of the raw loop.
    std::vector<Pair> rates;
    std::vector<double> programSeconds;
    std::vector<double> rawSeconds;
};
std::vector<SaturationStep> simulateWorkstations(const QString& parameterFile,
                                                 const QString& connectionString,
                                                 const std::vector<int>& processCounts,
                                                 int foldersEach, int repetitions);

struct ClientListFigures {
    int smallListed = 0;
    int largeListed = 0;
    // The click on the arrow button to the painted list: large list, small list.
    std::vector<Pair> open;
    // Every keystroke after the first against the scan of the prepared texts.
    std::vector<Pair> keystrokes;
};

// `repetitions` pairs of tolvenas-bench clients on a small and a large list, alternating which
// of the two goes first.
ClientListFigures measureClientList(const QString& smallParameters, const QString& largeParameters,
                                    int repetitions);

}  // namespace bench
