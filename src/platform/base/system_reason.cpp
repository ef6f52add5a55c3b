/*
 * Turns an errno value into a reason in a chosen language. A fixed table gives its own wording for
 * the usual file errors. Any other value falls back to the C library's English message, which
 * other languages wrap in a translated frame carrying the number. The overload without a language
 * passes the current one.
 */
#include "system_reason.h"

#include "numfmt.h"

#include <cerrno>
#include <cstring>
#include <locale.h>

namespace {

// One table row: an errno value and its text in Text5 order (en, ru, ua, de, fr).
struct Reason {
    int err;
    Text5 text;
};

// The reasons a file or a folder is refused in practice. The English ones
// are the C library's own words; any other reason comes as the C library
// states it in English, after its number.
const Reason reasons[] = {
    {EACCES, {"Permission denied", "Доступ запрещён", "Доступ заборонено", "Keine Berechtigung", "Permission refusée"}},
    {EPERM,
     {"Operation not permitted", "Операция не разрешена", "Операцію не дозволено", "Vorgang nicht erlaubt",
      "Opération non permise"}},
    {ENOENT,
     {"No such file or directory", "Нет такого файла или папки", "Немає такого файлу чи теки",
      "Datei oder Ordner nicht gefunden", "Aucun fichier ou dossier de ce nom"}},
    {ENOTDIR, {"Not a directory", "Не папка", "Не тека", "Kein Ordner", "N'est pas un dossier"}},
    {EISDIR, {"Is a directory", "Это папка", "Це тека", "Ist ein Ordner", "Est un dossier"}},
    {ENOSPC,
     {"No space left on device", "На диске нет места", "На диску немає місця", "Kein Platz mehr auf dem Datenträger",
      "Plus de place sur le disque"}},
    {EDQUOT,
     {"Disk quota exceeded", "Дисковая квота исчерпана", "Дискову квоту вичерпано", "Speicherkontingent überschritten",
      "Quota disque dépassé"}},
    {EROFS,
     {"Read-only file system", "Файловая система только для чтения", "Файлова система лише для читання",
      "Schreibgeschütztes Dateisystem", "Système de fichiers en lecture seule"}},
    {ELOOP,
     {"Too many levels of symbolic links", "Слишком много уровней символьных ссылок",
      "Забагато рівнів символьних посилань", "Zu viele Ebenen symbolischer Verknüpfungen",
      "Trop de niveaux de liens symboliques"}},
    {ENAMETOOLONG,
     {"File name too long", "Имя файла слишком длинное", "Ім'я файлу задовге", "Dateiname zu lang",
      "Nom de fichier trop long"}},
    {EIO,
     {"Input/output error", "Ошибка ввода-вывода", "Помилка введення-виведення", "Ein-/Ausgabefehler",
      "Erreur d'entrée-sortie"}},
    {EMFILE,
     {"Too many open files", "Слишком много открытых файлов", "Забагато відкритих файлів", "Zu viele offene Dateien",
      "Trop de fichiers ouverts"}},
    {ENFILE,
     {"Too many open files in system", "Слишком много открытых файлов в системе", "Забагато відкритих файлів у системі",
      "Zu viele offene Dateien im System", "Trop de fichiers ouverts dans le système"}},
    {EBUSY,
     {"Device or resource busy", "Устройство или ресурс занят", "Пристрій або ресурс зайнятий",
      "Gerät oder Ressource belegt", "Périphérique ou ressource occupé"}},
    {ETXTBSY,
     {"Text file busy", "Файл используется работающей программой", "Файл використовується запущеною програмою",
      "Die Datei wird von einem laufenden Programm benutzt", "Le fichier est utilisé par un programme en cours"}},
    {EFBIG, {"File too large", "Файл слишком велик", "Файл завеликий", "Datei zu groß", "Fichier trop grand"}},
    {ENXIO,
     {"No such device or address", "Нет такого устройства или адреса", "Немає такого пристрою або адреси",
      "Kein solches Gerät und keine solche Adresse", "Aucun périphérique ni adresse de ce nom"}},
    {ENOMEM,
     {"Cannot allocate memory", "Недостаточно памяти", "Недостатньо пам'яті", "Nicht genügend Speicher",
      "Mémoire insuffisante"}},
};

// Takes the number (%d) and then the C library's English text (%s), both supplied by
// system_reason.
const Text5 other_reason{"System error %d (%s)", "Системная ошибка %d (%s)", "Системна помилка %d (%s)",
                         "Systemfehler %d (%s)", "Erreur système %d (%s)"};

}   // namespace

std::string system_reason(int err, Language language)
{
    // A linear search in which the first row with a matching err wins; pick falls back to English
    // where a translation is null.
    for (const Reason& r : reasons)
        if (r.err == err) return pick(r.text, language);
    // A C locale of its own, made once on first use, so strerror_l gives the English wording
    // whatever the user's locale is. If newlocale fails, the English text is empty.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const std::string english = c_locale != static_cast<locale_t>(nullptr) ? strerror_l(err, c_locale) : "";
    // For an err missing from the table, such as 1234, English gets only the library's text.
    // German gets "Systemfehler 1234 (" followed by that text and ")".
    if (language == Language::english) return english;
    // cformat works in the C locale, so the number is written as plain digits.
    return cformat(pick(other_reason, language), err, english.c_str());
}

std::string system_reason(int err) { return system_reason(err, current_language()); }
