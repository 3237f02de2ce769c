#pragma once

#include "Timing.h"

#include <vector>

namespace bench {

// Runs `first` and `second` `repetitions` times one right after the other, alternating which
// of the two goes first (the first pair starts with `first`), and calls `paired` after each
// pair: both run under the same load of the machine.
template <typename First, typename Second, typename Paired>
void runPaired(int repetitions, First&& first, Second&& second, Paired&& paired) {
    for (int i = 0; i < repetitions; ++i) {
        if (i % 2 == 0) {
            first();
            second();
        } else {
            second();
            first();
        }
        paired();
    }
}

// The medians of two paired figures and of the ratios first / second of each pair.
struct PairedMedians {
    double first = 0;
    double second = 0;
    double ratio = 0;
};

// Pairs `first` and `second` as runPaired does; each call returns one figure.
template <typename First, typename Second>
PairedMedians measurePaired(int repetitions, First&& first, Second&& second) {
    std::vector<double> firsts;
    std::vector<double> seconds;
    std::vector<double> ratios;
    runPaired(
        repetitions, [&] { firsts.push_back(first()); }, [&] { seconds.push_back(second()); },
        [&] { ratios.push_back(firsts.back() / seconds.back()); });
    return {median(firsts), median(seconds), median(ratios)};
}

}  // namespace bench
