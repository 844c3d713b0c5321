#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Keeps each benchmark's real time per iteration in milliseconds, so a run can end with its
// figures and ratios side by side.
class FigureReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> milliseconds;

    bool has(const std::string& name) const { return milliseconds.count(name) && milliseconds.at(name) > 0; }
    double at(const std::string& name) const { return milliseconds.at(name); }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                milliseconds[run.run_name.function_name] =
                    run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
};
