// The code page of a text written on another system, found from the text.
//
// Atlas files come from systems that wrote Russian and Ukrainian text in
// code page 1251 and German and French text in code page 1252, from older
// Unix and DOS systems that wrote Russian in KOI8-R and code page 866, and
// from newer ones that write UTF-8, with or without a byte-order mark. A
// file's text is decoded once, when it is read, by what the file holds, so
// the same file shows the same letters in every language:
//
//   const TextReading r = read_file_text(bytes);
//   if (r.readable()) use(r.text);
//
// The judgement never depends on the window's language:
//   - a byte-order mark names UTF-8 or UTF-16; UTF-16 without a mark is told
//     by its bytes (a NUL beside every letter of the first half);
//   - valid UTF-8 is UTF-8;
//   - a text whose lines are some UTF-8 and some of a code page (a file of
//     code page 1251 edited in a UTF-8 editor) is read line by line, the
//     code-page lines judged together; a line that joins UTF-8 words to
//     bytes of a code page is refused, naming the line;
//   - a reading that puts letters of two alphabets in one word ("mostуw"),
//     frame-drawing signs among letters ("мост╕в"), a sign inside a word
//     ("wp³ywu"), a grave accent inside a word ("ovlivnìná", "tàsumas"), a quotation
//     mark between letters ("W„rme") or glued to letters before a digit
//     ("‘в3"), an accent sign beside a letter ("¯uraw"), a superscript
//     before a word ("³¹czniki"), a byte the page leaves undefined, a sign
//     no number is written with after a number ("40•"), a word of three
//     accented letters or more ("Ńňŕëü"), small letters among a grade's
//     capitals other than its deoxidation mark or a unit ("10ио", "16ѓ‘";
//     "Ст3сп", "10мм" are sound), a letter no grade is
//     written with beside a number ("08ЄЇ", "40Å", "08ЛР": "Л" of a casting
//     ends its grade), small letters glued before a number other than a
//     unit's power ("с5%"; "мм2" is sound), a diaeresis after a consonant
//     ("slëginiams"), a lone guillemet beside a number ("25»"), a power of
//     a number other than ten ("65³"; "10²" is sound), a dagger before a
//     word ("‡она") or a word of one small letter before three capitals or
//     more ("уФБМШ": KOI8-R "Сталь" with its cases swapped) is no reading:
//     that page is out;
//   - a capital after a small letter inside a word ("БвРЫм", "влиЯниЯ")
//     is a doubt, not a fault: a sound text of code page 1251 shows it in a
//     run-together name or a unit ("УкрНИИспецсталь", "рН", "Вт/смК"; "кДж"
//     is sound). It never leaves another page alone: where another page
//     read reads the text without it, the text is refused naming them
//     ("рН раствора" is KOI8-R "Пм ПЮЯРБНПЮ"), unless the steel's page is
//     one of them; where a page no file is read in reads it soundly in one
//     language ("Сталь" of ISO 8859-5 for "БвРЫм"), that page is named,
//     beside the page read where that one is not sure;
//   - a text whose letters beyond ASCII are grades alone ("40Х", "ВСт3сп")
//     holds no word to judge a page by: where another page reads it as
//     grades of other letters ("40Е" of code page 1251 is "40Х" of
//     ISO 8859-5), it is refused naming both, unless the steel's page is
//     one of them. A grade's elements are written in capitals after its
//     digits, "Л" of a casting last, "У" and "Ш" of a tool or bearing steel
//     only before them, so "09У2Ф" is no grade and "09Г2Д" is read;
//   - a reading with a word written in no language of its page's atlas
//     files, each word in one language (code page 1252: German, French,
//     Swedish, Norwegian, Danish, Icelandic, "ç" before "a", "o", "u",
//     "þ" only first: "Svaøitelná", "udarnoœæ", "Tçrauds"; a Cyrillic page:
//     Russian, Ukrainian, Belarusian, "ў" after a vowel: "вўбе", "ўрунт"),
//     a word of code page 1252 that needs a letter of the North ("Schweiáen"
//     for German "ß" of code page 437, "auðinimo" for Lithuanian "š" of
//     1257), where the page named reads the text in one language of its
//     own, or one of an old page that only a
//     label typed partly in the other alphabet lets through ("г Мr"), is
//     doubted: where a page no file is read in (code page 1250, 1254, 1257,
//     KZ-1048, ISO 8859-5; those of DOS and the Mac where no Windows page
//     fits) reads the text without a fault, the file is refused naming the
//     pages it may be in, the page judged among them only where its words
//     are of a language written in it; where another page read reads it in
//     its languages ("вўбе" is code page 866 "твсх"), it is refused naming
//     that page. So is a text that no page read reads without a
//     fault, naming the pages that read it. Code page 1250 is read where a
//     letter of Czech or Slovak shows it ("ě", "ř", "ů", "ľ") and the
//     detector is sure of it over every page read, or no page read reads
//     the text; a text no page reads at all is refused naming the fault;
//   - KOI8-U (Ukrainian Unix systems) is KOI8-R with eight Ukrainian
//     letters; it is read where the detector is sure of KOI8 (or the steel's
//     other files are KOI8-U), and otherwise refused, naming it;
//   - a code page under which the bytes read as signs a text never holds
//     (a frame-drawing sign, an undefined byte, a letter of another
//     language) is out, and where one code page alone remains it is the one;
//   - a charset detector decides where the letters' frequencies say enough;
//   - otherwise the shape of the words decides between 1251 and 1252: a
//     letter among Latin letters ("für", "mm²", "Öl"), a soft sign standing
//     alone, a sign between digits ("100×20") and a lone letter in a line of
//     Latin words ("Bar Ø 20") count for 1252; a word of upper-half letters
//     ("Сталь"), a letter beside digits ("09Г2Д") and a short label whose
//     first letter is typed in the other alphabet ("Аc3" with a Cyrillic А,
//     "Cт3сп" with a Latin C) count for 1251;
//   - a Cyrillic text whose capitals and small letters fall right only in
//     KOI8-R or code page 866 is that code page; where the detector did not
//     confirm it, the reading is not sure and a reader refuses the file,
//     naming the code page, code page 1251 where its reading is of a
//     language written in it ("рН раствора"), and a page no file is read in
//     that reads the text in one language of its own.
// A text that gives no evidence at all (letters standing alone, "Д" or "Ä")
// takes the reading of another file of the same steel where that page reads
// it without a fault, and is otherwise refused, naming the pages that read
// it. The steel's page decides nothing where the text itself does: a page
// judged for one file is never handed on to a file it misreads.
//
// Plain C++ in its interface; the detector stays inside the platform layer.
#pragma once

#include <string>
#include <string_view>

// KOI8-U is read where the detector is sure of it, code page 1250 where
// Czech or Slovak letters show it for sure; the other pages after it are
// only named, never read.
enum class TextCoding {
    ascii,
    utf8,
    cp1251,
    cp1252,
    koi8r,
    cp866,
    utf16,
    koi8u,
    cp1250,
    iso8859_2,   // Central European on Unix
    cp1254,   // Turkish
    kz1048,   // Kazakh
    cp437,   // DOS, English
    cp850,   // DOS, Western European
    mac_roman,
    mac_cyrillic,
    iso8859_5,   // Cyrillic on Unix
    cp1257,   // Baltic
};

struct TextReading {
    TextCoding coding = TextCoding::ascii;
    // False where the text looks written in `coding` but shows too little of
    // itself to tell for sure: its letters are not given.
    bool sure = true;
    // Where it is not: why, as it follows "File <path> " in a message, or,
    // where `line` is not 0, "File <path>, line <line>: ".
    std::string doubt;
    int line = 0;
    std::string text;   // UTF-8, a byte-order mark dropped; empty unless readable()

    bool readable() const { return sure && coding != TextCoding::utf16; }
};

// How `bytes` read. `steel` is how another file of the same steel reads
// (TextCoding::ascii when there is none): it decides where these bytes
// alone give no evidence.
TextReading read_file_text(std::string_view bytes, TextCoding steel = TextCoding::ascii);

// Whether `bytes` are UTF-16 text, as read_file_text() finds: a byte-order
// mark of UTF-16, or its bytes without one.
bool is_utf16_text(std::string_view bytes);

// The name a message gives the coding: "code page 1251", "KOI8-R", ...
std::string coding_name(TextCoding coding);

// A text that may join UTF-8 to bytes of a code page (a message that quotes
// a path of a disk whose names were written in code page 1251) as valid
// UTF-8: its UTF-8 sequences kept, its other bytes decoded in code page 1251
// or 1252, as the stray bytes together show.
std::string valid_utf8_text(std::string_view text);
