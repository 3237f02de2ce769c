/*
 * Reduces repeated measurements to a median, quartiles and range, and renders them as JSON keys or
 * text. The pair helpers project each Pair onto its ratio, program or floor value before the
 * shared spreadOf.
 */
#include "Spread.h"

#include <algorithm>

namespace bench {

namespace {

// Interpolates linearly between sorted neighbours. With 5 samples, q 0.25 gives position 1.0 and
// so sorted[1]. With 4 samples, it gives position 0.75 and so sorted[0] + 0.75·(sorted[1] −
// sorted[0]).
double quantile(const std::vector<double>& sorted, double q) {
    const double position = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    // Clamped so that q 1.0, whose position is the last index, reads nothing past the end;
    // `sorted` must hold at least one sample.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double fraction = position - static_cast<double>(below);
    return sorted[below] + (sorted[above] - sorted[below]) * fraction;
}

template <typename Of>
std::vector<double> each(const std::vector<Pair>& pairs, Of of) {
    std::vector<double> values;
    for (const Pair& pair : pairs) {
        values.push_back(of(pair));
    }
    return values;
}

}  // namespace

// Empty input returns all zeros before quantile is reached, since quantile needs at least one
// sample.
Spread spreadOf(std::vector<double> samples) {
    if (samples.empty()) {
        return {};
    }
    std::sort(samples.begin(), samples.end());
    return {quantile(samples, 0.5), quantile(samples, 0.25), quantile(samples, 0.75),
            samples.front(), samples.back()};
}

Spread ratioSpread(const std::vector<Pair>& pairs) {
    return spreadOf(each(pairs, [](const Pair& pair) { return pair.ratio(); }));
}

Spread programSpread(const std::vector<Pair>& pairs) {
    return spreadOf(each(pairs, [](const Pair& pair) { return pair.program; }));
}

Spread floorSpread(const std::vector<Pair>& pairs) {
    return spreadOf(each(pairs, [](const Pair& pair) { return pair.floor; }));
}

void insertSpread(QJsonObject& object, const QString& key, const Spread& spread) {
    object.insert(key, spread.median);
    object.insert(key + QStringLiteral("_q1"), spread.q1);
    object.insert(key + QStringLiteral("_q3"), spread.q3);
    object.insert(key + QStringLiteral("_min"), spread.min);
    object.insert(key + QStringLiteral("_max"), spread.max);
}

QJsonArray pairsJson(const std::vector<Pair>& pairs) {
    QJsonArray array;
    for (const Pair& pair : pairs) {
        array.append(QJsonArray{pair.program, pair.floor});
    }
    return array;
}

QString spreadText(const Spread& spread, int decimals) {
    const auto number = [decimals](double value) { return QString::number(value, 'f', decimals); };
    return QStringLiteral("%1 (IQR %2–%3, range %4–%5)")
        .arg(number(spread.median), number(spread.q1), number(spread.q3), number(spread.min),
             number(spread.max));
}

}  // namespace bench
