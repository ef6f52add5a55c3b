/*
 * Keeps the chosen interface language as five int flags, which set_language and clear_language
 * write. current_language turns them into a Language that pick uses to choose from a Text5, and
 * the captions and suffix derive from it. language_charset tests the flags directly.
 */
#include "lang.h"

int lang_english = 0;
int lang_russian = 0;
int lang_ukrainian = 0;
int lang_german = 0;
int lang_french = 0;

Language current_language()
{
    // The flags are tested in this order, so if several are set, the first wins. lang_english is
    // never read here, so with only it set, or with none set, the result is English.
    if (lang_russian) return Language::russian;
    if (lang_ukrainian) return Language::ukrainian;
    if (lang_german) return Language::german;
    if (lang_french) return Language::french;
    return Language::english;
}

void set_language(Language language)
{
    lang_english = language == Language::english;
    lang_russian = language == Language::russian;
    lang_ukrainian = language == Language::ukrainian;
    lang_german = language == Language::german;
    lang_french = language == Language::french;
}

void clear_language() { lang_english = lang_russian = lang_ukrainian = lang_german = lang_french = 0; }

const char* pick(const Text5& texts, Language language)
{
    const char* text = nullptr;
    switch (language) {
    case Language::english: text = texts.en; break;
    case Language::russian: text = texts.ru; break;
    case Language::ukrainian: text = texts.ua; break;
    case Language::german: text = texts.de; break;
    case Language::french: text = texts.fr; break;
    }
    // A null translation falls back to English, and a null English to "", so the result is never
    // null.
    if (text == nullptr) text = texts.en;
    return text != nullptr ? text : "";
}

const char* pick(const Text5& texts) { return pick(texts, current_language()); }

const char* attention_caption()
{
    static const Text5 caption{"  Attention!", "  Внимание!", "  Увага!", "  Die Aufmerksamkeit!", "  Attention !"};
    return pick(caption);
}

const char* message_caption()
{
    static const Text5 caption{"  Message!", "  Сообщение!", "  Повідомлення!", "  Meldung!", "  Message !"};
    return pick(caption);
}

int language_charset() { return (lang_russian || lang_ukrainian) ? 204 : 0; }

const char* language_suffix()
{
    switch (current_language()) {
    case Language::english: return "_E";
    case Language::russian: return "_RU";
    case Language::ukrainian: return "_UA";
    case Language::german: return "_D";
    case Language::french: return "_F";
    }
    // Reached only for a value outside the enumeration, such as one cast from an int.
    return "_E";
}
