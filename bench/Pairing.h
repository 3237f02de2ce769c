#pragma once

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

}  // namespace bench
