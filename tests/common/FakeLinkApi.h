/*
 * Stands in for the link library so that a test can feed values to the code under test and then
 * inspect the calls it made. The overrides pass through a few private helpers that turn the
 * arguments into doubles, and all of them end in `record`, which either throws or appends to one
 * shared list. Because that list is common to readers, writers and the sleep, it shows the order
 * of calls across different exports. The values to return are plain public members, read at the
 * moment of the call, so a test may change them between two calls.
 */
#pragma once
// A stand-in for the link library in tests of the live run.
#include "livelink/LinkApi.h"

#include <string>
#include <utility>
#include <vector>

namespace LiveLink {

// Tests: answers the readers from set values (1.0 by default, as with no simulator
// running), records every call with its arguments, and can stand for a missing library.
class FakeLinkApi final : public LinkApi {
public:
    // One recorded call. Integer arguments are kept as doubles too, so a single vector type holds
    // any export's argument list in the order of its parameters.
    struct Call {
        std::string name;
        std::vector<double> args;
        // Compares the name and then the arguments element by element with no tolerance, so an
        // expected value has to be computed to the same double.
        bool operator==(const Call&) const = default;
    };

    double latitude = 1.0;
    double longitude = 1.0;
    double trueAirspeed = 1.0;
    // Shared by all `upd_` functions; `sleep_secs` does not use it.
    int writerResult = 1;
    // Set to make every call throw LinkUnavailable with this text.
    std::string unavailable;

    const std::vector<Call>& calls() const { return m_calls; }
    // Forgets the calls only; the set values and `unavailable` stay as they are.
    void clearCalls() { m_calls.clear(); }
    // The calls of one export, in order.
    std::vector<Call> callsOf(const std::string& name) const
    {
        // Returns copies, so the result stays valid after `clearCalls` or further calls.
        std::vector<Call> found;
        for (const auto& call : m_calls) {
            if (call.name == name)
                found.push_back(call);
        }
        return found;
    }

    double get_curr_lat() override { return reader("get_curr_lat", latitude); }
    double get_curr_lon() override { return reader("get_curr_lon", longitude); }
    double get_TAS() override { return reader("get_TAS", trueAirspeed); }
    int sleep_secs(int seconds) override
    {
        // Returns at once without waiting, and gives 0 whatever `writerResult` is. The cast is
        // needed because a brace list does not accept an int variable as a double.
        record("sleep_secs", {double(seconds)});
        return 0;
    }
    int upd_temps(int a0, int t0, int a1, int t1, int a2, int t2, int a3, int t3, double pressure) override
    {
        return writer("upd_temps", {double(a0), double(t0), double(a1), double(t1), double(a2), double(t2), double(a3),
                                    double(t3), pressure});
    }
    int upd_cloud1(int base, int top, double coverage, int extra, int kind, int flag, double level) override
    {
        return cloud("upd_cloud1", base, top, coverage, extra, kind, flag, level);
    }
    int upd_cloud2(int base, int top, double coverage, int extra, int kind, int flag, double level) override
    {
        return cloud("upd_cloud2", base, top, coverage, extra, kind, flag, level);
    }
    int upd_Tstorm(int base, int top, double coverage, int extra, int kind, int flag, double level) override
    {
        return cloud("upd_Tstorm", base, top, coverage, extra, kind, flag, level);
    }
    int upd_visib(double visibility) override { return writer("upd_visib", {visibility}); }
    int upd_wind0(int top, int speed, double direction, double turbulence, int gusts) override
    {
        // The lowest layer has no bottom, so its record holds five values with the top first,
        // where the other wind layers hold six with the bottom first.
        return writer("upd_wind0", {double(top), double(speed), direction, turbulence, double(gusts)});
    }
    int upd_wind1(int bottom, double top, int speed, double direction, double turbulence, int gusts) override
    {
        return wind("upd_wind1", bottom, top, speed, direction, turbulence, gusts);
    }
    int upd_wind2(int bottom, double top, int speed, double direction, double turbulence, int gusts) override
    {
        return wind("upd_wind2", bottom, top, speed, direction, turbulence, gusts);
    }
    int upd_wind3(int bottom, double top, int speed, double direction, double turbulence, int gusts) override
    {
        return wind("upd_wind3", bottom, top, speed, direction, turbulence, gusts);
    }

private:
    void record(const char* name, std::vector<double> args)
    {
        // The throw comes before the push, so a call that fails this way leaves no trace in
        // `calls()`.
        if (!unavailable.empty())
            throw LinkUnavailable(unavailable);
        m_calls.push_back({name, std::move(args)});
    }
    double reader(const char* name, double value)
    {
        // Readers take no arguments and are recorded with an empty list, which still lets a test
        // count them.
        record(name, {});
        return value;
    }
    int writer(const char* name, std::vector<double> args)
    {
        record(name, std::move(args));
        return writerResult;
    }
    int cloud(const char* name, int base, int top, double coverage, int extra, int kind, int flag, double level)
    {
        return writer(name, {double(base), double(top), coverage, double(extra), double(kind), double(flag), level});
    }
    int wind(const char* name, int bottom, double top, int speed, double direction, double turbulence, int gusts)
    {
        return writer(name, {double(bottom), top, double(speed), direction, turbulence, double(gusts)});
    }

    std::vector<Call> m_calls;
};

} // namespace LiveLink
