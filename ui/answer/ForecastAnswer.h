#pragma once

#include "engine/forecast/DailyForecast.h"
#include "engine/scenario/ScenarioAnswer.h"
#include "model/Result.h"

#include <QWidget>

class QLabel;
class QListWidget;

// What changes not yet made would do to the forecast, as the windows that
// try them show it: the comparison chart, today's lowest point and the one
// with the changes, each account's first day over its limit before and
// after, and any entry the changes leave uncounted. The windows work the
// answer out; this only shows it.
namespace cashvane {

class ForecastAnswer final : public QWidget {
public:
    // The control ids its parts are named by, the window's own.
    struct Ids {
        int chart;
        int lowestToday;
        int lowestWithChanges;
        int accounts;
    };

    ForecastAnswer(Ids ids, QWidget* parent);

    // An answer that could not be worked out shows today's forecast and why.
    void show(const DailyForecast& today, const Result<ScenarioAnswer>& outcome);

private:
    QLabel* chart_ = nullptr;
    QLabel* lowestToday_ = nullptr;
    QLabel* lowestWithChanges_ = nullptr;
    QListWidget* accounts_ = nullptr;
};

} // namespace cashvane
