// Everything the digitizer keeps while the program runs, in one record:
// what the Digitization dialog holds between clicks and openings, the texts
// and results of its small dialogs and choosers, and the curves, labels and
// structure points it has collected. `digitizer = {}` is its state at
// program start, so a member added here starts and resets with the others.
// The members keep the names the program gives them.
#pragma once

#include "digitized_data.h"
#include "digitizer_dialog.h"
#include "filedlg.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// What a file chooser of the digitizer proposes next time: the name and the
// filter chosen last.
struct ChooserMemory {
    std::string file_name;
    int filter_index = 0;
};

struct DigitizerState {
    // --- The Digitization dialog
    int digitizer_mode = digitizer_axes;
    Rect calibration_rect{0, 0, 0, 0};
    int axes_click = 0;
    std::array<Point, 3> axes_points{};
    Point last_click{0, 0};
    WorldBox preview_box = digitizer_box;
    DiagramAxes diagram_axes;
    std::vector<double> curve_xs;   // ln t of the curve being entered
    std::vector<double> curve_ys;
    int curve_count = 0;
    Rgb curve_colour{255, 0, 0};
    Rgb axes_colour{0, 0, 0};
    Rgb text_colour{0, 255, 0};
    int store_pending = 0;
    int labels_pending = 0;
    FileDialogRequest picture_choice;   // its file_name is the picture shown
    std::string picture_path;
    // The picture as it was read when chosen: a repaint draws it without
    // reading the file again, so a file changed or replaced meanwhile (or
    // turned into a pipe) neither stops the dialog nor costs the curves not
    // yet saved.
    Picture digitizer_picture;
    std::string save_path;
    bool opened_before = false;
    bool point_limit_told = false;
    // What closing the dialog would lose: curves stored since the curve set
    // was last saved (the set is emptied at every opening), labels entered
    // since the label file was last saved (the table lasts the run, the file
    // is what stays), and the open structure list's points.
    int unsaved_curves = 0;
    int unsaved_labels = 0;
    // The calibration a refused third axes click goes back to.
    Rect rect_before_axes{0, 0, 0, 0};

    // --- The small dialogs and the choosers
    double curve_hardness = 0;   // -1: "without HV"
    std::string label_text;   // at most 5 characters
    std::array<std::string, 4> structure_texts{"00", "00", "00", "400"};   // bainite, ferrite, pearlite, HV
    std::array<double, 4> axis_values{0, 400, 0, 900};   // x left, x right, y bottom, y top
    int x_log = 1;
    int y_log = 0;
    // The texts the dialogs show (slot order as the results above).
    std::string vickershardness_text = "5";
    std::string txt_text = "     ";
    std::array<std::string, 4> txt2_texts{"00", "00", "00", "400"};
    std::array<std::string, 4> axis_texts{"0.0", "400.0", "0.0", "900.0"};
    ChooserMemory picture_chooser;
    ChooserMemory spline_chooser;
    ChooserMemory text_chooser;
    Rgb last_colour{0, 0, 0};   // the last colour chosen with OK

    // --- What it has collected
    // The curve set: spline_buffer_size numbers; `spline_end` is the index
    // of the first free number (25 with no curve stored).
    std::vector<double> spline_buffer = std::vector<double>(spline_buffer_size, 0.0);
    int spline_end = curve_set_header;
    std::vector<LabelRecord> label_table;
    // Open from the structure-point radio button to "Save text2 as ...".
    std::optional<std::vector<StructureRecord>> structure_list;
};

extern DigitizerState digitizer;
