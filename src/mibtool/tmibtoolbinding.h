#pragma once

#include <QObject>

#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "ovsnmprequest2edits.h"

// The binding of a tool page. Besides what every page binding does, it
// fills in the rate items of a counter page (see RateItems) from the
// readings before; shows a table that is read again only once it is read
// whole, at the same selected row and scroll position; and reads a scalar
// group on which an SNMPv1 agent answers no-such-name again without the
// missing object, which shows "(NULL)" as it does over SNMPv2c.
class TMibToolBinding : public OvSNMPRequest2Edits {
public:
    using Clock = std::chrono::steady_clock;

    explicit TMibToolBinding(QWidget* owner);

    // A table read again keeps showing its rows until the new ones are in,
    // and keeps its selected row and scroll position.
    bool KeepPlace = false;
    // The clock the rates are reckoned with; tests replace it.
    std::function<Clock::time_point()> Now = [] { return Clock::now(); };

    // No read runs, and none is about to start again.
    bool Settled() const { return !Busy && !rereading_; }

    void BeforeGet() override;
    void ShowValues() override;
    void AfterGet() override;
    void GetFailed(const OvSNMPError& record) override;

private:
    struct Reading {
        std::string Value;
        Clock::time_point At;
    };
    void FillRates();
    void Freeze();
    void Thaw();
    // The item of a scalar group that an SNMPv1 agent has not, or -1.
    int MissingScalar(const OvSNMPError& record) const;

    std::unordered_map<std::string, Reading> readings_;
    QString selectedKey_;
    int scrollValue_ = 0;
    bool rereading_ = false;
    bool frozen_ = false;
    // Gone with the binding: a read again that is still queued then never runs.
    QObject queue_;
};
