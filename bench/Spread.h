#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <vector>

// A figure measured several times, published with its spread.
namespace bench {

// One paired measurement: the program's time (or size) and its floor's.
struct Pair {
    double program = 0;
    double floor = 0;
    double ratio() const { return program / floor; }
};

struct Spread {
    double median = 0;
    double q1 = 0;
    double q3 = 0;
    double min = 0;
    double max = 0;
};

// The quartiles by linear interpolation between the sorted samples; all 0 for none.
Spread spreadOf(std::vector<double> samples);

// The ratios of `pairs`, their spread.
Spread ratioSpread(const std::vector<Pair>& pairs);
Spread programSpread(const std::vector<Pair>& pairs);
Spread floorSpread(const std::vector<Pair>& pairs);

// "<key>", "<key>_q1", "<key>_q3", "<key>_min" and "<key>_max" into `object`.
void insertSpread(QJsonObject& object, const QString& key, const Spread& spread);

// Every pair, as [program, floor].
QJsonArray pairsJson(const std::vector<Pair>& pairs);

// "1.07 (IQR 1.01–1.12, 0.95–1.30)"
QString spreadText(const Spread& spread, int decimals);

}  // namespace bench
