/*
 * Opens a file chooser for one of two steel atlases, offering each atlas as a list of file-pattern
 * filters whose descriptions come in five languages, picked when the list is built. The two public
 * choose functions pass their filter list, the remembered path from the shared steel_choices
 * record and the atlas folder to run_chooser. run_chooser first checks that the folder can be
 * listed, and only then shows the open dialog. If the folder is missing or unreadable, a warning
 * box is shown and the returned choice is not marked accepted and still carries the old path.
 * After an accepted dialog the remembered path is overwritten; the 15-class chooser also stores
 * its last filter index back, while the 28-group chooser always starts on filter 0.
 */
#include "steel_choice.h"

#include "atlas_files.h"
#include "msgbox.h"
#include "numfmt.h"
#include "system_reason.h"
#include "window.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

// State kept between calls: the last chosen path of each atlas and the filter index of the
// 15-class chooser, read and written by the choose functions at the end of this file.
SteelChoices steel_choices;

namespace {

// One filter entry: a wildcard pattern and its five translated descriptions, from which pick takes
// one by language.
struct SteelFilterRow {
    const char* pattern;
    Text5 description;
};

// Per row: the file pattern, then the description in English, Russian,
// Ukrainian, German and French. The German class descriptions keep the
// spelling and numbering German users of the chooser know; the filter index
// is the row's place, whatever number its text shows.
const SteelFilterRow seyffarth_classes[15] = {
    {"*.sp0",
     {" 1.General-application building steels", " 1.Общие строительные стали", " 1.Загальні будівельні сталі",
      " 1.AllgemeineBausteahle", " 1.Aciers de construction d'usage général"}},
    {"*.sp1",
     {" 2.The structural behavior with enough corrosion-resistant ",
      " 2.Повышенной прочности достаточнокорозионноустойчивые", " 2.Підвищеної міцності достатньо корозійностійкі",
      " 2.Heoherfestekorrosionstreage", " 2.Aciers à haute résistance, résistants à la corrosion"}},
    {"*.sp2",
     {" 3.Enhanced by heat-treatment steels", " 3.Термически улучшеные стали", " 3.Термично покращені сталі",
      " 3.Vergeutungssteahle", " 3.Aciers pour trempe et revenu"}},
    {"*.sp3",
     {" 4.Heat resisting proof against hydrogen pressure ", " 4.Жаропрочные учтойчивые к давлению водорода",
      " 4.Жароміцні стійкі до тиску водню", " 4.Warmfestedruckwasserstoffbesteandige",
      " 4.Aciers réfractaires résistant à l'hydrogène sous pression"}},
    {"*.sp4",
     {" 5.Low-alloyed steel tool steel", " 5.Низколегированная инструментальная сталь",
      " 5.Низьколеговані інструментальні сталі", " 5.UnlegierterWerkzeugstahl", " 5.Acier à outils faiblement allié"}},
    {"*.sp5",
     {" 6.Corrosion-resistant steel", " 6.Корозионноустойчивая сталь", " 6.Корозійстійка сталь",
      " 6.Korrosionsbesteandiger", " 6.Acier résistant à la corrosion"}},
    {"*.sm1",
     {" 7.Model of C-Mn steel", " 7.Модель C-Mn стали", " 7.Модель C-Mn стали", " 7.Modell C-Mn stahle",
      " 7.Modèle d'acier C-Mn"}},
    {"*.sm2",
     {" 8.Model of C-Si steel", " 8.Модель C-Si стали", " 8.Модель C-Si стали", " 8.Modell C-Si stahle",
      " 8.Modèle d'acier C-Si"}},
    {"*.sm3",
     {" 9.Model of C-Si-Mn steel", " 9.Модель C-Si-Mn стали", " 9.Модель C-Si-Mn стали", " 9.Modell C-Si-Mn stahle",
      " 9.Modèle d'acier C-Si-Mn"}},
    {"*.gs1",
     {" 10.Low doped core-mold casting", " 10.Слаболегированное стальное литьё", " 10.Слаболеговане стальне литво",
      " 10.Anlegierter Stahlgus", " 10.Acier moulé légèrement allié"}},
    {"*.gs2",
     {" 11.Low-alloyed core-mold casting", " 11.Низколегированное стальное литьё",
      " 11.Низколегированное стальне литво", " 11.Niedrieglegierter Stahlgus", " 11.Acier moulé faiblement allié"}},
    {"*.gs3",
     {" 12.Heat-resisting core-mold casting", " 12.Жаропрочные стальное литьё", " 12.Жароміцне стальне литво",
      " 12.Warmfester Stahlgus", " 12.Acier moulé réfractaire"}},
    {"*.sg1",
     {" 13. Manualy built-up metal", " 13.Металл наплавленный вручную", " 13.Метал наплавленный вручну",
      " 14.E-Scweisgut", " 13.Métal déposé à la main"}},
    {"*.sg2",
     {" 14. Metal built-up by an electrode in protective gas",
      " 14.Металл наплавленный плавящимся электродом в защитном газе",
      " 14.Метал наплавлений в захисному газі електродом, що плавиться", " 15.MAG-Scweisgut",
      " 14.Métal déposé sous gaz de protection, électrode fusible"}},
    {"*.sg3",
     {" 15. Metal built-up under fluxing", " 15.Металл наплавленный под флюсом", " 15.Метал наплавлений під флюсом",
      " 16.UP-Scweisgut", " 15.Métal déposé sous flux"}},
};

// Per row: the file pattern, then the description in the same five languages.
const SteelFilterRow shorshorov_groups[28] = {
    {"*.100",
     {"1.Carbon ordinary quality ", "1.Углеродистая обыкн.", "1.Вуглецева звичайна",
      "1.Kohlenstoffstahl gewöhnlicher Güte", "1.Acier au carbone de qualité ordinaire"}},
    {"*.200",
     {" 2.Carbon qualitative constructional ", " 2.Углеродистая кач. констр.", " 2.Вуглецева якісна. констр.",
      " 2.Kohlenstoff-Qualitätsbaustahl", " 2.Acier au carbone de construction de qualité"}},
    {"*.301",
     {" 3.1.-Low-alloyed constructional silicomanganese steel ", " 3.1.-Низколег. констр. Кремнемарганцевая",
      " 3.1.-Низколег. констр. Кремнемарганцева", " 3.1.-Niedriglegierter Baustahl, Silizium-Mangan",
      " 3.1.-Acier de construction faiblement allié au silicium-manganèse"}},
    {"*.302",
     {" 3.2.-Silicomanganese steel", " 3.2.-Кремнемарганцевая", " 3.2.-Кремнемарганцева", " 3.2.-Silizium-Mangan-Stahl",
      " 3.2.-Acier au silicium-manganèse"}},
    {"*.303",
     {" 3.3.-Manganese steel with titanium", " 3.3.-Марганцевистая с титаном", " 3.3.-Марганцевиста з титаном",
      " 3.3.-Manganstahl mit Titan", " 3.3.-Acier au manganèse et au titane"}},
    {"*.304",
     {" 3.4.-chrome-silicomanganese", " 3.4.-Хромокремнемарганцевая", " 3.4.-Хромокремнемарганцева",
      " 3.4.-Chrom-Silizium-Mangan-Stahl", " 3.4.-Acier au chrome-silicium-manganèse"}},
    {"*.305",
     {" 3.5.-chrome-manganese-nickel steel", " 3.5.-Хромомарганцевоникелевая", " 3.5.-Хромомарганцевоникелева",
      " 3.5.-Chrom-Mangan-Nickel-Stahl", " 3.5.-Acier au chrome-manganèse-nickel"}},
    {"*.306",
     {" 3.6.-chrome-manganese", " 3.6.-Хромомарганцевая", " 3.6.-Хромомарганцева", " 3.6.-Chrom-Mangan-Stahl",
      " 3.6.-Acier au chrome-manganèse"}},
    {"*.307",
     {" 3.7.-chrome siliconickel copper-bearing steel", " 3.7.-Хромокремненикелевая с медью",
      " 3.7.-Хромокремненикелева з міддю", " 3.7.-Chrom-Silizium-Nickel-Stahl mit Kupfer",
      " 3.7.-Acier au chrome-silicium-nickel et au cuivre"}},
    {"*.401",
     {" 4.1.Alloyed  chrome structural steel", " 4.1.Легированая конструкционная Хромистая",
      " 4.1.Легована конструкційна Хромиста", " 4.1.Legierter Baustahl, Chromstahl",
      " 4.1.Acier de construction allié au chrome"}},
    {"*.402",
     {" 4.2.-manganate", " 4.2.-Марганцевистая", " 4.2.-Марганцевиста", " 4.2.-Manganstahl",
      " 4.2.-Acier au manganèse"}},
    {"*.403",
     {" 4.3.-chrome-manganese", " 4.3.-Хромомарганцевая", " 4.3.-Хромомарганцева", " 4.3.-Chrom-Mangan-Stahl",
      " 4.3.-Acier au chrome-manganèse"}},
    {"*.404",
     {" 4.4.-silicomanganese nickel-bearing steel", " 4.4.-Кремнемарганцевая с никелем",
      " 4.4.-Кремнемарганцева з нікелем", " 4.4.-Silizium-Mangan-Stahl mit Nickel",
      " 4.4.-Acier au silicium-manganèse et au nickel"}},
    {"*.405",
     {" 4.5.-chrome-molybdenum", " 4.5.-Хромомолибденовая", " 4.5.-Хромомолібденова", " 4.5.-Chrom-Molybdän-Stahl",
      " 4.5.-Acier au chrome-molybdène"}},
    {"*.406",
     {" 4.6.-nickel-molybdenum manganese-bearing steel", " 4.6.-Никельмомолибденовая с марганцем",
      " 4.6.-Нікельмомолибденова з марганцем", " 4.6.-Nickel-Molybdän-Stahl mit Mangan",
      " 4.6.-Acier au nickel-molybdène et au manganèse"}},
    {"*.407", {" 4.7.-nickel", " 4.7.-Никелевая", " 4.7.-Нікелева", " 4.7.-Nickelstahl", " 4.7.-Acier au nickel"}},
    {"*.408",
     {" 4.8.-chromium-nickel steel", " 4.8.-Хромоникелевая", " 4.8.-Хромонікелева", " 4.8.-Chrom-Nickel-Stahl",
      " 4.8.-Acier au chrome-nickel"}},
    {"*.409",
     {" 4.9.-chromium-silicomanganese steel", " 4.9.-Хромокремнемарганцевая", " 4.9.-Хромокремнемарганцева",
      " 4.9.-Chrom-Silizium-Mangan-Stahl", " 4.9.-Acier au chrome-silicium-manganèse"}},
    {"*.410",
     {" 4.10.-chromiummanganesenickel steel", " 4.10.-Хромоарганцевоникелевая", " 4.10.-Хромоарганцевонікелева",
      " 4.10.-Chrom-Mangan-Nickel-Stahl", " 4.10.-Acier au chrome-manganèse-nickel"}},
    {"*.411",
     {" 4.11.-chromium-nickel steel", " 4.11.-Хромоникелевая", " 4.11.-Хромонікелева", " 4.11.-Chrom-Nickel-Stahl",
      " 4.11.-Acier au chrome-nickel"}},
    {"*.412",
     {" 4.12.-chromium-silico-nickel steel", " 4.12.-Хромокремненикелевая", " 4.12.-Хромокремненікелева",
      " 4.12.-Chrom-Silizium-Nickel-Stahl", " 4.12.-Acier au chrome-silicium-nickel"}},
    {"*.413",
     {" 4.13.-chromium-nickel-molybdenum steel", " 4.13.-Хромоникельмолибденовая", " 4.13.-Хромонікельмолібденова",
      " 4.13.-Chrom-Nickel-Molybdän-Stahl", " 4.13.-Acier au chrome-nickel-molybdène"}},
    {"*.414",
     {" 4.14.-chromium-tungsten-vanadium steel", " 4.14.-Хромовольфрамаванадиевая", " 4.14.-Хромовольфрамаванадієва",
      " 4.14.-Chrom-Wolfram-Vanadium-Stahl", " 4.14.-Acier au chrome-tungstène-vanadium"}},
    {"*.415",
     {" 4.15.-chromium-nickel-tungsten-vanadium steel", " 4.15.-Хромоникельвольфрамаванадиевая",
      " 4.15.-Хромонікельвольфрамаванадиєва", " 4.15.-Chrom-Nickel-Wolfram-Vanadium-Stahl",
      " 4.15.-Acier au chrome-nickel-tungstène-vanadium"}},
    {"*.416",
     {" 4.16.-chromium-nickel--molybdenum-vanadium steel", " 4.16.-Хромоникельмолибденованадиевая",
      " 4.16.-Хромонікельмолибденованадієва", " 4.16.-Chrom-Nickel-Molybdän-Vanadium-Stahl",
      " 4.16.-Acier au chrome-nickel-molybdène-vanadium"}},
    {"*.501",
     {" 5.1.High-alloy corrosion-resistant high-temperature martensitic steel",
      " 5.1.Выслег.кор,жаро(-стойк,-прочные)Мартенс класса.", " 5.1.Вислег.кор,жаро(-стійк,-міцні)Мартенс класу.",
      " 5.1.Hochlegierter korrosions- und hitzebeständiger martensitischer Stahl",
      " 5.1.Acier fortement allié inoxydable et réfractaire, martensitique"}},
    {"*.502",
     {" 5.2.-martensitic-ferritic steel", " 5.2.-Мартенситно-ферритного класса", " 5.2.-Мартенситно-феритного класу",
      " 5.2.-Martensitisch-ferritischer Stahl", " 5.2.-Acier martensito-ferritique"}},
    {"*.503",
     {" 5.3.-ferritic steel", " 5.3.-Ферритного класса", " 5.3.-Феритного класу", " 5.3.-Ferritischer Stahl",
      " 5.3.-Acier ferritique"}},
};

// Dialog title in the five languages; steel_chooser_title picks one for the current language on
// each call, so a language change shows on the next dialog.
const Text5 chooser_title{
    "  Choose group and mark of steel",
    "  Выберите группу и марку стали",
    "  Виберіть групу та марку сталі",
    "  Wählen Sie die Gruppe und die Marke des Stahls",
    "  Choisissez le groupe et la marque de l'acier",
};

// Turns a table of rows into dialog filters in row order, so the filter index the dialog returns
// is the row's position in the table. N comes from the array type, for example 15 for the class
// table, and sizes the reserve exactly.
template <std::size_t N> std::vector<FileFilter> filters_of(const SteelFilterRow (&rows)[N], Language language)
{
    std::vector<FileFilter> out;
    out.reserve(N);
    // Each filter pairs the row's description in the requested language with its pattern; for
    // example, row 0 of the class table in English gives " 1.General-application building steels"
    // with "*.sp0".
    for (const auto& row : rows) out.push_back(FileFilter{pick(row.description, language), row.pattern});
    return out;
}

// Message for a folder that does not exist; its single %s receives the folder path.
const Text5 missing_folder_text{
    "The atlas folder %s does not exist. Set VELMARIN_DATA to the folder that holds the atlases.",
    "Папка атласа %s не существует. Укажите в VELMARIN_DATA папку, в которой лежат атласы.",
    "Тека атласу %s не існує. Вкажіть у VELMARIN_DATA теку, у якій лежать атласи.",
    "Der Atlasordner %s existiert nicht. Setzen Sie VELMARIN_DATA auf den Ordner, der die Atlanten enthält.",
    "Le dossier d'atlas %s n'existe pas. Donnez à VELMARIN_DATA le dossier qui contient les atlas.",
};

// Message for a folder that exists but cannot be used; the first %s is the folder path and the
// second is the system's reason text.
const Text5 closed_folder_text{
    "The atlas folder %s cannot be opened: %s. Set VELMARIN_DATA to a folder that holds the atlases and that you "
    "may read.",
    "Папку атласа %s не удаётся открыть: %s. Укажите в VELMARIN_DATA папку с атласами, доступную вам для чтения.",
    "Теку атласу %s не вдається відкрити: %s. Вкажіть у VELMARIN_DATA теку з атласами, доступну вам для читання.",
    "Der Atlasordner %s kann nicht geöffnet werden: %s. Setzen Sie VELMARIN_DATA auf einen Ordner, der die Atlanten "
    "enthält und den Sie lesen dürfen.",
    "Le dossier d'atlas %s ne peut pas être ouvert : %s. Donnez à VELMARIN_DATA un dossier qui contient les atlas et "
    "que vous pouvez lire.",
};

// Empty when the chooser can list `folder`; otherwise what the user is told:
// that it is not there, or that it is there but cannot be opened, and why.
std::string folder_fault(const std::string& folder)
{
    namespace fs = std::filesystem;
    // The error_code overloads keep status and directory_iterator from throwing, so every failure
    // below becomes a message string instead of an exception.
    std::error_code ec;
    const fs::file_status st = fs::status(folder, ec);
    // status reports a missing path as ENOENT with the error set; that case is left to the exists
    // test below. Any other error, such as a path it cannot look through, is reported at once with
    // its reason.
    if (ec && ec.value() != ENOENT)
        return cformat(pick(closed_folder_text), folder.c_str(), system_reason(ec.value()).c_str());
    if (!fs::exists(st)) return cformat(pick(missing_folder_text), folder.c_str());
    // A path that exists but is not a folder gets the "cannot be opened" message, with the reason
    // text for ENOTDIR as its cause.
    if (!fs::is_directory(st)) return cformat(pick(closed_folder_text), folder.c_str(), system_reason(ENOTDIR).c_str());
    // A folder without the right to list or enter it: stat sees it, the
    // chooser would show it empty.
    fs::directory_iterator listing(folder, ec);
    // Only opening the listing is checked; no entry is read, so an empty folder that can be listed
    // passes.
    if (ec) return cformat(pick(closed_folder_text), folder.c_str(), system_reason(ec.value()).c_str());
    // An empty string means no fault; run_chooser tests only for emptiness.
    return {};
}

// Shows the open dialog and packs its result. path is in-out: it supplies the starting file name
// and is replaced only when the user accepts a file. filters is taken by value and moved into the
// result, so the caller gets the list back either way.
SteelChoice run_chooser(Window* owner, std::vector<FileFilter> filters, int filter_index, std::string& path,
                        const std::string& folder)
{
    // A chooser over a folder that is not there, or that cannot be listed,
    // would open on some other folder or on nothing: name the folder and the
    // fault instead and choose nothing new.
    if (const std::string fault = folder_fault(folder); !fault.empty()) {
        // The same warning box style as the dialog error below, with the folder and its reason
        // already filled in.
        message_box(owner, fault, "WARNING", mb_iconerror);
        // Repaints the owner after the box closes; the test skips the repaint for a null or
        // destroyed owner.
        if (owner && is_window(owner)) invalidate_window(owner, true);
        // accepted is not set here. The result still carries the old path, the given filter index,
        // the filters, the folder and the title, so the caller gets the same fields as after a
        // dialog.
        SteelChoice choice;
        choice.file_name = path;
        choice.filter_index = filter_index;
        choice.filters = std::move(filters);
        choice.initial_dir = folder;
        choice.title = steel_chooser_title();
        return choice;
    }

    // Built whole: assigning the strings one by one sets off a false
    // -Wrestrict inside std::string at -O3 with GCC 12.
    FileDialogRequest request{.owner = owner,
                              .filters = std::move(filters),
                              .filter_index = filter_index,
                              .file_name = path,
                              .initial_dir = folder,
                              .title = steel_chooser_title(),
                              .default_extension = "*",
                              .must_exist = true};
    // Returns false both when the user cancels and when the dialog fails; file_dialog_error tells
    // the two apart.
    const bool chosen = file_open_dialog(request);
    if (!chosen) {
        const unsigned long error = file_dialog_error();
        // A zero code is taken as a plain cancel and shows nothing; any other code is shown as a
        // number in a warning box.
        if (error != 0)
            message_box(owner, cformat("GetOpenFileName returned Error #%ld", static_cast<long>(error)), "WARNING",
                        mb_iconerror);
    }
    // The owner is repainted after every outcome of the dialog, accepted or not.
    if (owner && is_window(owner)) invalidate_window(owner, true);
    // On cancel or failure path stays as it was, so the next call opens on the previous choice.
    if (chosen) path = request.file_name;
    SteelChoice choice;
    choice.file_name = path;
    // The index the dialog returns, which differs from filter_index when the user switched
    // filters; for example, moving to the third entry of the class table returns that entry's
    // position.
    choice.filter_index = request.filter_index;
    choice.accepted = chosen;
    // request is not used after this, so its filter list is moved out instead of copied.
    choice.filters = std::move(request.filters);
    choice.initial_dir = request.initial_dir;
    choice.title = request.title;
    return choice;
}

}   // namespace

// Both tables go through filters_of; the overloads without an argument use the language current at
// the time of the call.
std::vector<FileFilter> seyffarth_steel_filters(Language language) { return filters_of(seyffarth_classes, language); }
std::vector<FileFilter> shorshorov_steel_filters(Language language) { return filters_of(shorshorov_groups, language); }
std::vector<FileFilter> seyffarth_steel_filters() { return seyffarth_steel_filters(current_language()); }
std::vector<FileFilter> shorshorov_steel_filters() { return shorshorov_steel_filters(current_language()); }
// Looked up on every call, so the title follows the current language.
const char* steel_chooser_title() { return pick(chooser_title); }

SteelChoice choose_seyffarth_steel(Window* owner)
{
    // The stored index is passed in and the returned one written back, so the next call opens on
    // the filter used last. This happens even after a cancel or a folder fault, where the index
    // comes back unchanged.
    SteelChoice choice = run_chooser(owner, seyffarth_steel_filters(), steel_choices.seyffarth_filter_index,
                                     steel_choices.seyffarth_steel_path, seyffarth_atlas_folder());
    steel_choices.seyffarth_filter_index = choice.filter_index;
    return choice;
}

SteelChoice choose_shorshorov_steel(Window* owner)
{
    // Filter index 0 on every call: this chooser keeps only its path in steel_choices, not the
    // filter the user last picked.
    return run_chooser(owner, shorshorov_steel_filters(), 0, steel_choices.shorshorov_steel_path,
                       shorshorov_atlas_folder());
}
