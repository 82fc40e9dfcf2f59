#pragma once

#include "Platform/Views/Text.h"
#include "TavloiOSSDK/Kit/BaseViews.h"

#include <stdexcept>

namespace tavlo {

/// Empties the spies, at the end of a test: a record's callbacks may own the spy that keeps it.
inline std::vector<Action> spyCleanups;

/// A template that shows its name and keeps the records it is given. Copies share them.
template <class Record>
class Spy {
public:
    explicit Spy(std::string name = "spy")
        : name_(std::move(name)) {
        spyCleanups.emplace_back([records = records_] { records->clear(); });
    }

    View content(const Record& params) const {
        records_->push_back(params);
        return Text(name_);
    }

    /// One for each time it was drawn, oldest first.
    const std::vector<Record>& records() const { return *records_; }

    /// A copy, so that its callbacks may cause further drawings.
    Record last() const {
        if (records_->empty()) throw std::logic_error("The template \"" + name_ + "\" was never drawn.");
        return records_->back();
    }

private:
    std::string name_;
    std::shared_ptr<std::vector<Record>> records_ = std::make_shared<std::vector<Record>>();
};

/// Base views that show "loading", "empty" and "background".
struct SpyBaseViews {
    Spy<BaseLoadingParameters> loading{"loading"};
    Spy<BaseEmptyParameters> empty{"empty"};
    Spy<BaseBackgroundParameters> background{"background"};

    operator BaseViewsProtocol() const { return {loading, empty, background}; }
};

} // namespace tavlo
