#pragma once

#include <Recast.h>

#include <string>
#include <vector>

namespace Zarno {

// Recast's build context with its log kept: the warnings and errors that Recast writes while it builds
// are what a failed build reports as its reason. Progress lines are dropped.
class RecastLog : public rcContext {
public:
    RecastLog() : rcContext(true) {}

    // The kept lines joined with "; ", errors first; empty when Recast said nothing.
    std::string Problems() const;
    bool HasErrors() const { return !errors_.empty(); }

protected:
    void doResetLog() override;
    void doLog(const rcLogCategory category, const char* msg, const int len) override;

private:
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
};

}  // namespace Zarno
