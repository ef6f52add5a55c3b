// A long run of the whole program: rounds of commands through the main
// window, each round in the five languages in turn (a language change by the
// Languages dialog, then the computations, the atlas and steel-model windows
// and the digitizer, every dialog answered with Enter). The counters are the
// resident memory after the first round and after the last one, and the
// growth between them: a program that keeps what it no longer needs grows
// with every round.
#include "control_ids.h"
#include "frame_test_support.h"

#include "commands.h"
#include "sample_steels.h"
#include "steel_choice.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

double resident_mb()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

constexpr int round_commands[] = {
    cmd::thermal_cycle,
    cmd::isotherm_xy,
    cmd::isotherm_yz,
    cmd::isotherm_xz,
    cmd::cooling_rate,
    cmd::seyffarth_cct_at_point,
    cmd::seyffarth_properties_at_point,
    cmd::seyffarth_structure_at_point,
    cmd::seyffarth_haz_first,
    cmd::seyffarth_structure_vs_energy,
    cmd::seyffarth_properties_vs_preheat,
    cmd::shorshorov_micrograph,
    cmd::shorshorov_structure_at_point,
    cmd::shorshorov_haz_first,
    cmd::shorshorov_structure_vs_thickness,
    cmd::kasatkin_structure_at_point,
    cmd::kasatkin_properties_vs_energy,
    cmd::ion_hardness_at_point,
    cmd::ion_hardness_vs_preheat,
    cmd::atlas_cct_diagram,
    cmd::atlas_properties_diagram,
    cmd::atlas_structure_diagram,
    cmd::digitization,
    cmd::about,
    cmd::graphics_mode,
    cmd::help,
    cmd::print,
};

void switch_to(Language language)
{
    {
        const DialogHookScope scope;
        push_dialog_hook([language](Window* dlg, const std::string&) {
            dialog_click(dlg, language_radio(language));
            dialog_click(dlg, ctl::languages::ok);
        });
        run_menu_command(cmd::language);
    }
    message_box_take_log();
}

// Every dialog the command opens answered with Enter, as a user who takes
// the values shown.
void run_answered(int command, const SteelChoice& seyffarth, const SteelChoice& shorshorov)
{
    static const bool trace = std::getenv("VELMARIN_LONG_RUN_TRACE") != nullptr;
    const DialogHookScope scope;   // more hooks than any command opens dialogs
    for (int i = 0; i < 8; ++i)
        push_dialog_hook([](Window* dlg, const std::string& name) {
            if (trace) std::fprintf(stderr, " [%s]", name.c_str());
            dialog_press_enter(dlg);
        });
    if (trace) std::fprintf(stderr, "%d:", command);
    // A command of one atlas forgets the other atlas's steel, so each takes
    // its steel as the chooser would give it.
    steel_choices.seyffarth_steel = seyffarth;
    steel_choices.shorshorov_steel = shorshorov;
    run_menu_command(command);
    const auto boxes = message_box_take_log();
    if (trace) std::fprintf(stderr, " boxes %zu, drawn %d\n", boxes.size(), drawn_pixels());
}

void long_run(benchmark::State& state)
{
    const int rounds = static_cast<int>(state.range(0));
    start_program("ENG");
    const SteelChoice seyffarth = sample_seyffarth_steel();
    const SteelChoice shorshorov = sample_shorshorov_steel();
    const Language languages[] = {Language::english, Language::russian, Language::ukrainian, Language::german,
                                  Language::french};
    double first = 0;
    double last = 0;
    int commands = 0;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            for (Language language : languages) {
                switch_to(language);
                ++commands;
                for (int command : round_commands) {
                    run_answered(command, seyffarth, shorshorov);
                    ++commands;
                }
            }
            last = resident_mb();
            if (round == 0) first = last;
            std::fprintf(stderr, "round %d: %d commands, resident %.1f MB\n", round + 1, commands, last);
        }
    }
    // Left open on request, so that a heap profiler sees at the end what
    // the run holds, not what closing the window frees.
    if (std::getenv("VELMARIN_LONG_RUN_KEEP") == nullptr) stop_program();
    state.counters["commands"] = commands;
    state.counters["rss_first_round_mb"] = first;
    state.counters["rss_last_round_mb"] = last;
    state.counters["rss_growth_mb"] = last - first;
}

// The sweeps run on workers: the CPU time is the process's.
BENCHMARK(long_run)->Arg(2)->Arg(6)->Iterations(1)->Unit(benchmark::kSecond)->MeasureProcessCPUTime()->UseRealTime();

}   // namespace
