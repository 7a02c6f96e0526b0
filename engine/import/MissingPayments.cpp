#include "MissingPayments.h"

#include "ImportAmounts.h"
#include "engine/due/DueDates.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace cashvane {

namespace {

bool fits(const StatementTransaction& line, QDate due, Cents amount)
{
    if (std::abs(line.date.daysTo(due)) > kMatchDays)
        return false;
    if ((line.amount < 0) != (amount < 0))
        return false;
    const double off = std::fabs(static_cast<double>(line.amount - amount));
    return off <= kMatchShare * std::fabs(static_cast<double>(amount));
}

// The statement's lines by date, each once, marked as they pay a due date;
// a due date looks only at the lines of its own few days.
class DatedLines {
public:
    explicit DatedLines(const std::vector<StatementTransaction>& lines)
    {
        for (const StatementTransaction& line : lines) {
            if (line.date.isValid())
                lines_.push_back(line);
        }
        std::stable_sort(lines_.begin(), lines_.end(),
            [](const auto& a, const auto& b) { return a.date < b.date; });
        used_.assign(lines_.size(), false);
    }

    // Takes the unused line nearest the due date that pays it; whether any did.
    bool takePayment(QDate due, Cents amount)
    {
        const QDate from = due.addDays(-kMatchDays);
        auto k = static_cast<std::size_t>(
            std::lower_bound(lines_.begin(), lines_.end(), from,
                [](const StatementTransaction& line, QDate date) { return line.date < date; })
            - lines_.begin());
        std::optional<std::size_t> best;
        for (; k < lines_.size() && lines_[k].date.daysTo(due) >= -kMatchDays; ++k) {
            if (used_[k] || !fits(lines_[k], due, amount))
                continue;
            if (!best || distance(k, due) < distance(*best, due))
                best = k;
        }
        if (best)
            used_[*best] = true;
        return best.has_value();
    }

private:
    qint64 distance(std::size_t k, QDate due) const { return std::abs(lines_[k].date.daysTo(due)); }

    std::vector<StatementTransaction> lines_;
    std::vector<bool> used_;
};

} // namespace

std::vector<MissingPayment> missingPayments(const Profile& profile, int account,
    const std::vector<StatementTransaction>& lines, QDate first, QDate last)
{
    std::vector<MissingPayment> missing;
    if (account < 1 || !first.isValid() || !last.isValid())
        return missing;
    DatedLines dated(lines);
    for (const DueDate& due : dueDates(duePlan(profile), first, last)) {
        if (due.payment.account != account)
            continue;
        const std::optional<Cents> amount = centsOfAmount(due.payment.amount);
        // Nothing, or no number, is nothing a bank could have paid.
        if (!amount || *amount == 0)
            continue;
        if (!dated.takePayment(due.date, *amount))
            missing.push_back({ due.payment.name, *amount, due.date });
    }
    return missing;
}

} // namespace cashvane
