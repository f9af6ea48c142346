// Reading an object of many members, as a preferences file that has gathered keys for years, beside the JSON
// library's own parse of the same text.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/storage/Json.h"

namespace {

constexpr int kMembers = 100'000;

/// Numbers and texts by turns, under names of the same length.
const std::string& ManyMembers() {
    static const std::string text = [] {
        std::string made = "{";
        for (int i = 0; i < kMembers; ++i)
            made += i % 2 ? fmt::format("{}\"key{:06}\": \"value {}\"", i ? ", " : "", i, i)
                          : fmt::format("{}\"key{:06}\": {}", i ? ", " : "", i, i);
        return made + "}";
    }();
    return text;
}

/// The floor.
void ParseManyMembersWithTheLibrary(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(ManyMembers()));
    state.counters["members"] = kMembers;
}

void ReadManyMembers(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::Json::Parse(ManyMembers()));
    state.counters["members"] = kMembers;
}

BENCHMARK(ParseManyMembersWithTheLibrary)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(ReadManyMembers)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
