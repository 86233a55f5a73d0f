// Help in the user's language: the texts of --help are looked up in the
// message catalog (GNU gettext) of the language the environment names
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), English where there is none. Only
// the help is translated: the program's messages are its own Japanese.
#pragma once

#include <string>

// Marks an English text for the catalog where it is written down; Tr()
// translates it where it is shown.
#define N_(english) english

namespace mozaikan {

// Tells where the catalogs are: the folder "locale" beside the program, as a
// build leaves them, else catalogsFromProgram, relative to the program's
// folder, as an installation has them ("../share/locale").
void FindHelpCatalogs(const char* catalogsFromProgram);

// While it lives, Tr() answers in the user's language; the locale of
// messages is the program's own again afterwards, so that nothing but the
// help changes language.
class UsersLanguage {
 public:
  UsersLanguage();
  ~UsersLanguage();
  UsersLanguage(const UsersLanguage&) = delete;
  UsersLanguage& operator=(const UsersLanguage&) = delete;

 private:
  std::string before_;  // the locale of messages it found, to put back
};

// The text in the user's language (UTF-8), or english itself outside a
// UsersLanguage or without a translation.
const char* Tr(const char* english);

}  // namespace mozaikan
