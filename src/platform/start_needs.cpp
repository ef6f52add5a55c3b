/*
 * Checks what the GUI needs of the process limits before Qt starts, and ends the process with a
 * message when the limits cannot be met. descriptors_open counts the entries of /proc/self/fd;
 * threads_the_descriptors_allow adds gui_descriptors to that count, raises the soft open-file
 * limit toward the hard one when it is short, and returns how many drawing threads still fit.
 * Every message is taken from a five-language table through pick at the time it is needed, and
 * end_saying writes it to stderr and leaves with status 1 without running any shutdown.
 */
#include "start_needs.h"

#include "lang.h"
#include "numfmt.h"

#include <dirent.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Five translations of one text; pick returns the one for the current language.
const Text5 no_threads{
    "Velmarin cannot start: the system gives it no thread to draw with (too many processes of this user, "
    "\"ulimit -u\", or not enough memory or address space). Close other programs or raise the limit, and start it "
    "again.",
    "Velmarin не может запуститься: система не даёт ему ни одного потока для рисования (слишком много процессов "
    "этого пользователя, \"ulimit -u\", или не хватает памяти или адресного пространства). Закройте другие "
    "программы или поднимите предел и запустите его снова.",
    "Velmarin не може запуститися: система не дає йому жодного потоку для малювання (забагато процесів цього "
    "користувача, \"ulimit -u\", або бракує пам'яті чи адресного простору). Закрийте інші програми або підніміть "
    "межу і запустіть його знову.",
    "Velmarin kann nicht starten: Das System gibt ihm keinen Thread zum Zeichnen (zu viele Prozesse dieses "
    "Benutzers, \"ulimit -u\", oder nicht genügend Speicher oder Adressraum). Schließen Sie andere Programme oder "
    "erhöhen Sie die Grenze, und starten Sie es erneut.",
    "Velmarin ne peut pas démarrer : le système ne lui donne aucun thread pour dessiner (trop de processus de cet "
    "utilisateur, « ulimit -u », ou mémoire ou espace d'adressage insuffisant). Fermez d'autres programmes ou "
    "relevez la limite, puis relancez-le."};

const Text5 thread_refused_later{
    "Velmarin: the system gave no thread for a part of the toolkit's work (too many processes of this user, "
    "\"ulimit -u\", or not enough memory); what that part serves, such as the list of files in a chooser, may stay "
    "empty.",
    "Velmarin: система не дала потока для части работы оболочки (слишком много процессов этого пользователя, "
    "\"ulimit -u\", или не хватает памяти); то, что эта часть обслуживает, например список файлов в окне выбора, "
    "может остаться пустым.",
    "Velmarin: система не дала потоку для частини роботи оболонки (забагато процесів цього користувача, "
    "\"ulimit -u\", або бракує пам'яті); те, що ця частина обслуговує, наприклад список файлів у вікні вибору, може "
    "лишитися порожнім.",
    "Velmarin: Das System gab keinen Thread für einen Teil der Arbeit der Oberfläche (zu viele Prozesse dieses "
    "Benutzers, \"ulimit -u\", oder nicht genügend Speicher); was dieser Teil bedient, etwa die Dateiliste einer "
    "Auswahl, kann leer bleiben.",
    "Velmarin : le système n'a donné aucun thread pour une part du travail de l'interface (trop de processus de cet "
    "utilisateur, « ulimit -u », ou mémoire insuffisante) ; ce que cette part sert, comme la liste des fichiers d'un "
    "sélecteur, peut rester vide."};

// The first %d is the current limit, the second the number of descriptors needed; cformat fills
// them in that order.
const Text5 no_descriptor_room{
    "Velmarin cannot start: it may hold only %d files open at once (\"ulimit -n\"), and its windows, fonts and "
    "pictures need at least %d. Raise the limit (\"ulimit -n 1024\", say) and start it again.",
    "Velmarin не может запуститься: ему можно держать открытыми лишь %d файлов сразу (\"ulimit -n\"), а его "
    "окнам, шрифтам и рисункам нужно не меньше %d. Поднимите предел (например, \"ulimit -n 1024\") и запустите "
    "его снова.",
    "Velmarin не може запуститися: йому можна тримати відкритими лише %d файлів водночас (\"ulimit -n\"), а його "
    "вікнам, шрифтам і рисункам потрібно не менше %d. Підніміть межу (наприклад, \"ulimit -n 1024\") і запустіть "
    "його знову.",
    "Velmarin kann nicht starten: Es darf nur %d Dateien zugleich offen halten (\"ulimit -n\"), und seine Fenster, "
    "Schriften und Bilder brauchen mindestens %d. Erhöhen Sie die Grenze (etwa \"ulimit -n 1024\") und starten Sie "
    "es erneut.",
    "Velmarin ne peut pas démarrer : il ne peut garder que %d fichiers ouverts à la fois (« ulimit -n »), et ses "
    "fenêtres, polices et images en demandent au moins %d. Relevez la limite (« ulimit -n 1024 », par exemple) et "
    "relancez-le."};

// Said and ended without the application: what is said must reach the user
// before anything that could wait.
[[noreturn]] void end_saying(const std::string& text)
{
    // The flush comes before _Exit because _Exit runs no atexit handlers or static destructors and
    // does not flush stdio, so nothing waits on threads that may never answer.
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

}   // namespace

int descriptors_open()
{
    DIR* folder = opendir("/proc/self/fd");
    // Without /proc the count falls back to the three standard streams.
    if (folder == nullptr) return 3;
    int count = 0;
    // Skips "." and ".." (any name starting with a dot).
    while (const dirent* entry = readdir(folder))
        if (entry->d_name[0] != '.') ++count;
    closedir(folder);
    // The folder's own descriptor was among them.
    return std::max(count - 1, 0);
}

int threads_the_descriptors_allow(int threads_wanted)
{
    rlimit limit{};
    // When the limit cannot be read or is unlimited, every wanted thread is granted and nothing is
    // checked.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return threads_wanted;
    // base is what must fit before any drawing thread: with 10 descriptors open it is 10 + 24 =
    // 34.
    const rlim_t base = static_cast<rlim_t>(descriptors_open() + gui_descriptors);
    // At least one thread is counted, so a request of 0 still demands room for one: with base 34
    // and 8 threads, wanted is 42.
    const rlim_t wanted = base + static_cast<rlim_t>(std::max(threads_wanted, 1));
    if (limit.rlim_cur < wanted) {
        // The hard limit is the administrator's; the soft one is only the
        // start the shell gave.
        rlimit raised = limit;
        // Never above the hard limit: soft 32, hard 4096 and wanted 42 raise the soft limit to 42;
        // with hard 30 the value stays below the soft limit and nothing is set.
        raised.rlim_cur = std::min(wanted, limit.rlim_max);
        // limit changes only when setrlimit succeeded, so the check below uses the limit actually
        // in force.
        if (raised.rlim_cur > limit.rlim_cur && setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    // Room for at least one thread means a limit above base; the message reports base + 1 as the
    // need.
    if (limit.rlim_cur <= base)
        end_saying(cformat(pick(no_descriptor_room), static_cast<int>(limit.rlim_cur), static_cast<int>(base + 1)));
    // With soft limit 36, base 34 and 8 threads wanted, room for 2 is returned; with soft 64,
    // min(30, 8) gives 8.
    return static_cast<int>(std::min<rlim_t>(limit.rlim_cur - base, static_cast<rlim_t>(threads_wanted)));
}

void end_for_want_of_threads() { end_saying(no_thread_text()); }

// Looked up on every call, so the text follows the current language rather than the one at start.
const char* no_thread_text() { return pick(no_threads); }
const char* thread_refused_later_text() { return pick(thread_refused_later); }
const char* no_descriptor_room_format() { return pick(no_descriptor_room); }
